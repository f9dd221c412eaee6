/*
 * Provides hit tests, gesture and cursor choice, moving and resizing of the plot area with its
 * text items, and print-page arithmetic for the plot window. The area is read as a rectangle of
 * H0, VMax, HMax and V0, and written back through SetPlotArea. Coordinate sums are done in long
 * long and clamped with ClampCoord, so large values read from a file cannot overflow int.
 */
#include "core/plot/plot_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/plot/plot_axes.h"

namespace solmon {

namespace {

// V0 is the bottom and VMax the top, so screen Y grows downward.
TRect AreaRect(const TPlotWInfo& w) { return {w.H0, w.VMax, w.HMax, w.V0}; }

void Offset(TRect& r, long long dx, long long dy) {
  r.Left = ClampCoord(r.Left + dx);
  r.Right = ClampCoord(r.Right + dx);
  r.Top = ClampCoord(r.Top + dy);
  r.Bottom = ClampCoord(r.Bottom + dy);
}

int RoundToCoord(double v) {
  // Clamping to ±1e9 before the cast keeps a huge double within long long.
  return ClampCoord(static_cast<long long>(std::clamp(std::nearbyint(v), -1e9, 1e9)));
}

}  // namespace

bool InRect(const TRect& r, TPoint pt) {
  // Half-open: a point on the Right or Bottom edge is outside.
  return pt.X >= r.Left && pt.X < r.Right && pt.Y >= r.Top && pt.Y < r.Bottom;
}

int InTextRect(const Plot* plot, TPoint pt) {
  if (!plot) return -1;
  for (std::size_t i = 0; i < plot->Texts.size(); ++i)
    if (InRect(plot->Texts[i].theRect, pt)) return static_cast<int>(i);
  return -1;
}

TRect ResizeHandle(const TPlotWInfo& plot) {
  const PlotArea a = AreaOf(plot);
  return ResizeRectAt(a.HMax, a.V0);
}

PlotGesture GestureAt(const Plot& plot, TPoint pt) {
  // The order sets priority: the handle beats a text item, which beats the area.
  if (InRect(ResizeHandle(plot.Info), pt)) return PlotGesture::Resize;
  if (InTextRect(&plot, pt) >= 0) return PlotGesture::MoveText;
  if (InRect(AreaRect(plot.Info), pt)) return PlotGesture::MovePlot;
  return PlotGesture::None;
}

PlotCursor CursorAt(const Plot& plot, TPoint pt, PlotGesture active) {
  if (active == PlotGesture::MovePlot) return PlotCursor::Drag;
  if (active == PlotGesture::Resize) return PlotCursor::ResizeDiagonal;
  // Text is tested before the handle here, the reverse of GestureAt, so a text item over the
  // handle shows the arrow.
  if (InTextRect(&plot, pt) >= 0) return PlotCursor::Arrow;
  if (InRect(ResizeHandle(plot.Info), pt)) return PlotCursor::SizeAll;
  if (InRect(AreaRect(plot.Info), pt)) return PlotCursor::Cross;
  return PlotCursor::Arrow;
}

void MovePlot(Plot& plot, int dx, int dy) {
  if (dx == 0 && dy == 0) return;  // leaves the record as it came, also from a file
  TRect area = AreaRect(plot.Info);
  Offset(area, dx, dy);
  SetPlotArea(plot.Info, area);
  for (PlotTextRec& t : plot.Texts) Offset(t.theRect, dx, dy);
}

void ResizePlot(Plot& plot, int right, int bottom) {
  TPlotWInfo& w = plot.Info;
  const TRect old = AreaRect(w);
  const long long L = old.Left, T = old.Top;
  // Right and bottom are kept at least kMinPlotSpan past the fixed edges. With the left edge at
  // 100, a release at 110 gives a right edge of 120.
  SetPlotArea(w, {old.Left, old.Top, ClampCoord(std::max<long long>(right, L + kMinPlotSpan)),
                  ClampCoord(std::max<long long>(bottom, T + kMinPlotSpan))});
  const long long oldWidth = old.Right - L, oldHeight = old.Bottom - T;
  for (PlotTextRec& t : plot.Texts) {
    const long long x = t.theRect.Left, y = t.theRect.Top;
    long long dx = 0, dy = 0;
    // X scales with integer division. With L=100, an old width of 200 and a new width of 400, a
    // text at 200 moves by 100 to 300. A zero old size leaves the text in place.
    if (oldWidth != 0) dx = L + (w.HMax - L) * (x - L) / oldWidth - x;
    if (oldHeight != 0)
      dy = RoundToCoord(static_cast<double>(w.V0 - T) * static_cast<double>(y - T) /
                            static_cast<double>(oldHeight) +
                        static_cast<double>(T - y));
    Offset(t.theRect, dx, dy);
  }
  // Only the entries from 2 to 4 are raised to at least 8.
  for (int i = 2; i <= 4; ++i) w.AxisSizeNo[i] = std::max(w.AxisSizeNo[i], 8);
}

TPoint DraggedCorner(const TPlotWInfo& plot, TPoint press, TPoint pointer) {
  const PlotArea a = AreaOf(plot);
  return {ClampCoord(a.HMax + static_cast<long long>(pointer.X) - press.X),
          ClampCoord(a.V0 + static_cast<long long>(pointer.Y) - press.Y)};
}

PlotExtent PlotScrollRange(const TRect& box) {
  return {ClampCoord(box.Right + 50LL), ClampCoord(box.Bottom + 50LL)};
}

double PrintPlotScale(int pageWidth, int pageHeight, bool landscape, int clientWidth,
                      int clientHeight) {
  if (clientWidth <= 0 || clientHeight <= 0) return 1.0;
  // A page of 4800 by 6600 gives a 600-dot margin; with a client width of 800 the scale is
  // (4800-600)/800 = 5.25.
  if (!landscape) return static_cast<double>(pageWidth - pageHeight / 11) / clientWidth;
  const int m = pageWidth / 11;
  // In landscape the margin is pageWidth/11 and is taken off both directions.
  return std::min(static_cast<double>(pageHeight - m) / clientHeight,
                  static_cast<double>(pageWidth - m) / clientWidth);
}

int PlotPrintLines(const TRect& box, double scale, int lineHeight) {
  // With no usable line height, only the two extra lines are counted.
  if (lineHeight <= 0) return 2;
  const double height = static_cast<double>(box.Bottom) - box.Top;
  // A box 300 high at scale 5 with 100-dot lines takes 15 + 2 = 17 lines.
  return RoundToCoord(height * scale / lineHeight + 2);
}

int PlotTopMargin(int lineNo, int lines, int lineHeight) {
  // With lineNo 20 and 17 lines, the top lies 5 lines down the page.
  return ClampCoord((static_cast<long long>(lineNo) - lines + 2) * lineHeight);
}

}  // namespace solmon
