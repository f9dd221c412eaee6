#pragma once
// The monthly plot: quantities of the last run (the thermal report's
// columns) or of the current location's weather, one line each against the
// month, on a Y axis whose range, format and ticks the dialog proposes.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/plot_store.h"
#include "core/model/project_state.h"

namespace solmon {

enum class MonthlySource { Performance = 1, Weather = 2 };  // TN

// One quantity of the list: its text, the units appended to it on the axis,
// and its value in each month (kNoValue where the month has none: outside a
// pool season or the months of use, a weather cell left empty).
struct MonthlyQuantity {
  int number = 0;  // 1-based place in the list (the line's AxisVar)
  std::string text;
  std::string units;                // " [GJ]", " [C]", ...
  std::array<double, 13> values{};  // months 1..12
};

// The quantities of a source for the project as it stands.
std::vector<MonthlyQuantity> MonthlyQuantities(const ProjectState& s, MonthlySource source);

// What the dialog proposes for the quantities selected: a range rounded to a
// step, its label format, and for a linear axis the interval of its ticks.
struct MonthlyRangeProposal {
  bool any = false;  // a selected quantity has a value; the range boxes are emptied otherwise
  long double min = 0, max = 0;
  DecForm form{DecStyle::FixedDecimal, 2};
  std::optional<std::string> interval;  // the interval box's new text
};

// `intervalText` is what the interval box holds and `digits` the chosen
// digits (both consulted by the digits rule when no interval is proposed).
MonthlyRangeProposal ProposeMonthlyRange(const std::vector<MonthlyQuantity>& selected, bool linear,
                                         const std::string& intervalText, int digits);

// What the dialog holds when OK is pressed.
struct MonthlyPlotChoice {
  std::vector<MonthlyQuantity> selected;  // in list order
  std::string minText, maxText, intervalText;
  DecForm form;  // E (FloatDecimal) or F, with the chosen digits
  bool log = false;
  bool grid = false;
  bool smoothing = false;
};

// The box a problem sends the focus to.
enum class MonthlyBox { None, Minimum, Maximum, Interval };

struct MonthlyPlotLines {
  std::vector<PlotLine> lines;
  MonthlyBox focus = MonthlyBox::None;  // a number that does not convert or fit
  std::string message;                  // data a log axis cannot show
  bool ok() const { return focus == MonthlyBox::None && message.empty(); }
};

// One line per selected quantity, numbered, coloured and marked 1, 2, ...,
// all on the range typed for the first. Months without a value are left
// out of a line; where months with values do not follow each other, the
// line breaks.
MonthlyPlotLines BuildMonthlyLines(const MonthlyPlotChoice& choice);

inline constexpr const char* kLogOfZeroMessage = "Log of zero or negative number in point ";

}  // namespace solmon
