/*
 * Works out where shipped data and user files live. ShippedDataDir tries an environment override,
 * then candidate folders that hold the defaults project, and normalizes the first hit; the user
 * folders come from the XDG variables with a fallback under HOME, and MakeFolder creates them when
 * needed. Every folder returned ends in "/", except that an empty `dir` passed to
 * WithTrailingSeparator stays empty.
 */
#include "core/base/install_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/base/whole_file.h"

#ifndef SOLMON_DATA_FROM_BIN
// Relative to the executable's folder; a build can define both macros to override these defaults.
#define SOLMON_DATA_FROM_BIN "../share/solmon"
#endif
#ifndef SOLMON_INSTALL_DATA_DIR
#define SOLMON_INSTALL_DATA_DIR "/usr/local/share/solmon"
#endif

namespace solmon {

namespace {

namespace fs = std::filesystem;

bool HoldsDefaults(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / kDefaultsFileName, ec);
}

std::string Normal(const fs::path& dir) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(dir, ec);
  // When weakly_canonical fails, lexical normalization still turns "bin/../share/solmon" into
  // "share/solmon".
  if (ec) p = dir.lexically_normal();
  return WithTrailingSeparator(p.string());
}

std::string HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  // With neither HOME nor a passwd entry, every user folder ends up under /tmp.
  return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path (a
// relative one is ignored, as the XDG rules say), else HOME + `fallback`.
std::string XdgFolder(const char* variable, const char* fallback) {
  if (const char* v = std::getenv(variable); v && *v == '/') return WithTrailingSeparator(v);
  return WithTrailingSeparator(HomeDir() + fallback);
}

}  // namespace

std::string WithTrailingSeparator(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string ShippedDataDir(const std::string& exeDir) {
  if (const char* v = std::getenv("SOLMON_DATA_DIR"); v && *v) return WithTrailingSeparator(v);
  const fs::path exe(exeDir);
  // The order decides: the installed layout beside bin/ wins over the executable's own folder,
  // which wins over the configured prefix.
  for (const fs::path& candidate : {exe / SOLMON_DATA_FROM_BIN, exe, fs::path(SOLMON_INSTALL_DATA_DIR)})
    if (HoldsDefaults(candidate)) return Normal(candidate);
  // No candidate holds the defaults project: exeDir is returned without normalization.
  return WithTrailingSeparator(exeDir);
}

std::string UserDataDir() { return XdgFolder("XDG_DATA_HOME", "/.local/share") + kUserFolderName + "/"; }

std::string UserConfigDir() { return XdgFolder("XDG_CONFIG_HOME", "/.config") + kUserFolderName + "/"; }

std::string UserWeatherDir() { return UserDataDir() + "weather/"; }

void MakeFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // An existing folder is no error for create_directories; the second test throws whenever the
  // path still is not a folder afterwards.
  if (ec || !fs::is_directory(dir))
    throw FileAccessError("the folder " + dir + " cannot be made" + (ec ? ": " + ec.message() : ""));
}

}  // namespace solmon
