/*
 * Helpers that each command uses to take its options out of the argument list in place. Each Take
 * call removes what it consumes, so once the options are taken, TakeProjectName can treat what is
 * left as the project file and refuse any leftover "--" word. The file also finds the program's
 * folder and the folders weather files are looked for in.
 */
#include "cli/options.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/install_paths.h"

namespace solmon::cli {

std::optional<std::string> TakeOption(Args& args, const std::string& name) {
  // The word after NAME is taken as its value even if it starts with "--": "--out --json" gives
  // "--json".
  const auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return std::nullopt;
  if (it + 1 == args.end()) throw UsageError(name + " needs a value");
  std::string value = *(it + 1);
  args.erase(it, it + 2);
  // Searched after the erase, so a second copy of NAME is what is found.
  if (std::find(args.begin(), args.end(), name) != args.end())
    throw UsageError(name + " is given more than once");
  return value;
}

bool TakeFlag(Args& args, const std::string& name) {
  // Removes every copy, so a flag given twice counts once.
  const auto end = std::remove(args.begin(), args.end(), name);
  const bool found = end != args.end();
  args.erase(end, args.end());
  return found;
}

void RejectUnknownOptions(const Args& args) {
  for (const std::string& a : args)
    if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
}

std::string TakeProjectName(Args& args) {
  RejectUnknownOptions(args);
  if (args.empty()) throw UsageError("no project named");
  if (args.size() > 1) throw UsageError("more than one project named ('" + args[1] + "')");
  return args.front();
}

std::optional<int> ParseInteger(const std::string& text) {
  try {
    std::size_t used = 0;
    // stoi skips leading spaces and throws when the text is out of range; "12abc" stops after 2
    // characters, so it is rejected.
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string ProgramDirectory() {
  std::error_code ec;
  // On failure to read the link, the current directory is used instead.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return WithTrailingSeparator(exe.parent_path().string());
  return WithTrailingSeparator(std::filesystem::current_path(ec).string());
}

std::string ShippedDirectory() { return ShippedDataDir(ProgramDirectory()); }

std::vector<std::string> WeatherDirs::List() const {
  std::vector<std::string> dirs = {user};
  // The shipped folder is skipped when empty or the same as the user's, so no folder is searched
  // twice.
  if (!shipped.empty() && shipped != user) dirs.push_back(shipped);
  return dirs;
}

void WeatherDirs::ApplyTo(ProjectState& s) const {
  s.ProgramDir = user;
  s.ShippedWeatherDir = shipped;
}

WeatherDirs TakeWeatherDirs(Args& args) {
  // With --weather-dir, `shipped` is left empty, so List gives that one folder.
  if (const auto dir = TakeOption(args, "--weather-dir")) return {WithTrailingSeparator(*dir), ""};
  return {UserWeatherDir(), ShippedDirectory()};
}

std::string TakeWeatherDir(Args& args, const std::string& fallback) {
  const auto dir = TakeOption(args, "--weather-dir");
  return dir ? WithTrailingSeparator(*dir) : fallback;
}

}  // namespace solmon::cli
