// solmon-cli: the batch front end of Solmon.

#include <exception>
#include <iostream>
#include <map>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/base/visible_text.h"

namespace {

// Printed whole when no command or an unknown one is given; a UsageError prints only that
// command's own usage.
const char* kUsageText =
    "usage: solmon-cli COMMAND [ARGS]\n"
    "commands:\n"
    "  catalogue [SHEET KIND]   the parameter tables: a summary, or the rows of one sheet kind\n"
    "  project info FILE        what a project file holds\n"
    "  project save IN OUT      read a project and write it again in the current version\n"
    "  project units IN OUT --to si|english\n"
    "                           a project converted to other units, as the unit switch converts it\n"
    "  project from-ini INI OUT [--weather-dir DIR]\n"
    "                           a project from its readable source (the defaults project)\n"
    "  run PROJECT [OPTIONS]    calculate a project: one line of results per location\n"
    "                           (--json: every result as JSON)\n"
    "  report PROJECT [--weather-dir DIR] [--cr | --json]\n"
    "                           calculate a project and print its reports as copied text\n"
    "  weather list|show|from-csv|import-epw|find ...   weather files and their locations\n"
    "  plot PROJECT [--plot N] --out FILE.svg|FILE.png [--scale K]\n"
    "                           draw a stored plot as an image\n"
    "  parametric PROJECT --sheet W --row R --first A --last B [--points N] ...\n"
    "                           vary one parameter: the solar fraction and savings at each value\n"

    "  print PROJECT --pdf OUT.pdf [--items LIST] [--paper Letter|A4] [--weather-dir DIR]\n"
    "                           calculate a project and print it into a PDF file\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace solmon::cli;
  struct Command {
    int (*run)(Args);
    const char* usage;
  };
  // Looked up by the exact, case-sensitive first argument.
  const std::map<std::string, Command> commands = {
      {"catalogue", {CatalogueCommand, kCatalogueUsage}},
      {"project", {ProjectCommand, kProjectUsage}},
      {"run", {RunCommand, kRunUsage}},
      {"report", {ReportCommand, kReportUsage}},
      {"weather", {WeatherCommand, kWeatherUsage}},
      {"plot", {PlotCommand, kPlotUsage}},
      {"parametric", {ParametricCommand, kParametricUsage}},
      {"print", {PrintCommand, kPrintUsage}},
  };
  // No command at all gives the usage exit code, not a failure.
  if (argc < 2) {
    std::cerr << kUsageText;
    return kUsage;
  }
  const auto it = commands.find(argv[1]);
  if (it == commands.end()) {
    std::cerr << "solmon-cli: unknown command '" << argv[1] << "'\n" << kUsageText;
    return kUsage;
  }
  try {
    // argv + 2 skips the program name and the command word, so each command sees only its own
    // arguments.
    return it->second.run(Args(argv + 2, argv + argc));
  } catch (const UsageError& e) {
    // The message is passed through VisibleText and followed by the usage text of the command that
    // threw.
    std::cerr << "solmon-cli " << it->first << ": " << solmon::VisibleText(e.what()) << "\n"
              << it->second.usage;
    return kUsage;
  } catch (const std::exception& e) {
    // Messages quote names and fields read from files.
    std::cerr << "solmon-cli: " << solmon::VisibleText(e.what()) << "\n";
    // UsageError derives from std::runtime_error, so it must be caught first; any other exception
    // ends with kFailed and no usage text.
    return kFailed;
  }
}
