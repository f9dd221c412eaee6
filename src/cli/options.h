#pragma once
// Option parsing shared by the solmon-cli commands.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "core/model/project_state.h"

namespace solmon::cli {

// A command line that does not fit the command; main reports it with the
// usage exit code.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Removes "NAME VALUE" from args and returns VALUE; nothing when NAME is
// absent. Throws UsageError when VALUE is missing or NAME is given twice.
std::optional<std::string> TakeOption(Args& args, const std::string& name);

// Removes the flag NAME from args; true when it was there.
bool TakeFlag(Args& args, const std::string& name);

// Throws UsageError for an argument left over that starts with "--".
void RejectUnknownOptions(const Args& args);

// The one argument left after the options: the project file. Throws
// UsageError for an unknown option, no project or more than one.
std::string TakeProjectName(Args& args);

// A whole decimal number, or nothing.
std::optional<int> ParseInteger(const std::string& text);

// The directory of the solmon-cli executable, with a trailing "/".
std::string ProgramDirectory();

// The folder of the shipped data (the defaults project, the shipped weather
// files): the installation's data folder, or the program's directory in a
// build tree (ShippedDataDir).
std::string ShippedDirectory();

// The folders weather files are looked for in, in order: `user` first (the
// folder of --weather-dir, or by default the user's weather folder), then
// `shipped` (none with --weather-dir). Both end with a "/".
struct WeatherDirs {
  std::string user;
  std::string shipped;
  std::vector<std::string> List() const;
  // Where a project opened with these folders looks for its weather file.
  void ApplyTo(ProjectState& s) const;
};

// Removes "--weather-dir DIR" from args and returns the folders it names.
WeatherDirs TakeWeatherDirs(Args& args);

// Removes "--weather-dir DIR" from args; returns DIR (with a trailing "/"),
// or `fallback` when the option is absent.
std::string TakeWeatherDir(Args& args, const std::string& fallback);

}  // namespace solmon::cli
