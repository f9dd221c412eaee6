#pragma once
// The parametric study: one numeric parameter of the current kinds varied
// from a first to a last value, the whole calculation run once per value,
// and the annual solar fraction and, with economics on, the life-cycle
// savings plotted against the parameter. Both front ends run it here.

#include <functional>
#include <string>
#include <vector>

#include "core/calc/run_driver.h"
#include "core/model/plot_store.h"
#include "core/model/sheet_model.h"

namespace solmon {

constexpr int kMinStudyPoints = 2;
constexpr int kMaxStudyPoints = 250;
constexpr int kDefaultStudyPoints = 5;

inline constexpr const char* kSolarFractionName = "Solar Fraction";
inline constexpr const char* kSavingsName = "Life-Cycle Savings [$]";

// The parameter a study varies: a numeric row of a sheet of the current kind.
struct StudiedRow {
  int sheet = 0, kind = 0, row = 0;
  int code = 0;         // the signed catalogue code: the row's validation rule
  DecForm form;         // how the row shows its values
  std::string caption;  // the row's caption, with " [units]" when it has units
};

// The caption of a study of a row: its caption text without the blanks
// around it and, when the row has a unit in `unitSystem`, " [" + unit + "]".
std::string StudyCaption(const SheetRow& row, int unitSystem);

// Row `row` of the sheet as a study's parameter. Nothing checks that the row
// is numeric: see StudyRowProblem.
StudiedRow StudiedRowOf(const SheetModel& sheet, int row);

// Why a row of the sheet cannot be studied (a choice, the location row, no
// such row); empty when it can.
std::string StudyRowProblem(const SheetModel& sheet, int row);

// Why a first or last value cannot be used: the row's validation message,
// or a number too large to be stored; empty when it can.
std::string StudyBoundProblem(const StudiedRow& row, double value, int unitSystem);

// A study runs at one location.
inline constexpr const char* kStudyNeedsOneLocation =
    "A parametric study calculates at one location, and this project is set to every location of "
    "its weather file. Choose a location (Weather, Select Data Location) and start the study "
    "again.";

// The number of points a study takes.
inline bool StudyPointsAllowed(int n) {
  return n >= kMinStudyPoints && n <= kMaxStudyPoints;
}
std::string StudyPointsProblem();

struct ParametricRequest {
  StudiedRow row;
  double first = 0, last = 0;
  int points = kDefaultStudyPoints;
};

enum class StudyOutcome {
  Completed,  // every point calculated
  Cancelled,  // the fluid question answered No, or the caller's progress said stop
  Stopped,    // a run stopped: its message is in `message`
};

// The points of a completed study; an unfinished one holds none.
struct ParametricResult {
  StudyOutcome outcome = StudyOutcome::Cancelled;
  bool economics = false;             // the savings were calculated
  std::vector<double> X;              // the parameter's values, first to last
  std::vector<double> SolarFraction;  // the year's f at each
  std::vector<double> Savings;        // the life-cycle savings at each (economics on)
  std::string message;                // why a study stopped
};

// Told after each point (done of total); false cancels the study.
using StudyProgress = std::function<bool(int done, int total)>;

// Runs the calculation at each of the request's points, which the caller
// has checked (StudyBoundProblem, first below last, one location; a number
// of points StudyPointsAllowed refuses throws std::invalid_argument). The fluid question is asked
// at the first point only; each distinct calculation message reaches the prompts once. The
// project's parameters are never changed. A completed study leaves the last point's figures in the
// results store, which then are not the project's: results are invalidated. A study that does not
// complete leaves the results, the location and their status as they were.
ParametricResult RunParametricStudy(ProjectState& s, const ParametricRequest& request,
                                    UserPrompts& prompts, const StudyProgress& progress = {});

// What the plot of a study shows.
struct ParametricPlotChoice {
  bool solarFraction = true;
  bool savings = true;  // only with economics on
  bool spline = false;
};

// The lines of a completed study: the solar fraction (0 to 1, grid lines)
// first, the savings on their own scale after it; none when nothing chosen
// can be shown.
// A completed study as text: a header line (the caption, "Solar Fraction"
// and, with economics, "Life-Cycle Savings [$]") and a line per point, a
// tab after every item and CR LF after every line; the parameter and the
// solar fraction with 4 decimals in 12 characters, the savings in whole
// dollars in 10, as the multi-location file writes them.
std::string ParametricTableText(const ParametricRequest& request, const ParametricResult& result);

std::vector<PlotLine> ParametricLines(const ParametricResult& result,
                                      const ParametricRequest& request,
                                      const ParametricPlotChoice& choice);

}  // namespace solmon
