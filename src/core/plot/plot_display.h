#pragma once
// Drawing a plot: the white plot area, the axes with their ticks, labels and
// grid lines, each line as a polyline or a smoothed spline with its symbols,
// the frame, and the text items (titles and legends). The same drawing
// serves the plot window, the clipboard, exported images and the printer.

#include "core/model/plot_store.h"
#include "core/plot/plot_canvas.h"

namespace solmon {

enum class PlotPaintTarget : std::uint8_t {
  Screen,     // the plot window, or an exported image
  Clipboard,  // curves unclipped, every Y label drawn
  Printer,    // printer coordinates and fonts; the bounding box is the last screen paint's
};

// Where a printed plot goes on its page, in printer dots.
struct PlotPrintPage {
  int width = 0;       // the page width
  int leftMargin = 0;  // PageLeftMargin
  int topMargin = 0;   // TopMargin: where the top of the plot's bounding box goes
};

struct PlotPaint {
  PlotPaintTarget target = PlotPaintTarget::Screen;
  double scale = 1.0;  // PlotScale: printer dots per window pixel while printing
  PlotPrintPage page;  // printing only
  // On screen: false when the region being repainted misses the plot area,
  // which spares drawing the curves.
  bool plotAreaVisible = true;
};

// Draws the plot and rewrites its drawing fields: PlotClipRect, ReSizeRect,
// PlotMinMax (the bounding box of everything drawn, not while printing),
// MaxYAxisWidth, YScale, PlotNo, processedY2Scale, doSpline, LineNo,
// SymbolNo, ColorNo, each line's PlotNo (1, 2, ...), and the rectangles of
// the text items (an item never drawn is centred on its Left, Top).
//
// Printing draws a copy moved to the page: the plot keeps its window
// coordinates and only HoldH0 .. HoldVMax, CenterX and TopMargin take the
// print's values. A plot wider than the printable width is printed smaller.
// Returns the scale used.
double DisplayPlot(Plot& plot, PlotCanvas& canvas, const PlotPaint& paint = {});

}  // namespace solmon
