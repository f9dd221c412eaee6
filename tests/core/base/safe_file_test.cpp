/*
 * Tests that a save replaces a file only when every step succeeds. SaveOps carries the create,
 * write, flush and rename steps; FullDisk and FailingStep override them to inject an error at one
 * step. The SaveFailure fixture then checks that WriteProject throws a FileSaveError naming the
 * path and the reason, that the old bytes and the Modified flag are unchanged, and that the folder
 * holds nothing but the project file. Further tests cover a missing folder, kept permissions, a
 * leftover from an earlier save, symbolic links, and a successful save clearing Modified.
 */
#include "core/base/safe_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/project_file.h"
#include "support/project_fixtures.h"

namespace solmon {
namespace {

using testing::FileBytes;
using testing::RecognisableProject;
using testing::TempDir;

// Writes part of the data, then reports a full disk.
class FullDisk : public SaveOps {
 public:
  // Half the data is written through the normal step before the failure, so partial bytes reach
  // the disk and the save still has to leave only the old file.
  int Write(std::FILE* f, const std::uint8_t* data, std::size_t size) override {
    SaveOps::Write(f, data, size / 2);
    return ENOSPC;
  }
};

class FailingStep : public SaveOps {
 public:
  // step chooses the call that fails: 0 is create, 1 is flush and 2 is rename. err is the errno
  // returned at that step; every other step runs normally.
  explicit FailingStep(int step, int err) : step_(step), err_(err) {}
  int Create(const std::string& p, std::FILE*& f) override {
    return step_ == 0 ? err_ : SaveOps::Create(p, f);
  }
  int Flush(std::FILE* f) override { return step_ == 1 ? err_ : SaveOps::Flush(f); }
  int Rename(const std::string& a, const std::string& b) override {
    return step_ == 2 ? err_ : SaveOps::Rename(a, b);
  }

 private:
  int step_, err_;
};

class SaveFailure : public ::testing::Test {
 protected:
  // Saves a first project to create the old file and keeps its bytes. It then prepares a different
  // state marked modified, to be saved over it.
  void SetUp() override {
    path = dir.File("project.SMN");
    ProjectState first = RecognisableProject();
    WriteProject(first, path);
    previous = FileBytes(path);
    s = RecognisableProject();
    // UnitSystem differs from the saved project, so a save that wrongly went through would change
    // the bytes compared afterwards.
    s.UnitSystem = 0;
    s.Modified = true;
  }
  // The save fails with a message holding `reason`, the old file is intact,
  // no temporary is left behind and the project is still modified.
  void ExpectFailure(SaveOps& ops, const std::string& reason) {
    try {
      WriteProject(s, path, ops);
      // Reached only if WriteProject returned instead of throwing.
      FAIL() << "save succeeded";
    } catch (const FileSaveError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(path), std::string::npos) << m;
      EXPECT_NE(m.find(reason), std::string::npos) << m;
    }
    EXPECT_EQ(FileBytes(path), previous);
    EXPECT_TRUE(s.Modified);
    int files = 0;
    // Every entry in the folder is counted. The project file must be the only one, so a failed
    // save has to remove whatever it created.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
  }
  TempDir dir;
  std::string path;
  std::vector<std::uint8_t> previous;
  ProjectState s;
};

TEST_F(SaveFailure, FullDisk) {
  FullDisk ops;
  ExpectFailure(ops, "the disk is full");
}

TEST_F(SaveFailure, ReadOnlyFolder) {
  FailingStep ops(0, EACCES);
  ExpectFailure(ops, "read-only");
}

TEST_F(SaveFailure, FlushAndRename) {
  FailingStep flush(1, EIO);
  // For errors without their own wording, the message carries the system's text for the errno.
  ExpectFailure(flush, std::strerror(EIO));
  FailingStep rename(2, EXDEV);
  ExpectFailure(rename, std::strerror(EXDEV));
}

TEST_F(SaveFailure, ReadOnlyFile) {
  // Only the file is read-only; its folder stays writable. The save must still refuse, with a
  // message about the file.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  SaveOps ops;
  ExpectFailure(ops, "the file is read-only");
}

TEST_F(SaveFailure, RealReadOnlyFolder) {
  namespace fs = std::filesystem;
  // Removing write permission from the folder only blocks users whom the system holds to
  // permissions; the superuser can still create files there.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // If the probe file can be created, permissions are not enforced. The probe is removed and the
  // test is skipped.
  if (std::FILE* probe = std::fopen(dir.File("probe").c_str(), "wb")) {
    std::fclose(probe);
    fs::remove(dir.File("probe"));
    GTEST_SKIP() << "permissions are not enforced for this user";
  }
  SaveOps ops;
  ExpectFailure(ops, "read-only");
}

TEST(SafeFile, NoSuchFolder) {
  TempDir dir;
  const std::string path = dir.File("missing/p.SMN");
  try {
    // The folder in the path does not exist, so the save fails and the message names that reason.
    ReplaceFile(path, std::vector<std::uint8_t>{1, 2, 3});
    FAIL();
  } catch (const FileSaveError& e) {
    EXPECT_NE(std::string(e.what()).find("there is no such folder"), std::string::npos);
  }
}

TEST(SafeFile, ReplacesTheFileAndKeepsItsPermissions) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string path = dir.File("p.SMN");
  ReplaceFile(path, std::vector<std::uint8_t>{1, 2, 3});
  // Group read is set so the check below can tell that the replacement kept this exact mode rather
  // than getting a default one.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A leftover of a crashed save is neither reused nor a hindrance.
  testing::WriteBytes(path + ".saving~", {9});
  ReplaceFile(path, std::vector<std::uint8_t>{4, 5});
  EXPECT_EQ(FileBytes(path), (std::vector<std::uint8_t>{4, 5}));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The leftover still holds its single byte, so the save neither reused nor removed it.
  EXPECT_EQ(FileBytes(path + ".saving~"), (std::vector<std::uint8_t>{9}));
}

// A save through a symbolic link replaces the file it leads to, in that
// file's folder, and keeps the link; a link to nothing is an error that
// creates nothing.
TEST(SafeFile, SavesThroughASymbolicLink) {
  namespace fs = std::filesystem;
  TempDir dir;
  fs::create_directory(dir.Path() / "real");
  const std::string target = dir.File("real/p.SMN");
  ReplaceFile(target, std::vector<std::uint8_t>{1, 2, 3});
  const std::string link = dir.File("link.SMN");
  // A relative link target resolves against the link's own folder. chain leads to link.SMN, which
  // leads to real/p.SMN: two links in a row.
  fs::create_symlink("real/p.SMN", link);
  const std::string chain = dir.File("chain.SMN");
  fs::create_symlink("link.SMN", chain);
  // The save has to follow both links to reach the real file.
  ReplaceFile(chain, std::vector<std::uint8_t>{4, 5});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(chain));
  EXPECT_EQ(FileBytes(target), (std::vector<std::uint8_t>{4, 5}));
  // The real folder holds a single entry: no temporary is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "real"), fs::directory_iterator()), 1);

  const std::string dangling = dir.File("dangling.SMN");
  fs::create_symlink("real/none.SMN", dangling);
  try {
    ReplaceFile(dangling, std::vector<std::uint8_t>{6});
    FAIL() << "saved through a dangling link";
  } catch (const FileSaveError& e) {
    EXPECT_NE(std::string(e.what()).find("is a symbolic link to \"real/none.SMN\", which does not exist"),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(fs::is_symlink(dangling));
  // The failed save did not create the file the link points to.
  EXPECT_FALSE(fs::exists(dir.File("real/none.SMN")));
}

TEST(SafeFile, SaveClearsModified) {
  TempDir dir;
  ProjectState s = RecognisableProject();
  s.Modified = true;
  WriteProject(s, dir.File("p.SMN"));
  // A successful save clears the flag, and the file holds exactly ProjectImage of the saved state.
  EXPECT_FALSE(s.Modified);
  EXPECT_EQ(FileBytes(dir.File("p.SMN")), ProjectImage(s));
}

}  // namespace
}  // namespace solmon
