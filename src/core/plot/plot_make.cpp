/*
 * Creates a plot in the store with its lines and adds its default text items. These are axis
 * titles placed around the plot area and, for two or more lines, one legend per line laid out left
 * to right near the top of the area. A plot of type 0 gets no text items.
 */
#include "core/plot/plot_make.h"

#include <algorithm>

#include "core/plot/plot_axes.h"
#include "core/plot/plot_style.h"

namespace solmon {

namespace {

PlotTextRec Title(const AxisText& text, OrientationType orientation, int left, int top) {
  PlotTextRec t = NewTextItem(text.Text(), orientation, 0, 1, 16, 1, 0);
  t.theRect = {left, top, 999, 999};
  return t;
}

}  // namespace

Plot& MakeNewPlot(PlotStore& store, int plotType, std::vector<PlotLine> lines, PlotCanvas& canvas) {
  Plot& plot = store.MakeNewPlot(plotType);
  plot.Lines = std::move(lines);
  if (plotType != 0) {
    MakeDefaultTitles(plot);
    MakeLegends(plot, canvas);
  }
  return plot;
}

void MakeDefaultTitles(Plot& plot) {
  // Clears every text item, legends included, before placing the titles.
  plot.Texts.clear();
  if (plot.Lines.empty()) return;
  const TPlotWInfo& w = plot.Info;
  const PlotInfoRec& first = plot.Lines[0].Info;
  const int middle = (w.V0 + w.VMax) / 2;
  plot.Texts.push_back(
      Title(first.AxisName[1], OrientationType::Horiz, (w.H0 + w.HMax) / 2, w.V0 + 40));
  plot.Texts.push_back(
      Title(first.AxisName[2], OrientationType::Vert, std::max(w.H0 - 50, 5), middle));
  // A second line with its own Y scale gets a title 60 pixels past the right edge.
  if (plot.Lines.size() > 1 && plot.Lines[1].Info.DoYScale)
    plot.Texts.push_back(
        Title(plot.Lines[1].Info.AxisName[2], OrientationType::Vert, w.HMax + 60, middle));
}

void MakeLegends(Plot& plot, PlotCanvas& canvas) {
  // A single line gets no legend.
  if (plot.Lines.size() < 2) return;
  // Measured wider than the legends are drawn (12 pixels): the room left
  // after each text keeps the next legend's sample clear of it.
  canvas.SetFont(MakePlotFont(0, kLegendMeasureSize, 1.0, OrientationType::Horiz, 0, 0));
  int offset = 0;
  for (const PlotLine& line : plot.Lines) {
    const std::string text = line.Info.AxisName[2].Text();
    // The legend carries the line's PlotNo, which ties it to its line for DeletePlotLine.
    PlotTextRec t = NewTextItem(text, OrientationType::Horiz, line.Info.PlotNo, 1, 12, 0, 0);
    const int w = canvas.MeasureText(text).width;
    // Each legend starts 25 pixels past the measured end of the previous one.
    t.theRect.Left = plot.Info.PlotClipRect.Left + offset + 25;
    t.theRect.Top = plot.Info.VMax - 20;
    t.theRect.Right = t.theRect.Left + w;
    t.theRect.Bottom = t.theRect.Top + 16;
    plot.Texts.push_back(t);
    offset += w + 25;
  }
}

PlotClientSize NewPlotClientSize(const TPlotWInfo& plot) {
  // A plot read from a file may stand anywhere: the size is held to a coordinate.
  return {ClampCoord(plot.HMax + 150LL), ClampCoord(plot.V0 + 110LL)};
}

}  // namespace solmon
