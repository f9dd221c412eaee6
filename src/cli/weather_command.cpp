// solmon-cli weather list|show|from-csv|import-epw|import-tmy3|tmy3-library|find

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/weather_commands.h"
#include "core/base/visible_text.h"
#include "core/model/units.h"
#include "core/weather/location_list.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

// Options may appear anywhere among the arguments; each subcommand handler takes out its own
// before checking the files and numbers that remain.
const char* const kWeatherUsage =
    "usage: solmon-cli weather list [FILE.WEA] [--weather-dir DIR]\n"
    "       solmon-cli weather show FILE.WEA N [--si] [--weather-dir DIR]\n"
    "       solmon-cli weather from-csv CSV --out FILE.WEA [--country A,B] [--not-country A,B]\n"
    "       solmon-cli weather import-epw FILE.epw... --out FILE.WEA [--append]\n"
    "       solmon-cli weather import-tmy3 FILE... --out FILE.WEA [--append]\n"
    "       solmon-cli weather tmy3-library FILE... --out TABLE.csv\n"
    "       solmon-cli weather find [--name TEXT] [--near LAT,LON] [--count N] [--weather-dir DIR] [--json]\n"
    "find: the locations whose name holds every word of TEXT, and/or nearest first to a point (degrees,\n"
    "north and east positive), in every weather file; N lines (default 10); exit 1 when none matches.\n"
    "A bare FILE.WEA is looked up in your weather folder, then among the shipped files (only\n"
    "in DIR with --weather-dir); give a path such as ./FILE.WEA for any other file.\n";

namespace {

// A bare name lies in the weather folders; anything with a directory part is
// a path of its own.
std::string ResolveWeatherFile(const std::string& name, const WeatherDirs& dirs) {
  // Any slash makes the argument a path used as given, which is how ./FILE.WEA bypasses the
  // weather folders.
  if (name.find('/') != std::string::npos) return name;
  // A name no project can refer to is still shown when it is there.
  if (!WeatherFileNameProblem(name).empty()) return dirs.user + name;
  return FindWeatherFile(dirs.List(), name);
}

// Only a positive count of trailing bytes produces a note. It goes to stderr and the listing still
// succeeds.
void WarnAboutTrailingBytes(const std::string& path, const WeatherFileLayout& layout) {
  if (layout.trailingBytes > 0)
    std::cerr << "solmon-cli: " << VisibleText(TrailingBytesNote(path, layout.trailingBytes)) << "\n";
}

// When shipped is empty, the user folder must already be a directory. The error_code overload
// reports a failure as false instead of throwing, so an unreadable path gets the same error.
int ListWeatherFolders(const WeatherDirs& dirs) {
  const std::vector<std::string> folders = dirs.List();
  // The user's folder need not exist yet; a folder named on the command line must.
  std::error_code ec;
  if (dirs.shipped.empty() && !std::filesystem::is_directory(dirs.user, ec))
    throw WeatherFileError("cannot list the weather directory \"" + dirs.user + "\": it is no folder");
  const std::vector<std::string> names = ListWeatherFiles(folders);
  if (names.empty())
    std::cerr << "solmon-cli: no weather files (*.WEA) in \"" << VisibleText(folders.back()) << "\"\n";
  for (const std::string& name : names) {
    // Each name is resolved again through FindWeatherFile, so the layout and the folder note
    // describe the copy that lookup picks.
    const std::string path = FindWeatherFile(folders, name);
    const WeatherFileLayout layout = InspectWeatherFile(path);
    std::printf("%-15s %5d locations", VisibleText(name).c_str(), layout.locations);
    // The user's own files (or changed copies of shipped ones) say where they are.
    if (folders.size() > 1 && path == folders.front() + name) std::printf("  (%s)", VisibleText(folders.front()).c_str());
    std::printf("\n");
    WarnAboutTrailingBytes(path, layout);
  }
  return kOk;
}

int ListCommand(Args args) {
  const WeatherDirs dirs = TakeWeatherDirs(args);
  RejectUnknownOptions(args);
  if (args.empty()) return ListWeatherFolders(dirs);
  if (args.size() != 1) throw UsageError("weather list takes one weather file");
  const std::string path = ResolveWeatherFile(args[0], dirs);
  const WeatherFileLayout layout = InspectWeatherFile(path);
  PrintLocationList(path, layout.locations);
  WarnAboutTrailingBytes(path, layout);
  return kOk;
}

// Values print in English units unless --si is given. The location number must parse as a whole
// number, but its range is left to LoadLocationFrom.
int ShowCommand(Args args) {
  const WeatherDirs dirs = TakeWeatherDirs(args);
  const bool si = TakeFlag(args, "--si");
  RejectUnknownOptions(args);
  if (args.size() != 2) throw UsageError("weather show takes a weather file and a location number");
  const auto n = ParseInteger(args[1]);
  if (!n) throw UsageError("the location number \"" + args[1] + "\" is not a whole number");
  ProjectState s;
  s.UnitSystem = si ? kSI : kEnglish;
  const std::string path = ResolveWeatherFile(args[0], dirs);
  LoadLocationFrom(s, path, *n);
  PrintLocation(s, path, *n);
  return kOk;
}

}  // namespace

// An absent or unknown first argument throws before any handler runs. A known one runs with a copy
// of the remaining arguments, the subcommand removed, so each handler sees only its own options
// and files.
int WeatherCommand(Args args) {
  const std::map<std::string, int (*)(Args)> subcommands = {
      {"list", ListCommand},
      {"show", ShowCommand},
      {"from-csv", WeatherFromCsvCommand},
      {"import-epw", WeatherImportEpwCommand},
      {"import-tmy3", WeatherImportTmy3Command},
      {"tmy3-library", WeatherTmy3LibraryCommand},
      {"find", WeatherFindCommand},
  };
  const auto it = args.empty() ? subcommands.end() : subcommands.find(args[0]);
  if (it == subcommands.end()) throw UsageError(args.empty() ? "no subcommand" : "no subcommand " + args[0]);
  return it->second(Args(args.begin() + 1, args.end()));
}

}  // namespace solmon::cli
