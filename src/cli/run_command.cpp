// solmon-cli run PROJECT.SMN [--weather-dir DIR] [--all-locations] [--monthly]
//                            [--slope-offset DEG] [--out FILE] [--json]
//
// Runs a project as the desktop program does right after opening it:
// Calculate on the sheets of the current kinds. The result is the
// multi-location file layout: a header line and one line per location; or,
// with --json, the results document of json_results.h.

#include <iostream>
#include <optional>

#include "cli/batch_run.h"
#include "cli/commands.h"
#include "cli/json_results.h"
#include "cli/options.h"
#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/report/multi_location_file.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

const char* const kRunUsage =
    "usage: solmon-cli run PROJECT.SMN [--weather-dir DIR] [--all-locations] [--monthly]\n"
    "                      [--slope-offset DEG] [--out FILE] [--json]\n";

namespace {

std::optional<double> TakeSlopeOffset(Args& args) {
  const auto text = TakeOption(args, "--slope-offset");
  if (!text) return std::nullopt;
  const ParsedNumber n = ParseNumber(*text);
  if (!n.ok()) throw UsageError("--slope-offset needs a number of degrees");
  return n.value;
}

}  // namespace

int RunCommand(Args args) {
  const WeatherDirs weatherDirs = TakeWeatherDirs(args);
  const bool allLocations = TakeFlag(args, "--all-locations");
  const bool monthly = TakeFlag(args, "--monthly");
  const std::optional<double> slopeOffset = TakeSlopeOffset(args);
  const std::string out = TakeOption(args, "--out").value_or("");
  const bool json = TakeFlag(args, "--json");
  const std::string project = TakeProjectName(args);
  if (json && monthly) throw UsageError("--json writes every month and the year; leave out --monthly");

  ProjectState s;
  OpenProject(s, project, weatherDirs);
  const bool all = allLocations || IsAllLocations(s.LocationIndex);
  if (slopeOffset && !all)
    throw UsageError(
        "--slope-offset sets the slope of every location of a run over all locations; add "
        "--all-locations");
  if (all) {
    if (!IsAllLocations(s.LocationIndex)) s.LocationIndex = -1;
    CountLocations(WeatherFilePath(s));  // an unreadable weather file fails before anything is written
  }
  RunRequest request;
  request.FixedSlope = !slopeOffset;
  request.Slope = slopeOffset.value_or(0);
  BatchPrompts prompts;
  if (json) {
    Json document = ResultsDocument("run", project, s);
    document.Set("locations", Json::Array());
    JsonResultsSink sink(s, document);
    request.Sink = &sink;
    if (RunCalculation(s, request, prompts) != RunOutcome::Completed) return kFailed;
    WriteJson(document, out);
    return kOk;
  }
  std::optional<MultiLocationFile> file;
  if (out.empty())
    file.emplace(std::cout, monthly);
  else
    file.emplace(out, monthly);
  request.Sink = &*file;
  const RunOutcome outcome = RunCalculation(s, request, prompts);
  file->Finish();
  FlushStandardOutput();
  return outcome == RunOutcome::Completed ? kOk : kFailed;
}

}  // namespace solmon::cli
