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
  Printer,    // printer coordinates and fonts, placed by the bounding box of a screen paint
};

// Where a printed plot goes on its page, in printer dots.
struct PlotPrintPage {
  int width = 0;       // the page width
  int leftMargin = 0;  // PageLeftMargin
  int topMargin = 0;   // TopMargin: where the top of the plot's bounding box goes
  TRect box;           // the bounding box of the plot on screen (PlotDrawn::box of a screen paint)
};

struct PlotPaint {
  PlotPaintTarget target = PlotPaintTarget::Screen;
  double scale = 1.0;  // PlotScale: printer dots per window pixel while printing
  PlotPrintPage page;  // printing only
  // On screen: false when the region being repainted misses the plot area,
  // which spares drawing the curves.
  bool plotAreaVisible = true;
};

// What a paint tells besides the picture.
struct PlotDrawn {
  TRect box;              // PlotMinMax: what was drawn on screen or for the clipboard
  int maxYAxisWidth = 0;  // MaxYAxisWidth: the widest left Y label
  double scale = 1.0;     // printing: the scale used, smaller than asked for a plot wider than the page
  int centerX = 0;        // printing: CenterX, the shift that centres the plot between the margins
};

// Draws the plot. The state of the paint stays in the paint: the plot's
// record is left as it was, but for what the drawing settles in the plot
// itself: its lines are numbered 1, 2, ... (the legends name them so), and
// a text item never drawn yet is centred on its Left, Top and gets its
// rectangle.
//
// Printing draws a copy moved to the page by the screen bounding box given
// in the page; a plot wider than the printable width is printed smaller.
PlotDrawn DisplayPlot(Plot& plot, PlotCanvas& canvas, const PlotPaint& paint = {});

}  // namespace solmon
