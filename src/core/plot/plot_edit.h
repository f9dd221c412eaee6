#pragma once
// What the plot's dialogs do to a plot. "Modify Plot" shows the axes and the
// look of one line and applies what was typed: the axes drawn are those of
// the first line (of the second when it is selected, and then its X axis is
// copied to the first), the look goes to the selected line. "Specify Text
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
};

// "n. <Y name> vs. <X name>" for each line, numbering the lines 1, 2, ...
std::vector<std::string> PlotLineEntries(Plot& plot);
// A bound in the axis's format, without leading spaces.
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

// Checks every box in the order of the dialog; the first refused box is
// returned and the plot is left as it was. Otherwise applies them all.
BoxProblem ApplyModifyPlot(Plot& plot, const ModifyPlotBoxes& boxes);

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
