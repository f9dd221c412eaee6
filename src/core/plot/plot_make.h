#pragma once
// Making a new plot from the lines a builder hands over (the monthly plot,
// the parametric study), with its axis titles and legends.

#include <vector>

#include "core/model/plot_store.h"
#include "core/plot/plot_canvas.h"

namespace solmon {

// Appends a plot of type 1 (monthly) or 2 (parametric) holding `lines`,
// makes it current, and gives it default titles and legends; type 0 (a plot
// read from a file) gets neither. The canvas measures the legends.
Plot& MakeNewPlot(PlotStore& store, int plotType, std::vector<PlotLine> lines, PlotCanvas& canvas);

// Bold 16-pixel titles centred below the X axis and left of the Y axis from
// the first line's axis names, and right of the plot from the second line's
// Y name when that line has its own scale. Replaces every text item.
void MakeDefaultTitles(Plot& plot);

// With more than one line: a 12-pixel legend per line (its Y name) in a row
// above the plot area. Each text is measured in the window's font at 12
// points (kLegendMeasureSize pixels, regular), and the next legend starts 25
// pixels after that width, room left for its line sample.
constexpr int kLegendMeasureSize = 16;  // 12 points at 96 pixels per inch
void MakeLegends(Plot& plot, PlotCanvas& canvas);

// The client size the plot window takes for a new plot: 150 pixels right of
// the plot area and 110 below it (600 x 410).
struct PlotClientSize {
  int width = 0, height = 0;
};
PlotClientSize NewPlotClientSize(const TPlotWInfo& plot);

}  // namespace solmon
