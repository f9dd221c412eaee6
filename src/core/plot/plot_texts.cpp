// The labels and text items of a paint: tick labels (plain, or "10" with a
// raised exponent), titles and legends with their line samples.

#include <algorithm>
#include <cmath>

#include "core/plot/plot_painter.h"
#include "core/plot/plot_style.h"

namespace solmon {

// The label's box is (left, top) .. (left + width + 4, top + height), placed
// by alignH (1 left edge, 2 centre, 3 right edge at x) and alignV (1 top,
// 2 middle, 3 bottom at y).
void PlotPainter::TextOutAligned(int x, int y, const std::string& s, TextExtent extent, int alignH,
                                 int alignV) {
  const int w = extent.width + 4, h = extent.height;
  const int left = alignH == 1 ? x : alignH == 2 ? x - w / 2 : x - w;
  const int top = alignV == 1 ? y : alignV == 2 ? y - h / 2 : y - h;
  canvas_.TextOut(left, top, s);
  FillPlotMinMax(left, top);
  FillPlotMinMax(left + w, top + h);
}

void PlotPainter::TickLabel(LabelKind kind, int fontIndex, int x, int y, const std::string& label) {
  Font(AxisFont(fontIndex, w_.AxisSizeNo[fontIndex]));
  if (const auto e = SplitExponentLabel(label)) {
    DrawExponentLabel(kind, fontIndex, x, y, *e);
    return;
  }
  const TextExtent extent = canvas_.MeasureText(label);
  switch (kind) {
    case LabelKind::X:
      if (xLabelEnd_ > 0 && x < xLabelEnd_) return;  // would run into the previous label
      TextOutAligned(x, y, label, extent, 2, 3);
      xLabelEnd_ = x + extent.width;
      break;
    case LabelKind::LeftY:
      TextOutAligned(x, y, label, extent, 3, 2);
      maxYAxisWidth_ = std::max(maxYAxisWidth_, extent.width);
      break;
    case LabelKind::RightY:
      TextOutAligned(x, y, label, extent, 1, 2);
      break;
  }
}

// Mantissa, small "x", "10" and the raised exponent, left to right on the
// baseline y: on a Y axis a pixel above the tick, on the X axis the line
// where a plain label's box ends.
void PlotPainter::DrawExponentLabel(LabelKind kind, int fontIndex, int x, int y,
                                    const ExponentLabel& e) {
  const int size = w_.AxisSizeNo[fontIndex];
  const PlotFont axisFont = AxisFont(fontIndex, size);
  const PlotFont smallFont = AxisFont(fontIndex, size > 15 ? 2 * size / 3 : size - 2);
  Font(axisFont);
  const TextExtent mantissa = e.mantissa.empty() ? TextExtent{} : canvas_.MeasureText(e.mantissa);
  const TextExtent ten = canvas_.MeasureText("10");
  Font(smallFont);
  const TextExtent exponent = canvas_.MeasureText(e.exponent);
  const TextExtent times = e.times ? canvas_.MeasureText("x") : TextExtent{};
  const int width = mantissa.width + ten.width + exponent.width + times.width;
  int left = kind == LabelKind::X ? x - width / 2 : kind == LabelKind::LeftY ? x - width : x;
  if (kind == LabelKind::X && xLabelEnd_ > 0 && left - xLabelEnd_ < width / 2) {
    Font(axisFont);
    return;
  }
  const int h = ten.height;
  const int top = y - ten.ascent;
  const int exponentTop = y - 3 * h / 8 + Scaled(1) - exponent.ascent;
  FillPlotMinMax(left, std::min(top, exponentTop));
  Font(axisFont);
  if (!e.mantissa.empty()) canvas_.TextOut(left, top, e.mantissa);
  left += mantissa.width;
  Font(smallFont);
  if (e.times) canvas_.TextOut(left, y - h / 10 - times.ascent, "x");
  left += times.width;
  Font(axisFont);
  canvas_.TextOut(left, top, "10");
  left += ten.width;
  Font(smallFont);
  canvas_.TextOut(left, exponentTop, e.exponent);
  left += exponent.width;
  Font(axisFont);
  FillPlotMinMax(left, top + h);
  if (kind == LabelKind::X) xLabelEnd_ = left;
  if (kind == LabelKind::LeftY) maxYAxisWidth_ = std::max(maxYAxisWidth_, width);
}

void PlotPainter::DrawTextItems() {
  for (PlotTextRec& item : plot_.Texts) DrawTextItem(item);
}

// An item never drawn (Right or Bottom 999) is centred on its Left, Top.
// Vertical text rises from the lower left corner of its rectangle.
void PlotPainter::DrawTextItem(PlotTextRec& item) {
  const bool vertical = item.Orientation == OrientationType::Vert;
  Font(MakePlotFont(item.FontNo, item.SizeNo, paint_.scale, item.Orientation, item.ColorNo,
                    item.StyleNo));
  const std::string text = item.theText.Text();
  const TextExtent extent = canvas_.MeasureText(text);
  const int w = vertical ? extent.height : extent.width;
  const int h = vertical ? extent.width : extent.height;
  TRect& r = item.theRect;
  const bool centreX = r.Right == 999, centreY = r.Bottom == 999;
  r.Left = ClampCoord(r.Left);
  r.Top = ClampCoord(r.Top);
  if (centreX) r.Left -= w / 2 + 1;
  if (centreY) r.Top -= h / 2 + 1;
  r.Right = r.Left + w + 2;
  r.Bottom = r.Top + h + 2;
  canvas_.TextOut(r.Left, vertical ? r.Bottom : r.Top, text);
  if (!vertical) DrawLegendSample(item);
  FillPlotMinMax(r.Left, r.Top);
  FillPlotMinMax(r.Right, r.Bottom);
}

// Left of a legend: a short piece of its line, drawn with the line's own
// pen, and the line's symbol.
void PlotPainter::DrawLegendSample(const PlotTextRec& item) {
  if (item.LegendPlotNo <= 0) return;
  const auto line = std::find_if(plot_.Lines.begin(), plot_.Lines.end(), [&](const PlotLine& l) {
    return l.Info.PlotNo == item.LegendPlotNo;
  });
  if (line == plot_.Lines.end()) return;
  const PlotInfoRec& l = line->Info;
  const TRect& r = item.theRect;
  const int m = (r.Top + r.Bottom) / 2;
  if (l.LineNo != 0) {
    Pen(CurvePenCode(l.LineNo), l.ColorNo);
    canvas_.Line({r.Left - Scaled(24), m}, {r.Left - Scaled(2), m});
    FillPlotMinMax(r.Left - Scaled(24), m);
  }
  if (l.SymbolNo <= 0) return;
  const int x = r.Left - Scaled(14), radius = Scaled(4);
  Symbol(x, m, l);
  FillPlotMinMax(x - radius, m - radius);
  FillPlotMinMax(x + radius, m + radius);
}

}  // namespace solmon
