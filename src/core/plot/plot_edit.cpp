/*
 * Reads the boxes of the plot dialogs from a plot and writes back only what the user changed.
 * ModifyPlotBoxesOf fills the boxes. ApplyModifyPlot compares the typed boxes with the shown ones
 * and first checks every changed font size and axis range through ReadSize and ReadAxis. It
 * returns the first refused box before any field is written; only then do ApplyAxis and ApplyLook
 * copy the changes. Text items go through TextBoxesOf and ApplyTextBoxes, and DeletePlotLine
 * renumbers the remaining lines and their legends.
 */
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
  // Six characters at most, so atoi below always stays well inside int: "+12" passes, "1234567" is
  // refused.
  if (t.empty() || t.size() > 6) return std::nullopt;
  const std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  // A lone sign such as "-" has no digits and is refused.
  if (i == t.size()) return std::nullopt;
  for (std::size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
  return std::atoi(t.c_str());
}

std::optional<int> FontSize(const std::string& text) {
  const std::optional<int> n = WholeNumber(text);
  // Only 6..99 passes: "5" and "100" are both refused.
  if (!n || *n < kMinFontSize || *n > kMaxDialogFontSize) return std::nullopt;
  return n;
}

// A format counts as changed only when its Style or Digits differ.
bool SameForm(DecForm a, DecForm b) { return a.Style == b.Style && a.Digits == b.Digits; }

// A bound typed for an axis: a finite number.
BoxProblem ReadNumber(const std::string& text, PlotBox box, long double& value) {
  const ParsedNumber p = ParseNumber(text);
  // Infinity and NaN are refused even when they parse. The empty reason means the dialog only
  // beeps.
  if (!p.ok() || !std::isfinite(p.value)) return {box, ""};
  value = p.value;
  return {};
}

// The range an axis is left with: a bound whose box was changed is read, the
// other keeps its stored value. Checked (above 0 on a log axis, the maximum
// above the minimum) when a bound or the scale changed.
struct AxisRange {
  long double min = 0, max = 0;
  bool minTyped = false, maxTyped = false;
};

BoxProblem ReadAxis(const AxisBoxes& shown, const AxisBoxes& typed, const PlotInfoRec& line,
                    int axis, PlotBox minBox, PlotBox maxBox, AxisRange& r) {
  // Starts from the stored bounds. An untyped bound then keeps its exact value, not the rounded
  // text its box shows.
  r.min = Bound(line.MinV[axis]);
  r.max = Bound(line.MaxV[axis]);
  r.minTyped = typed.min != shown.min;
  r.maxTyped = typed.max != shown.max;
  // Nothing is checked unless a bound or the log box changed. A stored range that breaks the rules
  // is left alone, and so are changes to the grid or the interval alone.
  if (!r.minTyped && !r.maxTyped && typed.log == shown.log) return {};
  const auto logProblem = [](PlotBox box, const char* bound) {
    return BoxProblem{box, std::string("A logarithmic axis needs a ") + bound + " above 0."};
  };
  if (r.minTyped)
    if (BoxProblem p = ReadNumber(typed.min, minBox, r.min); !p.ok()) return p;
  // Runs even when the minimum was not typed. Turning on log with a stored minimum of 0 refuses
  // the minimum box. The minimum is checked before the maximum to keep the dialog's order.
  if (typed.log && !(r.min > 0)) return logProblem(minBox, "minimum");
  if (r.maxTyped)
    if (BoxProblem p = ReadNumber(typed.max, maxBox, r.max); !p.ok()) return p;
  if (typed.log && !(r.max > 0)) return logProblem(maxBox, "maximum");
  // The negated test also refuses a NaN bound.
  if (!(r.max > r.min)) return {maxBox, "The maximum must be above the minimum."};
  return {};
}

// Major intervals from a typed interval: 5 for none (or next to none), at
// least one and never so many that an axis cannot be drawn.
std::int16_t MajorTicksOf(const std::string& interval, long double min, long double max) {
  const ParsedNumber p = ParseNumber(interval);
  // An interval that does not parse, is not finite or is below 1e-8 in size gives the default of
  // 5.
  if (!p.ok() || !std::isfinite(p.value) || std::fabs(p.value) < 1e-8) return 5;
  // Rounds the number of intervals that fit the range, using the interval's magnitude. For a range
  // of 0..10, an interval of 2.5 gives 4, and an interval of 30 gives round(0.33) = 0, which
  // becomes 1 below.
  const double n = std::nearbyint(std::fabs(static_cast<double>(max - min) / p.value));
  if (!(n >= 1)) return 1;
  return static_cast<std::int16_t>(n > kMaxMajorTicks ? kMaxMajorTicks : n);
}

// Writes what changed on the axis into the line.
void ApplyAxis(PlotInfoRec& line, int axis, const AxisBoxes& shown, const AxisBoxes& typed,
               const AxisRange& r) {
  if (typed.grid != shown.grid) line.GridLines[axis] = typed.grid;
  if (typed.log != shown.log) line.LogLinear[axis] = typed.log;
  if (r.minTyped) line.MinV[axis].SetLong(r.min);
  if (r.maxTyped) line.MaxV[axis].SetLong(r.max);
  // r holds the stored value for an untyped bound, so an interval typed alone is measured against
  // the current range.
  if (r.minTyped || r.maxTyped || typed.interval != shown.interval)
    line.MajorTicks[axis] = MajorTicksOf(typed.interval, r.min, r.max);
  if (!SameForm(typed.form, shown.form)) line.Form[axis] = {typed.form};
}

void ApplyLook(PlotInfoRec& line, const LineLookBoxes& shown, const LineLookBoxes& typed) {
  if (typed.lineNo != shown.lineNo) line.LineNo = static_cast<std::int16_t>(typed.lineNo);
  if (typed.symbolNo != shown.symbolNo) line.SymbolNo = static_cast<std::int16_t>(typed.symbolNo);
  if (typed.colorNo != shown.colorNo) line.ColorNo = static_cast<std::int16_t>(typed.colorNo);
  if (typed.smoothing != shown.smoothing) line.DoSpline = typed.smoothing;
}

// A scale font size: read when its box was changed.
BoxProblem ReadSize(const std::string& shown, const std::string& typed, PlotBox box,
                    std::optional<int>& size) {
  // An unchanged box is not parsed, so a stored size outside 6..99 stays. The optional stays empty
  // and the size is not written.
  if (typed == shown) return {};
  size = FontSize(typed);
  return size ? BoxProblem{} : BoxProblem{box, ""};
}

}  // namespace

std::vector<std::string> PlotLineEntries(Plot& plot) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < plot.Lines.size(); ++i) {
    PlotInfoRec& line = plot.Lines[i].Info;
    // Renumbers PlotNo as a side effect; legends find their line through it.
    line.PlotNo = static_cast<std::int16_t>(i + 1);
    entries.push_back(std::to_string(i + 1) + ". " + line.AxisName[2].Text() + " vs. " + line.AxisName[1].Text());
  }
  return entries;
}

std::string AxisBoundText(long double v, DecForm form) {
  // A file from elsewhere may hold an axis end that is no number.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  return FormatValue(v, form);
}

AxisBoxes AxisBoxesOf(const PlotInfoRec& line, int axis) {
  AxisBoxes a;
  a.form = line.Form[axis];
  a.log = line.LogLinear[axis] != 0;
  a.grid = line.GridLines[axis] != 0;
  const long double lo = Bound(line.MinV[axis]), hi = Bound(line.MaxV[axis]);
  a.min = AxisBoundText(lo, a.form);
  a.max = AxisBoundText(hi, a.form);
  const int ticks = line.MajorTicks[axis];
  // For a range of 0..10 with 4 ticks the interval is 2.5. One extra digit keeps it from being
  // rounded to 3 under a format with no decimals, so reading it back gives 4 ticks again. Zero or
  // negative ticks show the whole range.
  const long double interval = ticks > 0 ? (hi - lo) / ticks : hi - lo;
  DecForm finer = a.form;
  finer.Digits = static_cast<std::int16_t>(finer.Digits + 1);
  a.interval = AxisBoundText(interval, finer);
  return a;
}

LineLookBoxes LookBoxesOf(const PlotInfoRec& line) {
  return {line.LineNo, line.SymbolNo, line.ColorNo, line.DoSpline != 0};
}

int AxisLineIndex(int entry) { return entry == 1 ? 1 : 0; }

ModifyPlotBoxes ModifyPlotBoxesOf(const Plot& plot, int entry) {
  ModifyPlotBoxes b;
  b.entry = entry;
  b.sizeX = std::to_string(plot.Info.AxisSizeNo[2]);
  b.sizeY = std::to_string(plot.Info.AxisSizeNo[3]);
  const auto n = static_cast<int>(plot.Lines.size());
  // An out-of-range entry gets only the font sizes; the axis and look boxes keep their defaults.
  if (entry < 0 || entry >= n) return b;
  b.x = AxisBoxesOf(plot.Lines[0].Info, 1);
  b.y = AxisBoxesOf(plot.Lines[static_cast<std::size_t>(AxisLineIndex(entry))].Info, 2);
  b.look = LookBoxesOf(plot.Lines[static_cast<std::size_t>(entry)].Info);
  return b;
}

BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& shown, const ModifyPlotBoxes& b) {
  // An empty plot or a bad entry is refused with a beep on the minimum X box.
  if (plot.Lines.empty() || b.entry < 0 || b.entry >= static_cast<int>(plot.Lines.size()))
    return {PlotBox::MinX, ""};
  // All reading happens before the first write at the font sizes below, so a refused box leaves
  // the plot untouched.
  std::optional<int> sizeX, sizeY;
  if (BoxProblem p = ReadSize(shown.sizeX, b.sizeX, PlotBox::SizeX, sizeX); !p.ok()) return p;
  if (BoxProblem p = ReadSize(shown.sizeY, b.sizeY, PlotBox::SizeY, sizeY); !p.ok()) return p;
  PlotInfoRec& first = plot.Lines[0].Info;
  PlotInfoRec& axisLine = plot.Lines[static_cast<std::size_t>(AxisLineIndex(b.entry))].Info;
  AxisRange x, y;
  if (BoxProblem p = ReadAxis(shown.x, b.x, first, 1, PlotBox::MinX, PlotBox::MaxX, x); !p.ok())
    return p;
  if (BoxProblem p = ReadAxis(shown.y, b.y, axisLine, 2, PlotBox::MinY, PlotBox::MaxY, y); !p.ok())
    return p;

  if (sizeX) plot.Info.AxisSizeNo[2] = *sizeX;
  if (sizeY) plot.Info.AxisSizeNo[3] = *sizeY;
  ApplyAxis(first, 1, shown.x, b.x, x);
  // The second line's points follow the X axis changed while it is selected.
  if (b.entry == 1) ApplyAxis(axisLine, 1, shown.x, b.x, x);
  ApplyAxis(axisLine, 2, shown.y, b.y, y);
  ApplyLook(plot.Lines[static_cast<std::size_t>(b.entry)].Info, shown.look, b.look);
  return {};
}

BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& typed) {
  // The shown boxes are rebuilt from the plot as it stands, so a typed box equal to its stored
  // text counts as unchanged.
  return ApplyModifyPlot(plot, ModifyPlotBoxesOf(plot, typed.entry), typed);
}

bool DeletePlotLine(Plot& plot, int entry) {
  const int n = static_cast<int>(plot.Lines.size());
  if (entry < 0 || entry >= n || n == 1) return false;
  // Legends carry the 1-based PlotNo, so the deleted line's number is entry + 1.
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
  // A font outside 0..7 shows as -1, which selects nothing, and ApplyTextBoxes then keeps the
  // stored font.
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
  // The size is checked first, so a refused size writes nothing.
  if (!size) return false;
  item.SizeNo = static_cast<std::int16_t>(*size);
  item.theText.SetText(b.text);
  if (b.colorNo >= 0) item.ColorNo = static_cast<std::int16_t>(b.colorNo);
  if (b.fontNo >= 0) item.FontNo = static_cast<std::int16_t>(b.fontNo);
  item.Orientation = b.vertical ? OrientationType::Vert : OrientationType::Horiz;
  item.Opaque = b.opaque;
  item.Box = b.frame;
  // Bold 1, italic 2 and underline 4 are added up; bold with italic gives 3.
  item.StyleNo = static_cast<std::int16_t>((b.bold ? 1 : 0) + (b.italic ? 2 : 0) + (b.underline ? 4 : 0));
  return true;
}

}  // namespace solmon
