// solmon-cli parametric PROJECT.SMN --sheet W --row R --first A --last B [--points N]
//                       [--weather-dir DIR] [--out FILE] [--plot-out FILE.svg|FILE.png]
//
// The parametric study of the desktop program on a project as it opens:
// row R of sheet W from A to B in N points, one run each, and the year's
// solar fraction (and, with economics on, the life-cycle savings) at each.

#include <iostream>

#include "cli/batch_run.h"
#include "cli/commands.h"
#include "cli/json_results.h"
#include "cli/options.h"
#include "cli/plot_output.h"
#include "core/base/safe_file.h"
#include "core/model/project_rules.h"
#include "core/plot/plot_make.h"
#include "core/study/parametric_study.h"

namespace solmon::cli {

const char* const kParametricUsage =
    "usage: solmon-cli parametric PROJECT.SMN --sheet W --row R --first A --last B [--points N]\n"
    "                             [--weather-dir DIR] [--out FILE] [--plot-out FILE.svg|FILE.png] [--json]\n"
    "  W: 1 system, 2 collector, 3 economics; R: the row as `solmon-cli catalogue` numbers it;\n"
    "  A < B in the project's units; N: 2 to 250 points (default 5); --json: every point's\n"
    "  results as a JSON document instead of the table\n";

namespace {

constexpr int kPlotScale = 2;  // as `solmon-cli plot` draws by default

int TakeWholeNumber(Args& args, const std::string& name, std::optional<int> fallback = {}) {
  const auto text = TakeOption(args, name);
  if (!text) {
    if (fallback) return *fallback;
    throw UsageError(name + " is missing");
  }
  const auto value = ParseInteger(*text);
  if (!value) throw UsageError(name + " takes a whole number, not '" + *text + "'");
  return *value;
}

double TakeNumber(Args& args, const std::string& name) {
  const auto text = TakeOption(args, name);
  if (!text) throw UsageError(name + " is missing");
  const ParsedNumber n = ParseNumber(*text);
  if (!n.ok()) throw UsageError(name + " takes a number, not '" + *text + "'");
  return n.value;
}

// A refusal: one line on standard error, exit code 2.
int Refuse(const std::string& why) {
  std::cerr << "solmon-cli parametric: " << why << "\n";
  return kUsage;
}

const char* SheetName(int sheet) {
  static const char* names[] = {"", "system", "collector", "economics"};
  return names[sheet];
}

}  // namespace

int ParametricCommand(Args args) {
  const WeatherDirs weatherDirs = TakeWeatherDirs(args);
  const bool json = TakeFlag(args, "--json");
  const int sheet = TakeWholeNumber(args, "--sheet");
  const int row = TakeWholeNumber(args, "--row");
  const double first = TakeNumber(args, "--first");
  const double last = TakeNumber(args, "--last");
  const int points = TakeWholeNumber(args, "--points", kDefaultStudyPoints);
  const std::string out = TakeOption(args, "--out").value_or("");
  const std::string plotOut = TakeOption(args, "--plot-out").value_or("");
  const std::string project = TakeProjectName(args);
  if (sheet < 1 || sheet > kSheets)
    throw UsageError("--sheet takes 1 (system), 2 (collector) or 3 (economics)");
  if (!plotOut.empty())
    if (const auto problem = PlotOutputProblem("parametric", plotOut)) return *problem;

  ProjectState s;
  OpenProject(s, project, weatherDirs);
  if (IsAllLocations(s.LocationIndex))
    return Refuse(project +
                  " is calculated for every location of its weather file; a study runs at "
                  "one location (choose one in the desktop program)");
  if (!SheetKindExists(sheet, s.SheetKind[sheet]))
    return Refuse(project + " has no " + SheetName(sheet) + " sheet");
  PrepareCurrentSheets(s);
  const SheetModel model(s, sheet);
  if (const std::string problem = StudyRowProblem(model, row); !problem.empty())
    return Refuse(problem);
  const ParametricRequest request{StudiedRowOf(model, row), first, last, points};
  for (const auto& [name, value] : {std::pair{"--first", first}, std::pair{"--last", last}})
    if (const std::string problem = StudyBoundProblem(request.row, value, s.UnitSystem);
        !problem.empty())
      return Refuse(std::string(name) + ": " + problem);
  if (!(first < last)) return Refuse("the first value must be below the last");
  if (!StudyPointsAllowed(points))
    return Refuse("--points " + std::to_string(points) + ": " + StudyPointsProblem());

  BatchPrompts prompts;
  // Each point's results, for --json, as its run leaves them.
  std::vector<Json> pointResults;
  StudyProgress keep;
  if (json)
    keep = [&](int, int) {
      pointResults.push_back(CurrentLocationResults(s));
      return true;
    };
  const ParametricResult result = RunParametricStudy(s, request, prompts, keep);
  if (result.outcome != StudyOutcome::Completed) return kFailed;  // the run said why on stderr
  const std::string table = ParametricTableText(request, result);
  if (json) {
    Json doc = ResultsDocument("parametric", project, s);
    doc.Set("parameter", StudyParameter(s, sheet, s.SheetKind[sheet], row));
    // A study of the slope row runs each point at its own slope, held as stored.
    const auto slopeRow = CollectorSlopeRow(s.SheetKind[kSystemSheet], s.SheetKind[kCollectorSheet]);
    const bool slopeStudied = slopeRow && slopeRow->sheet == sheet && slopeRow->row == row;
    for (std::size_t i = 0; i < result.X.size() && i < pointResults.size(); ++i) {
      if (slopeStudied) pointResults[i].Set("slope", Real6ToDouble(DoubleToReal6(result.X[i])));
      AddStudyRun(doc, result.X[i], std::move(pointResults[i]));
    }
    WriteJson(doc, out);
  } else if (out.empty()) {
    std::cout << table;
    FlushStandardOutput();
  } else {
    ReplaceFile(out, {reinterpret_cast<const std::uint8_t*>(table.data()), table.size()});
  }
  if (!plotOut.empty()) {
    WritePlotImage(
        [&](PlotCanvas& measure) -> Plot& {
          return MakeNewPlot(s.Plots, 2, ParametricLines(result, request, {}), measure);
        },
        plotOut, kPlotScale);
  }
  return kOk;
}

}  // namespace solmon::cli
