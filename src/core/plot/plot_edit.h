#pragma once
// What the plot's dialogs do to a plot. "Modify Plot" shows the axes the
// plot draws with and the look of one line, and applies what was changed:
// the X axis drawn is the first line's (a change goes to the second line too
// when it is selected, so that its points follow), the Y axis that of the
// axis line (the second line when it is selected, else the first), the look
// goes to the selected line. A box left as it was shown leaves its field as
// it is stored, so OK on an unchanged dialog changes nothing. "Specify Text
// Characteristics" shows and changes one text item. The dialogs only show
// and collect their boxes; a box is refused here, before anything changes.

#include <string>
#include <vector>

#include "core/model/numbers.h"
#include "core/model/plot_store.h"

namespace solmon {

// The boxes of one axis as the dialog shows them.
struct AxisBoxes {
  std::string min, max, interval;
  DecForm form;
  bool log = false, grid = false;
};

// The look of a line: LineNo 0 none, 1 solid, 2 thick, 3 dotted; symbol and
// colour 0..15.
struct LineLookBoxes {
  int lineNo = 1, symbolNo = 0, colorNo = 0;
  bool smoothing = false;
  friend bool operator==(const LineLookBoxes&, const LineLookBoxes&) = default;
};

// "n. <Y name> vs. <X name>" for each line, numbering the lines 1, 2, ...
std::vector<std::string> PlotLineEntries(Plot& plot);
// A bound in the axis's format, without leading spaces; "nan", "inf" or
// "-inf" for an axis end from a file that is no number.
std::string AxisBoundText(long double v, DecForm form);
// The axis boxes of a line: bounds in its format, the interval of its major
// ticks with one digit more (the whole range when it has none).
AxisBoxes AxisBoxesOf(const PlotInfoRec& line, int axis);
LineLookBoxes LookBoxesOf(const PlotInfoRec& line);

// Everything OK reads; `entry` is the selected line, 0-based.
struct ModifyPlotBoxes {
  int entry = 0;
  std::string sizeX = "12", sizeY = "12";  // the X and left Y scale fonts
  AxisBoxes x, y;
  LineLookBoxes look;
};

// The line whose Y axis the boxes show and set: the second line when it is
// selected (it may have its own scale), else the first (the drawn axes).
int AxisLineIndex(int entry);

// The boxes as the dialog opens them with line `entry` (0-based) selected:
// the scale font sizes, the drawn X axis (the first line's), the Y axis of
// the axis line and the selected line's look.
ModifyPlotBoxes ModifyPlotBoxesOf(const Plot& plot, int entry);

enum class PlotBox { None, SizeX, SizeY, MinX, MaxX, MinY, MaxY };
struct BoxProblem {
  PlotBox box = PlotBox::None;
  std::string why;  // empty: a beep says enough (not a number)
  bool ok() const { return box == PlotBox::None; }
};

// The scale font sizes a dialog accepts, in pixels.
constexpr int kMinFontSize = 6;
constexpr int kMaxDialogFontSize = 99;
// The most major intervals an axis takes from a typed interval.
constexpr int kMaxMajorTicks = 1000;

// Checks every changed box (one that differs from `shown`, the boxes as the
// dialog filled them) in the order of the dialog; the first refused box is
// returned and the plot is left as it was. Otherwise applies what changed:
// an interval goes to the major ticks when it or the range changed.
BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& shown, const ModifyPlotBoxes& typed);
// The same with the boxes as ModifyPlotBoxesOf opens them for typed.entry.
BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& typed);

// Removes line `entry` (0-based) and its legend; the other lines are
// numbered 1, 2, ... again and their legends follow. False, changing
// nothing, when it is the plot's only line: the caller disposes of the plot.
bool DeletePlotLine(Plot& plot, int entry);

// The boxes of the text item dialog.
struct TextBoxes {
  std::string text;
  int fontNo = 1;  // 0..7 as listed; -1: none of the list (kept)
  std::string size = "12";
  int colorNo = 0;  // 0..15; -1: none of the list (kept)
  bool vertical = false, bold = false, italic = false, underline = false, opaque = true, frame = false;
};
TextBoxes TextBoxesOf(const PlotTextRec& item);
// A size that is not a whole number from 6 to 99 refuses the lot: false,
// nothing changed. The item keeps its place; its size is measured again
// when it is next drawn.
bool ApplyTextBoxes(PlotTextRec& item, const TextBoxes& boxes);

}  // namespace solmon
