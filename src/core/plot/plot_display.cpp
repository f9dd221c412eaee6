/*
 * Draws a plot on a PlotCanvas, placing it on a printer page first when printing. DisplayPlot
 * sends every other target straight to a PlotPainter. For the printer it copies the plot, moves
 * the copy's plot area and text rectangles onto the page, and paints the copy, so the caller's
 * plot keeps its window coordinates. PlotPainter::Display clears the plot area and draws each line
 * in turn: the X axis with the first line, a Y axis per line, then curve, symbols and frame, and
 * last the text items. The painter remembers the last pen and font it set and skips setting an
 * equal one again.
 */
#include "core/plot/plot_display.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/numbers.h"
#include "core/plot/plot_painter.h"
#include "core/plot/plot_spline.h"
#include "core/plot/plot_style.h"

namespace solmon {

namespace {

constexpr PlotRgb kWhite{255, 255, 255};

// The points a line can draw: NPts, but never more than its columns hold.
int PointCount(const PlotLine& l) {
  // NPts is clamped to 0..held, so a negative or oversized count never indexes past either column.
  const auto held = static_cast<long>(std::min(l.X.size(), l.Y.size()));
  return static_cast<int>(std::clamp<long>(l.Info.NPts, 0, held));
}

bool IsLog(const PlotInfoRec& l, int axis) { return l.LogLinear[axis] != 0; }

// A column as the spline sees it: log10 of each value on a log axis.
std::vector<double> Transformed(const std::vector<double>& column, int points, bool log) {
  // points must not exceed the column size; PointCount guarantees this.
  std::vector<double> v(column.begin(), column.begin() + points);
  // A non-positive value on a log axis becomes NaN, which makes the spline fit fail and the line
  // fall back to a polyline.
  if (log)
    for (double& a : v) a = a > 0 ? Log10(a) : NAN;
  return v;
}

// The pixel of point i; nothing when either value maps to no pixel.
std::optional<PlotPoint> DataPixel(const PlotLine& l, const AxisMap& x, const AxisMap& y, int i) {
  const auto px = x.Pixel(l.X[static_cast<std::size_t>(i)]);
  const auto py = y.Pixel(l.Y[static_cast<std::size_t>(i)]);
  if (!px || !py) return std::nullopt;
  return PlotPoint{*px, *py};
}

bool Inside(const TRect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// Printer coordinates of a window point: the screen bounding box scaled
// onto the page at the margins, shifted by centerX.
PlotPoint ToPrinter(const PlotPrintPage& page, double scale, int centerX, int x, int y) {
  // The window offset from the box corner is scaled and truncated, then clamped to ±1e9 before the
  // long long conversion.
  const auto dots = [&](int v, int from) {
    return static_cast<long long>(
        std::clamp(std::trunc((static_cast<double>(v) - from) * scale), -1e9, 1e9));
  };
  return {ClampCoord(dots(x, page.box.Left) + page.leftMargin + centerX),
          ClampCoord(dots(y, page.box.Top) + page.topMargin)};
}

struct PagePlacement {
  double scale = 1.0;
  int centerX = 0;  // CenterX
};

// Moves the plot area of a copy onto the page, centred between the margins;
// a plot wider than the printable width is scaled down to fit.
PagePlacement PlaceOnPage(TPlotWInfo& w, double scale, const PlotPrintPage& page) {
  // The window area, stored as Left H0, Top VMax, Right HMax, Bottom V0, before the copy's fields
  // are overwritten.
  const TRect hold{w.H0, w.VMax, w.HMax, w.V0};  // HoldH0, HoldVMax, HoldHMax, HoldV0
  const int printable = page.width - 2 * page.leftMargin;
  const long long boxWidth = static_cast<long long>(page.box.Right) - page.box.Left;
  PagePlacement placed{scale, 0};
  // The first pass uses the given scale. If the scaled box is wider than the printable width,
  // centerX comes out negative and a second pass rescales to fit. With printable 3000, box 800 and
  // scale 5, the width is 4000 and centerX -500; the new scale 3.75 gives width 3000 and centerX
  // 0.
  for (int pass = 0; pass < 2; ++pass) {
    const PlotPoint topLeft = ToPrinter(page, placed.scale, 0, hold.Left, hold.Top);
    const PlotPoint bottomRight = ToPrinter(page, placed.scale, 0, hold.Right, hold.Bottom);
    const double scaledWidth = std::clamp(std::nearbyint(boxWidth * placed.scale), -1e9, 1e9);
    placed.centerX = ClampCoord((printable - static_cast<long long>(scaledWidth)) / 2);
    w.H0 = topLeft.x + placed.centerX;
    w.VMax = topLeft.y;
    w.HMax = bottomRight.x + placed.centerX;
    w.V0 = bottomRight.y;
    // With a non-positive box or printable width no fitting scale can be derived, so the first
    // placement stands.
    if (placed.centerX >= 0 || boxWidth <= 0 || printable <= 0) break;
    placed.scale = static_cast<double>(printable) / static_cast<double>(boxWidth);
  }
  return placed;
}

}  // namespace

PlotPainter::PlotPainter(Plot& plot, PlotCanvas& canvas, const PlotPaint& paint)
    : plot_(plot), w_(plot.Info), canvas_(canvas), paint_(paint) {}

int PlotPainter::Scaled(double length) const {
  // A length in window pixels, times the paint scale, rounded and clamped into the pixel limits.
  return ClampCoord(static_cast<long long>(std::clamp(std::nearbyint(length * paint_.scale), -1e9, 1e9)));
}

void PlotPainter::Pen(int code, int colorNo) {
  const PlotPen pen = LineStylePen(code, colorNo, paint_.scale, penStyle_);
  penStyle_ = pen.style;
  // An equal pen is not sent to the canvas again; penStyle_ is still updated first.
  if (pen_ && *pen_ == pen) return;
  pen_ = pen;
  canvas_.SetPen(pen);
}

void PlotPainter::Symbol(int x, int y, const PlotInfoRec& line) {
  DrawSymbol(canvas_, x, y, line.SymbolNo, line.ColorNo, paint_.scale);
  // Clearing the cached pen makes the next Pen call reach the canvas even when its pen equals the
  // old one.
  pen_.reset();  // the symbol set its own pens
  penStyle_ = PenStyle::Solid;
}

void PlotPainter::Font(const PlotFont& font) {
  if (font_ && *font_ == font) return;
  font_ = font;
  canvas_.SetFont(font);
}

PlotFont PlotPainter::AxisFont(int i, int size) const {
  return MakePlotFont(w_.AxisFontNo[i], size, paint_.scale, OrientationType::Horiz,
                      w_.AxisColorNo[i], w_.AxisStyleNo[i]);
}

void PlotPainter::FillPlotMinMax(int x, int y) {
  // When printing, box_ stays the page box; otherwise it grows to take in every point drawn.
  if (Printing()) return;
  TRect& b = box_;
  b.Left = std::min(b.Left, x);
  b.Top = std::min(b.Top, y);
  b.Right = std::max(b.Right, x);
  b.Bottom = std::max(b.Bottom, y);
}

PlotDrawn PlotPainter::Display() {
  maxYAxisWidth_ = 0;
  area_ = AreaOf(w_);
  clip_ = {area_.H0, area_.VMax, area_.HMax, area_.V0};
  box_ = Printing() ? paint_.page.box : clip_;
  canvas_.FillRect(clip_, kWhite);
  yScale_ = 0;
  processedY2Scale_ = false;
  for (std::size_t i = 0; i < plot_.Lines.size(); ++i) {
    PlotLine& line = plot_.Lines[i];
    doSpline_ = line.Info.DoSpline != 0;
    ++yScale_;
    linesDrawn_ = static_cast<int>(i + 1);
    // The 1-based position is written back into the line; PlotNo 1 is what makes a line draw the X
    // axis and the left scale.
    line.Info.PlotNo = static_cast<std::int16_t>(linesDrawn_);
    PlotOneLine(line);
    if (i + 1 < plot_.Lines.size()) processedY2Scale_ = true;
  }
  DrawTextItems();
  return {.box = box_, .maxYAxisWidth = maxYAxisWidth_, .scale = paint_.scale};
}

void PlotPainter::PlotOneLine(const PlotLine& line) {
  const PlotInfoRec& l = line.Info;
  const int tickLength = Scaled(w_.MajorTickSize);
  const int points = PointCount(line);
  // Above kMaxSplinePoints this line is drawn as a polyline; doSpline_ is set again for each line.
  if (doSpline_ && points > kMaxSplinePoints) doSpline_ = false;
  symbolColor_ = 0;
  if (l.PlotNo == 1) DrawXAxis(line, tickLength);
  DrawYAxis(line, tickLength);
  // On screen the curve is drawn only while the plot area is visible; every other target always
  // draws it.
  if (paint_.plotAreaVisible || paint_.target != PlotPaintTarget::Screen) {
    // Clipboard drawing is not clipped, so points outside the area stay in the copy.
    if (!ToClipboard()) canvas_.SetClip(clip_);
    DrawCurve(line, points);
    // Restores a solid pen in the curve's colour after the symbols may have changed it.
    Pen(1, symbolColor_);
    if (l.SymbolNo > 0) DrawSymbols(line, points);
    if (!ToClipboard()) canvas_.ResetClip();
    DrawFrame();
    Pen(1, symbolColor_);
  }
  symbolColor_ = 0;
}

void PlotPainter::DrawXAxis(const PlotLine& line, int t) {
  const PlotInfoRec& l = line.Info;
  Font(AxisFont(2, w_.AxisSizeNo[2]));
  // X labels sit one and a half sample-text heights below V0: a height of 14 puts them 21 pixels
  // down.
  const int offset = static_cast<int>(std::nearbyint(1.5 * canvas_.MeasureText("TEST").height));
  xLabelEnd_ = -1000;
  int previous = area_.H0;
  for (const AxisTick& tick : AxisTicks(l, w_, 1)) {
    const int x = tick.pixel;
    if (tick.showLabel) TickLabel(LabelKind::X, 2, x, area_.V0 + offset, tick.label);
    // Without grid lines, short ticks point inward from the bottom and top edges. A grid line is
    // drawn only strictly between the side edges, so it never covers the frame.
    if (!l.GridLines[1]) {
      Pen(1, w_.BorderColorNo);
      canvas_.Line({x, area_.V0}, {x, area_.V0 - t});
      canvas_.Line({x, area_.VMax}, {x, area_.VMax + t});
    } else if (area_.H0 < x && x < area_.HMax) {
      Pen(6, w_.GridLineColorNo);
      canvas_.Line({x, area_.VMax}, {x, area_.V0 - 1});
      Pen(1, symbolColor_);
    }
    // The first call runs from H0 to the first tick, which sits at MinV's pixel, so usually no
    // minor ticks fall there.
    MinorTicks(line, 1, previous, x);
    previous = x;
  }
}

void PlotPainter::DrawYAxis(const PlotLine& line, int t) {
  const PlotInfoRec& l = line.Info;
  const bool first = l.PlotNo <= 1;
  const bool rightScale = yScale_ == 2 && !processedY2Scale_;
  int labelY = -100;  // where the last Y label was drawn
  int previous = area_.V0;
  // Only the first line's left scale and a second scale with DoYScale get label text, so other
  // lines skip formatting it.
  const bool labelled = (yScale_ == 1 && l.PlotNo == 1) || (yScale_ == 2 && l.DoYScale);
  for (const AxisTick& tick : AxisTicks(l, w_, 2, labelled)) {
    const int y = tick.pixel;
    if (tick.showLabel) {
      // The label is raised by the paint scale in pixels, which is 1 pixel on screen.
      const int at = ClampCoord(static_cast<long long>(std::nearbyint(y - paint_.scale)));
      // A label within gap pixels of the last one drawn is skipped, except on the clipboard. Left
      // labels 8 pixels apart are dropped, because the gap is 10.
      const auto crowded = [&](int gap) { return std::abs(y - labelY) <= gap && !ToClipboard(); };
      if (yScale_ == 1 && l.PlotNo == 1 && !crowded(10)) {
        TickLabel(LabelKind::LeftY, 3, area_.H0 - Scaled(3), at, tick.label);
        labelY = at;
      } else if (yScale_ == 2 && l.DoYScale && !crowded(20)) {
        TickLabel(LabelKind::RightY, 4, area_.HMax + Scaled(3), at, tick.label);
        labelY = at;
      }
    }
    if (!l.GridLines[2]) {
      Pen(1, w_.BorderColorNo);
      if (l.PlotNo == 1) canvas_.Line({area_.H0, y}, {area_.H0 + t, y});
      if (rightScale || first) canvas_.Line({area_.HMax, y}, {area_.HMax - t, y});
    } else if ((l.PlotNo == 1 || rightScale) && area_.VMax < y && y < area_.V0) {
      Pen(6, w_.GridLineColorNo);
      canvas_.Line({area_.HMax - 1, y}, {area_.H0 + 1, y});
      Pen(1, symbolColor_);
    }
    MinorTicks(line, 2, previous, y);
    previous = y;
  }
  if (yScale_ == 2) processedY2Scale_ = true;
}

void PlotPainter::MinorTicks(const PlotLine& line, int axis, int a, int b) {
  if (IsLog(line.Info, axis)) return;
  // More minor ticks than pixels between two major ticks would only overlap.
  const int m = std::min<int>(line.Info.MinorTicks[axis], std::abs(b - a));
  // Minor X ticks are drawn only with the first line, and minor Y ticks only for the first two
  // scales.
  if (m <= 0 || (axis == 1 && linesDrawn_ > 1) || (axis == 2 && yScale_ > 2)) return;
  const int s = Scaled(w_.MinorTickSize);
  Pen(1, w_.BorderColorNo);
  for (int i = 1; i <= m; ++i) {
    // Integer spacing: from a = 100 to b = 200 with m = 4 gives 120, 140, 160 and 180.
    const int p = a + i * (b - a) / (m + 1);
    if (axis == 1) {
      canvas_.Line({p, area_.V0}, {p, area_.V0 - s});
      canvas_.Line({p, area_.VMax}, {p, area_.VMax + s});
    } else {
      if (yScale_ == 1) canvas_.Line({area_.H0, p}, {area_.H0 + s, p});
      canvas_.Line({area_.HMax, p}, {area_.HMax - s, p});
    }
  }
}

void PlotPainter::DrawCurve(const PlotLine& line, int points) {
  // LineNo 0 draws no curve, and a single point has nothing to join.
  if (line.Info.LineNo == 0 || points < 2) return;
  Pen(CurvePenCode(line.Info.LineNo), line.Info.ColorNo);
  symbolColor_ = line.Info.ColorNo;
  // A spline that cannot be fitted falls back to straight segments.
  if (!doSpline_ || !DrawSpline(line, points)) DrawPolyline(line, points);
}

// Points that map to no pixel break the line.
void PlotPainter::DrawPolyline(const PlotLine& line, int points) {
  std::vector<PlotPoint> run;
  run.reserve(static_cast<std::size_t>(points));
  const auto flush = [&] {
    // A run of one point draws nothing, so an isolated point shows only by its symbol.
    if (run.size() >= 2) canvas_.Polyline(run);
    run.clear();
  };
  const AxisMap x(line.Info, w_, 1), y(line.Info, w_, 2);
  for (int i = 0; i < points; ++i) {
    if (const auto p = DataPixel(line, x, y, i))
      run.push_back(*p);
    else
      flush();
  }
  flush();
}

// False when the points allow no spline (a value that is no number, or x
// not strictly ascending or descending).
bool PlotPainter::DrawSpline(const PlotLine& line, int points) {
  const PlotInfoRec& l = line.Info;
  const AxisMap mapX(l, w_, 1), mapY(l, w_, 2);
  const std::vector<double> x = Transformed(line.X, points, mapX.Log());
  const std::vector<double> y = Transformed(line.Y, points, mapY.Log());
  const auto spline = CubicSpline::Fit(x, y);
  if (!spline) return false;
  // The vertices are spaced evenly in the transformed scale, so ScaledPixel is used instead of
  // Pixel.
  const double x1 = x.front(), xn = x.back();
  std::vector<PlotPoint> vertices;
  vertices.reserve(kSplineVertices);
  for (int m = 1; m <= kSplineVertices; ++m) {
    const double v = x1 + (xn - x1) * (m - 1) / (kSplineVertices - 1);
    const auto px = mapX.ScaledPixel(v);
    const auto py = mapY.ScaledPixel((*spline)(v));
    // A vertex with no pixel is dropped without splitting the polyline.
    if (px && py) vertices.push_back({*px, *py});
  }
  if (vertices.size() >= 2) canvas_.Polyline(vertices);
  return true;
}

void PlotPainter::DrawSymbols(const PlotLine& line, int points) {
  const TRect& c = clip_;
  // Symbols centred up to one pixel outside the clip are still drawn, so a point on the frame
  // keeps its symbol.
  const TRect inflated{c.Left - 1, c.Top - 1, c.Right + 1, c.Bottom + 1};
  const AxisMap x(line.Info, w_, 1), y(line.Info, w_, 2);
  for (int i = 0; i < points; ++i) {
    const auto p = DataPixel(line, x, y, i);
    if (p && Inside(inflated, p->x, p->y)) Symbol(p->x, p->y, line.Info);
  }
  symbolColor_ = line.Info.ColorNo;
}

void PlotPainter::DrawFrame() {
  Pen(w_.BorderPenThick ? 3 : 1, w_.BorderColorNo);
  const PlotArea& a = area_;
  // The two polylines both start at the lower-left corner and together trace all four edges.
  const PlotPoint lowerRight[] = {{a.H0, a.V0}, {a.HMax, a.V0}, {a.HMax, a.VMax}};
  const PlotPoint upperLeft[] = {{a.H0, a.V0}, {a.H0, a.VMax}, {a.HMax, a.VMax}};
  canvas_.Polyline(lowerRight);
  canvas_.Polyline(upperLeft);
}

PlotDrawn DisplayPlot(Plot& plot, PlotCanvas& canvas, const PlotPaint& paint) {
  if (paint.target != PlotPaintTarget::Printer) return PlotPainter(plot, canvas, paint).Display();
  // The placement and text moves act on this copy only.
  Plot printed = plot;
  const PagePlacement placed = PlaceOnPage(printed.Info, paint.scale, paint.page);
  PlotPaint onPage = paint;
  onPage.scale = placed.scale;
  // Text rectangles are mapped with the same scale and centerX as the plot area, so they keep
  // their place beside it.
  for (PlotTextRec& t : printed.Texts) {
    const TRect& r = t.theRect;
    const PlotPoint a = ToPrinter(paint.page, placed.scale, placed.centerX, r.Left, r.Top);
    const PlotPoint b = ToPrinter(paint.page, placed.scale, placed.centerX, r.Right, r.Bottom);
    t.theRect = {a.x, a.y, b.x, b.y};
  }
  PlotDrawn drawn = PlotPainter(printed, canvas, onPage).Display();
  // centerX is passed back with the result so the caller can see the horizontal shift used.
  drawn.centerX = placed.centerX;
  return drawn;
}

}  // namespace solmon
