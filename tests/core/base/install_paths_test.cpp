/*
 * Checks where the program looks for its shipped data and the user's folders, and that MakeFolder
 * reports failure. ScopedEnv sets or clears one environment variable for a test and restores it in
 * its destructor, so each test sees a known SOLMON_DATA_DIR, HOME or XDG setting. Touch creates a
 * one-byte file, with its folders, where ShippedDataDir looks for the defaults file.
 */
#include "core/base/install_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/base/whole_file.h"
#include "support/temp_dir.h"

namespace solmon {
namespace {

using testing::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is saved before anything changes. A null value unsets the variable, so a test
  // can check the behaviour when it is missing.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Puts the saved value back, or unsets the variable if it had none, so later tests in the same
  // process see the environment as it was.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name passed in must outlive the object; the string literals
  // used here do.
  const char* name_;
  std::optional<std::string> old_;
};

void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  testing::WriteBytes(file.string(), {1});
}

TEST(InstallPaths, ShippedDataIsFoundBesideTheProgramOrInTheInstalledDataFolder) {
  // Cleared first, because a set SOLMON_DATA_DIR would override every case below.
  const ScopedEnv noOverride("SOLMON_DATA_DIR", nullptr);
  TempDir tree;
  const std::string bin = tree.File("bin");
  std::filesystem::create_directories(bin);
  // Neither: the program's folder, as before.
  EXPECT_EQ(ShippedDataDir(bin), bin + "/");
  // A build tree: the data beside the program.
  Touch(tree.Path() / "bin" / kDefaultsFileName);
  EXPECT_EQ(ShippedDataDir(bin), bin + "/");
  // An installation, wherever it was moved: bin/../share/solmon wins.
  Touch(tree.Path() / "share" / "solmon" / kDefaultsFileName);
  // With both files present, the installed folder wins over the copy beside the program.
  EXPECT_EQ(ShippedDataDir(bin), tree.File("share/solmon/"));
  // A trailing slash on the program folder gives the same result.
  EXPECT_EQ(ShippedDataDir(bin + "/"), tree.File("share/solmon/"));
  // Declared last, so it is destroyed first and clears the variable again before noOverride
  // restores the value from before the test.
  const ScopedEnv override("SOLMON_DATA_DIR", "/somewhere/else");
  EXPECT_EQ(ShippedDataDir(bin), "/somewhere/else/");
}

TEST(InstallPaths, TheUsersFoldersFollowTheXdgRules) {
  const ScopedEnv home("HOME", "/home/ann");
  {
    // With both XDG variables unset, every folder falls back under HOME.
    const ScopedEnv data("XDG_DATA_HOME", nullptr);
    const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(UserDataDir(), "/home/ann/.local/share/Solmon/");
    EXPECT_EQ(UserConfigDir(), "/home/ann/.config/Solmon/");
    EXPECT_EQ(UserWeatherDir(), "/home/ann/.local/share/Solmon/weather/");
  }
  const ScopedEnv data("XDG_DATA_HOME", "/data/ann");
  // The data path is absolute and is taken as given; the relative config path is ignored, so the
  // config folder falls back under HOME.
  const ScopedEnv config("XDG_CONFIG_HOME", "relative/is/ignored");
  EXPECT_EQ(UserDataDir(), "/data/ann/Solmon/");
  EXPECT_EQ(UserConfigDir(), "/home/ann/.config/Solmon/");
}

TEST(InstallPaths, MakeFolderMakesParentsAndSaysWhatFails) {
  TempDir dir;
  MakeFolder(dir.File("a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("a/b/c")));
  Touch(dir.Path() / "file");
  // Nothing can be made under a regular file, and MakeFolder throws FileAccessError instead of
  // returning quietly.
  EXPECT_THROW(MakeFolder(dir.File("file/sub")), FileAccessError);
}

}  // namespace
}  // namespace solmon
