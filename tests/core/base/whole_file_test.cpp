#include "core/base/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace solmon {
namespace {

using testing::TempDir;

std::string ReadError(const std::string& path, std::uintmax_t maxBytes) {
  try {
    ReadWholeFile(path, maxBytes, "test file");
  } catch (const FileAccessError& e) {
    return e.what();
  }
  return "read";
}

TEST(WholeFile, ReadsARegularFileUpToItsLimit) {
  TempDir dir;
  const std::string path = dir.File("ten");
  testing::WriteBytes(path, std::vector<std::uint8_t>(10, 7));
  EXPECT_EQ(ReadWholeFile(path, 10, "test file"), std::vector<std::uint8_t>(10, 7));
  EXPECT_EQ(ReadWholeTextFile(path, 10, "test file"), std::string(10, '\7'));
  EXPECT_EQ(RegularFileSize(path, 10, "test file"), 10u);
  EXPECT_EQ(ReadError(path, 9), "cannot read \"" + path + "\": it is larger than 9 bytes, more than any test file holds");
  testing::WriteBytes(path, {});
  EXPECT_TRUE(ReadWholeFile(path, 0, "test file").empty());
}

// What no real input is: a device that never ends, a pipe without a writer,
// a folder, a file of gigabytes. Each is refused at once, before any byte is
// read (the pipe would otherwise wait for ever).
TEST(WholeFile, RefusesWhatIsNoRegularFileOrTooLarge) {
  TempDir dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = dir.File("huge");
  testing::WriteBytes(huge, {});
  std::filesystem::resize_file(huge, 5 * kMegabyte * 1024);  // sparse: nothing is written
  struct Case {
    std::string path, reason;
  };
  for (const Case& c : {Case{"/dev/zero", "it is not a regular file (a device or a pipe)"},
                        Case{fifo, "it is not a regular file (a device or a pipe)"},
                        Case{dir.Path().string(), "it is a folder"},
                        Case{dir.File("none"), "there is no such file or folder"},
                        Case{huge, "it is larger than 1 MB, more than any test file holds"}}) {
    EXPECT_EQ(ReadError(c.path, kMegabyte), "cannot read \"" + c.path + "\": " + c.reason);
    EXPECT_THROW(RegularFileSize(c.path, kMegabyte, "test file"), FileAccessError) << c.path;
  }
}

}  // namespace
}  // namespace solmon
