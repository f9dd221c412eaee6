// solmon-cli report PROJECT.SMN [--weather-dir DIR] [--cr | --json]
//
// Calculates a single-location project as `run` does and prints the thermal
// report and, with economics on, the economic report as the clipboard
// receives them: tab-ended cells, lines ended by a carriage return (turned
// into line feeds unless --cr is given); with --json, the results document of
// json_results.h instead.

#include <algorithm>
#include <iostream>

#include "cli/batch_run.h"
#include "cli/commands.h"
#include "cli/json_results.h"
#include "cli/options.h"
#include "core/base/single_byte_text.h"
#include "core/model/project_rules.h"
#include "core/report/economic_report.h"
#include "core/report/thermal_report.h"

namespace solmon::cli {

const char* const kReportUsage = "usage: solmon-cli report PROJECT.SMN [--weather-dir DIR] [--cr | --json]\n";

namespace {

std::string ReportText(const ReportRenderer& render) {
  ReportOutput out;
  return ReportClipboardText(out, render).value_or("");
}

}  // namespace

int ReportCommand(Args args) {
  const WeatherDirs weatherDirs = TakeWeatherDirs(args);
  const bool keepCarriageReturns = TakeFlag(args, "--cr");
  const bool json = TakeFlag(args, "--json");
  const std::string project = TakeProjectName(args);
  if (json && keepCarriageReturns) throw UsageError("--cr is for the report text; leave it out with --json");
  ProjectState s;
  OpenProject(s, project, weatherDirs);
  if (IsAllLocations(s.LocationIndex)) {
    std::cerr << "solmon-cli report: " << project
              << " is calculated for every location of its weather file; the reports show a "
                 "single location (use solmon-cli run)\n";
    return kFailed;
  }
  BatchPrompts prompts;
  if (RunCalculation(s, RunRequest{}, prompts) != RunOutcome::Completed) return kFailed;  // said on stderr
  if (json) {
    Json document = ResultsDocument("report", project, s);
    document.Set("locations", Json::Array().Push(CurrentLocationResults(s)));
    WriteJson(document, "");
    return kOk;
  }
  std::string text = ReportText([&](ReportOutput& o) { DisplayThermal(s, o); });
  if (EconomicsOn(s)) text += ReportText([&](ReportOutput& o) { DisplayEcon(s, o); });
  if (!keepCarriageReturns) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    text += '\n';
  }
  // The reports' texts are single-byte, as the clipboard of the desktop
  // program receives them; a terminal or a script reads UTF-8.
  std::cout << SingleByteToUtf8(text);
  FlushStandardOutput();
  return kOk;
}

}  // namespace solmon::cli
