#include "core/plot/plot_edit.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace solmon {

namespace {

long double Bound(const Extended& e) { return e.LongValue(); }

// A whole number, spaces around it allowed.
std::optional<int> WholeNumber(const std::string& text) {
  const std::string t = TrimSpaces(text);
  if (t.empty() || t.size() > 6) return std::nullopt;
  const std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
  return std::atoi(t.c_str());
}

std::optional<int> FontSize(const std::string& text) {
  const std::optional<int> n = WholeNumber(text);
  if (!n || *n < kMinFontSize || *n > kMaxDialogFontSize) return std::nullopt;
  return n;
}

// A bound typed for an axis: a finite number, above `lower` when given
// (a maximum), above 0 on a log axis.
BoxProblem ReadBound(const std::string& text, bool log, std::optional<double> lower, PlotBox box,
                     double& value) {
  const ParsedNumber p = ParseNumber(text);
  if (!p.ok() || !std::isfinite(p.value)) return {box, ""};
  if (log && p.value <= 0)
    return {box, std::string("A logarithmic axis needs a ") + (lower ? "maximum" : "minimum") +
                     " above 0."};
  if (lower && !(p.value > *lower)) return {box, "The maximum must be above the minimum."};
  value = p.value;
  return {};
}

struct AxisRange {
  double min = 0, max = 0;
};

BoxProblem ReadAxis(const AxisBoxes& a, PlotBox minBox, PlotBox maxBox, AxisRange& r) {
  if (BoxProblem p = ReadBound(a.min, a.log, std::nullopt, minBox, r.min); !p.ok()) return p;
  return ReadBound(a.max, a.log, r.min, maxBox, r.max);
}

// Major intervals from a typed interval: 5 for none (or next to none), at
// least one and never so many that an axis cannot be drawn.
std::int16_t MajorTicksOf(const std::string& interval, double min, double max) {
  const ParsedNumber p = ParseNumber(interval);
  if (!p.ok() || !std::isfinite(p.value) || std::fabs(p.value) < 1e-8) return 5;
  const double n = std::nearbyint(std::fabs((max - min) / p.value));
  if (!(n >= 1)) return 1;
  return static_cast<std::int16_t>(n > kMaxMajorTicks ? kMaxMajorTicks : n);
}

void ApplyAxis(PlotInfoRec& line, int axis, const AxisBoxes& a, const AxisRange& r) {
  line.GridLines[axis] = a.grid;
  line.LogLinear[axis] = a.log;
  line.MinV[axis].Set(r.min);
  line.MaxV[axis].Set(r.max);
  line.MajorTicks[axis] = MajorTicksOf(a.interval, r.min, r.max);
  line.Form[axis] = {a.form};
}

void CopyXAxis(const PlotInfoRec& from, PlotInfoRec& to) {
  to.Form[1] = from.Form[1];
  to.MajorTicks[1] = from.MajorTicks[1];
  to.MinV[1] = from.MinV[1];
  to.MaxV[1] = from.MaxV[1];
  to.GridLines[1] = from.GridLines[1];
  to.LogLinear[1] = from.LogLinear[1];
}

}  // namespace

std::vector<std::string> PlotLineEntries(Plot& plot) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < plot.Lines.size(); ++i) {
    PlotInfoRec& line = plot.Lines[i].Info;
    line.PlotNo = static_cast<std::int16_t>(i + 1);
    entries.push_back(std::to_string(i + 1) + ". " + line.AxisName[2].Text() + " vs. " + line.AxisName[1].Text());
  }
  return entries;
}

std::string AxisBoundText(long double v, DecForm form) { return FormatValue(v, form); }

AxisBoxes AxisBoxesOf(const PlotInfoRec& line, int axis) {
  AxisBoxes a;
  a.form = line.Form[axis];
  a.log = line.LogLinear[axis] != 0;
  a.grid = line.GridLines[axis] != 0;
  const long double lo = Bound(line.MinV[axis]), hi = Bound(line.MaxV[axis]);
  a.min = AxisBoundText(lo, a.form);
  a.max = AxisBoundText(hi, a.form);
  const int ticks = line.MajorTicks[axis];
  const long double interval = ticks > 0 ? (hi - lo) / ticks : hi - lo;
  DecForm finer = a.form;
  finer.Digits = static_cast<std::int16_t>(finer.Digits + 1);
  a.interval = AxisBoundText(interval, finer);
  return a;
}

LineLookBoxes LookBoxesOf(const PlotInfoRec& line) {
  return {line.LineNo, line.SymbolNo, line.ColorNo, line.DoSpline != 0};
}

BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& b) {
  if (plot.Lines.empty() || b.entry < 0 || b.entry >= static_cast<int>(plot.Lines.size()))
    return {PlotBox::MinX, ""};
  const std::optional<int> sizeX = FontSize(b.sizeX);
  if (!sizeX) return {PlotBox::SizeX, ""};
  const std::optional<int> sizeY = FontSize(b.sizeY);
  if (!sizeY) return {PlotBox::SizeY, ""};
  AxisRange x, y;
  if (BoxProblem p = ReadAxis(b.x, PlotBox::MinX, PlotBox::MaxX, x); !p.ok()) return p;
  if (BoxProblem p = ReadAxis(b.y, PlotBox::MinY, PlotBox::MaxY, y); !p.ok()) return p;

  // The axes are drawn from the first line; from the second when it is the one shown.
  PlotInfoRec& axisLine = plot.Lines[b.entry == 1 ? 1 : 0].Info;
  plot.Info.AxisSizeNo[2] = *sizeX;
  plot.Info.AxisSizeNo[3] = *sizeY;
  ApplyAxis(axisLine, 1, b.x, x);
  ApplyAxis(axisLine, 2, b.y, y);
  axisLine.PlotNo = static_cast<std::int16_t>(b.entry + 1);
  PlotInfoRec& selected = plot.Lines[static_cast<std::size_t>(b.entry)].Info;
  selected.LineNo = static_cast<std::int16_t>(b.look.lineNo);
  selected.SymbolNo = static_cast<std::int16_t>(b.look.symbolNo);
  selected.ColorNo = static_cast<std::int16_t>(b.look.colorNo);
  selected.DoSpline = b.look.smoothing;
  if (b.entry == 1) CopyXAxis(axisLine, plot.Lines[0].Info);
  return {};
}

bool DeletePlotLine(Plot& plot, int entry) {
  const int n = static_cast<int>(plot.Lines.size());
  if (entry < 0 || entry >= n || n == 1) return false;
  const int deleted = entry + 1;
  plot.Lines.erase(plot.Lines.begin() + entry);
  for (int i = 0; i < n - 1; ++i) plot.Lines[static_cast<std::size_t>(i)].Info.PlotNo = static_cast<std::int16_t>(i + 1);
  // The legends follow their lines.
  std::erase_if(plot.Texts, [&](const PlotTextRec& t) { return t.LegendPlotNo == deleted; });
  for (PlotTextRec& t : plot.Texts)
    if (t.LegendPlotNo > deleted) --t.LegendPlotNo;
  return true;
}

TextBoxes TextBoxesOf(const PlotTextRec& item) {
  TextBoxes b;
  b.text = item.theText.Text();
  b.fontNo = item.FontNo >= 0 && item.FontNo <= 7 ? item.FontNo : -1;
  b.size = std::to_string(item.SizeNo);
  b.colorNo = item.ColorNo >= 0 && item.ColorNo <= 15 ? item.ColorNo : -1;
  b.vertical = item.Orientation == OrientationType::Vert;
  // The symbol set (8) shows no style.
  const int style = item.StyleNo == 8 ? 0 : item.StyleNo & 7;
  b.underline = (style & 4) != 0;
  b.italic = (style & 2) != 0;
  b.bold = (style & 1) != 0;
  b.opaque = item.Opaque != 0;
  b.frame = item.Box != 0;
  return b;
}

bool ApplyTextBoxes(PlotTextRec& item, const TextBoxes& b) {
  const std::optional<int> size = FontSize(b.size);
  if (!size) return false;
  item.SizeNo = static_cast<std::int16_t>(*size);
  item.theText.SetText(b.text);
  if (b.colorNo >= 0) item.ColorNo = static_cast<std::int16_t>(b.colorNo);
  if (b.fontNo >= 0) item.FontNo = static_cast<std::int16_t>(b.fontNo);
  item.Orientation = b.vertical ? OrientationType::Vert : OrientationType::Horiz;
  item.Opaque = b.opaque;
  item.Box = b.frame;
  item.StyleNo = static_cast<std::int16_t>((b.bold ? 1 : 0) + (b.italic ? 2 : 0) + (b.underline ? 4 : 0));
  return true;
}

}  // namespace solmon
