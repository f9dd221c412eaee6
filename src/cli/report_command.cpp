// solmon-cli report PROJECT.SMN [--weather-dir DIR] [--cr]
//
// Calculates a single-location project as `run` does and prints the thermal
// report and, with economics on, the economic report as the clipboard
// receives them: tab-ended cells, lines ended by a carriage return (turned
// into line feeds unless --cr is given).

#include <algorithm>
#include <iostream>

#include "cli/batch_run.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/model/project_rules.h"
#include "core/report/economic_report.h"
#include "core/report/thermal_report.h"

namespace solmon::cli {

const char* const kReportUsage = "usage: solmon-cli report PROJECT.SMN [--weather-dir DIR] [--cr]\n";

namespace {

std::string ReportText(const ReportRenderer& render) {
  ReportOutput out;
  return ReportClipboardText(out, render).value_or("");
}

}  // namespace

int ReportCommand(Args args) {
  const std::string weatherDir = TakeWeatherDir(args);
  const bool keepCarriageReturns = TakeFlag(args, "--cr");
  const std::string project = TakeProjectName(args);
  ProjectState s;
  OpenProject(s, project, weatherDir);
  if (IsAllLocations(s.LocationIndex)) {
    std::cerr << "solmon-cli report: " << project
              << " is calculated for every location of its weather file; the reports show a "
                 "single location (use solmon-cli run)\n";
    return kFailed;
  }
  BatchPrompts prompts;
  if (RunCalculation(s, RunRequest{}, prompts) != RunOutcome::Completed) return kFailed;  // said on stderr
  std::string text = ReportText([&](ReportOutput& o) { DisplayThermal(s, o); });
  if (EconomicsOn(s)) text += ReportText([&](ReportOutput& o) { DisplayEcon(s, o); });
  if (!keepCarriageReturns) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    text += '\n';
  }
  std::cout << text;
  FlushStandardOutput();
  return kOk;
}

}  // namespace solmon::cli
