/*
 * Keeps the project's plots in a vector in tab order, with a 1-based current tab where 0 means
 * there is none. MakeNewPlot appends a plot laid out by SetNewPlotLayout and makes it current.
 * DisposePlot removes the current plot and falls back to the first. SetPlotArea writes the area
 * into H0, VMax, HMax and V0 and keeps the clip and resize rectangles in step with it.
 */
#include "core/model/plot_store.h"

#include <stdexcept>

namespace solmon {

namespace {

// Plot area, ticks, colours and fonts of a new plot.
void SetNewPlotLayout(TPlotWInfo& w) {
  SetPlotArea(w, {.Left = 100, .Top = 50, .Right = 450, .Bottom = 300});
  // Only indices 1 through 4 of the axis arrays are set here.
  for (int i = 1; i <= 4; ++i) {
    w.AxisColorNo[i] = 0;
    w.AxisStyleNo[i] = 0;
    w.AxisFontNo[i] = 1;
    w.AxisSizeNo[i] = 12;
  }
  w.BorderPenThick = 0;
  w.BorderColorNo = 0;
  w.TickWidth = 1;
  w.MajorTickSize = 4;
  w.MinorTickSize = 3;
  w.GridLineWidth = 0;
  w.GridLineColorNo = 9;
}

}  // namespace

void PlotStore::SetCurrentPlot(int tab) {
  // Tabs are 1-based: with three plots, 1..3 pass, while 0 or 4 throw and leave the current plot
  // unchanged.
  if (tab < 1 || tab > Count()) throw std::out_of_range("no plot " + std::to_string(tab));
  current_ = tab;
}

Plot& PlotStore::MakeNewPlot(int plotType) {
  Plot plot;
  // The count is taken before appending, so with two plots the new one is captioned "Plot 3".
  plot.Info.Title.SetText("Plot " + std::to_string(Count() + 1));
  plot.Info.PlotType = plotType;
  SetNewPlotLayout(plot.Info);
  plots_.push_back(std::move(plot));
  // After push_back, Count() is the new plot's 1-based tab.
  current_ = Count();
  // The reference stays valid only until plots_ next reallocates or has an element erased.
  return plots_.back();
}

void PlotStore::DisposePlot() {
  // With no current plot, nothing is removed, even when plots exist.
  if (!current_) return;
  plots_.erase(plots_.begin() + (current_ - 1));
  // Any remaining plot makes tab 1 current, not the neighbour of the removed plot.
  current_ = plots_.empty() ? 0 : 1;
}

void PlotStore::DisposeAllPlots() {
  while (!plots_.empty()) {
    // DisposePlot removes only the current plot, so each pass makes the last plot current and
    // erases from the back.
    current_ = Count();
    DisposePlot();
  }
}

TRect ResizeRectAt(int right, int bottom) {
  // With the corner at (450, 300), the handle spans (440, 290) to (460, 310).
  return {.Left = right - 10, .Top = bottom - 10, .Right = right + 10, .Bottom = bottom + 10};
}

void SetPlotArea(TPlotWInfo& w, const TRect& area) {
  // V0 takes the bottom edge and VMax the top, so the origin is the lower left corner.
  w.H0 = area.Left;
  w.VMax = area.Top;
  w.HMax = area.Right;
  w.V0 = area.Bottom;
  w.PlotClipRect = area;
  w.ReSizeRect = ResizeRectAt(area.Right, area.Bottom);
}

PlotTextRec NewTextItem(const std::string& text, OrientationType orientation, int legendPlotNo,
                        int fontNo, int sizeNo, int styleNo, int colorNo) {
  PlotTextRec t;
  t.theText.SetText(text);
  // A right and bottom of 999 mark the item as not yet drawn.
  t.theRect = {.Left = 200, .Top = 150, .Right = 999, .Bottom = 999};
  t.myCopyRect = t.theRect;
  t.LeftJ = 0;
  t.Box = 0;
  t.Opaque = 1;
  t.Orientation = orientation;
  t.LegendPlotNo = static_cast<std::int16_t>(legendPlotNo);
  t.FontNo = static_cast<std::int16_t>(fontNo);
  t.SizeNo = static_cast<std::int16_t>(sizeNo);
  t.StyleNo = static_cast<std::int16_t>(styleNo);
  t.ColorNo = static_cast<std::int16_t>(colorNo);
  return t;
}

}  // namespace solmon
