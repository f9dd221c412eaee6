#pragma once
// The subcommands of solmon-cli. Each returns the process exit code; a
// command line that does not fit the command throws UsageError (options.h),
// which main reports with the command's usage text and exit code 2.

#include <string>
#include <vector>

namespace solmon::cli {

using Args = std::vector<std::string>;

int CatalogueCommand(Args args);
int ProjectCommand(Args args);
int RunCommand(Args args);
int ReportCommand(Args args);
int WeatherCommand(Args args);
int PlotCommand(Args args);
int ParametricCommand(Args args);
int PrintCommand(Args args);

// The usage text of each command.
extern const char* const kCatalogueUsage;
extern const char* const kProjectUsage;
extern const char* const kRunUsage;
extern const char* const kReportUsage;
extern const char* const kWeatherUsage;
extern const char* const kPlotUsage;
extern const char* const kParametricUsage;
extern const char* const kPrintUsage;

// Exit codes.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

}  // namespace solmon::cli
