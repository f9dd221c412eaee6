#pragma once
// Where Solmon's files live. What the program ships (the defaults project,
// the weather files, the help and the manual) lies beside the executable in a
// build tree and in the data folder of an installation, found relative to the
// executable so that an installed tree can be moved. What Solmon writes (the
// recent-file list, the user's defaults project and weather files) goes to
// the user's folders, never next to the program: an installed bin/ is not
// writable.

#include <string>

namespace solmon {

inline constexpr const char* kDefaultsFileName = "Defaults.SMN";
inline constexpr const char* kRecentListFileName = "SOLMON.FNL";
// The folder name under the user's data and config folders.
inline constexpr const char* kUserFolderName = "Solmon";

// The folder holding the shipped data for an executable in `exeDir`, with a
// trailing "/": $SOLMON_DATA_DIR when set; else the installation's data
// folder relative to the executable (bin/../share/solmon) when it holds the
// defaults project; else `exeDir` itself when it does (a build tree); else
// the data folder of the configured install prefix when it does; else
// `exeDir`.
std::string ShippedDataDir(const std::string& exeDir);

// The user's folders, with a trailing "/", after the XDG rules Qt follows:
// $XDG_DATA_HOME (when absolute) or ~/.local/share, and $XDG_CONFIG_HOME or
// ~/.config, each followed by "Solmon/". They need not exist yet.
std::string UserDataDir();
std::string UserConfigDir();
// Weather files the user makes or changes: UserDataDir() + "weather/".
std::string UserWeatherDir();

// Makes `dir` and its parents; throws FileAccessError when that fails.
void MakeFolder(const std::string& dir);

// `dir` with a trailing "/" (an empty `dir` stays empty).
std::string WithTrailingSeparator(std::string dir);

}  // namespace solmon
