/*
 * Checks the binary weather file, in which each location is a fixed 455-byte record, so the file's
 * size fixes its location count. The tests read, write, replace and append records by 1-based
 * number and compare the bytes directly. Name and path checks refuse anything but a bare short
 * file name. Damaged files must raise WeatherFileError with a telling message while the project
 * keeps the location it had, and size limits cap a file at kMaxWeatherLocations. ProjectIn builds
 * the project state LoadLocation needs, and SameLocation checks that nothing changed.
 */
#include "core/weather/weather_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "support/weather_fixtures.h"
#include "core/model/units.h"

namespace solmon {
namespace {

using testing::FileBytes;
using testing::MakeRecord;
using testing::TempDir;
using testing::WriteBytes;

// A 20-character name and a southern latitude are among the three.
std::vector<LocationRecord> ThreeLocations() {
  return {MakeRecord("PHOENIX AZ", 33.45), MakeRecord("CHICAGO IL", 41.77),
          MakeRecord("A TWENTY CHARACTER N", -33.95)};
}

// A project pointed at dir in English units with sheet kind 1; tests change the units or file name
// afterwards.
ProjectState ProjectIn(const TempDir& dir, const std::string& file) {
  ProjectState s;
  s.SheetKind[1] = 1;
  s.UnitSystem = kEnglish;
  s.ProgramDir = dir.Path().string() + "/";
  s.WeatherFileName = file;
  return s;
}

// Compares the derived DegDays, TSky, TSigma and TMean tables explicitly alongside the location,
// so a failed load that left any of them half-updated is caught.
bool SameLocation(const ProjectState& a, const ProjectState& b) {
  return a.Location == b.Location && a.Location.DegDays == b.Location.DegDays && a.Location.TSky == b.Location.TSky &&
         a.Location.TSigma == b.Location.TSigma && a.Location.TMean == b.Location.TMean;
}

TEST(WeatherFile, ThreeLocationsFillExactly1365Bytes) {
  TempDir dir;
  const std::string path = dir.File("THREE.WEA");
  WriteWeatherFile(path, ThreeLocations());
  // Three 455-byte records and nothing else: 3 × 455 = 1365.
  EXPECT_EQ(std::filesystem::file_size(path), 1365u);
  EXPECT_EQ(CountLocations(path), 3);
  // Location 3 starts at byte 910: its name length byte sits at 912.
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  EXPECT_EQ(bytes[912], 20);
  // The 20 name bytes follow the length byte directly, at 913 through 932.
  EXPECT_EQ(std::string(bytes.begin() + 913, bytes.begin() + 933), "A TWENTY CHARACTER N");
  EXPECT_EQ(ReadLocation(path, 3), ThreeLocations()[2]);
  EXPECT_EQ(ReadLocation(path, 3).Name(), "A TWENTY CHARACTER N");
  EXPECT_EQ(ReadWeatherFile(path), ThreeLocations());
}

TEST(WeatherFile, WriteLocationReplacesOrAppendsOnly) {
  TempDir dir;
  const std::string path = dir.File("THREE.WEA");
  WriteWeatherFile(path, ThreeLocations());
  const LocationRecord halifax = MakeRecord("HALIFAX NS", 44.65);
  // Number 2 replaces a record in place, and number 4 is one past the last, so it appends.
  WriteLocation(path, 2, halifax);
  WriteLocation(path, 4, halifax);
  EXPECT_EQ(CountLocations(path), 4);
  EXPECT_EQ(ReadLocation(path, 1), ThreeLocations()[0]);
  EXPECT_EQ(ReadLocation(path, 2), halifax);
  EXPECT_EQ(ReadLocation(path, 4), halifax);
  // Number 6 would leave a gap after 4, 0 is no location number, and a missing file is refused;
  // the count afterwards shows none of these changed the file.
  EXPECT_THROW(WriteLocation(path, 6, halifax), WeatherFileError);
  EXPECT_THROW(WriteLocation(path, 0, halifax), WeatherFileError);
  EXPECT_THROW(WriteLocation(dir.File("NONE.WEA"), 1, halifax), WeatherFileError);
  EXPECT_EQ(CountLocations(path), 4);
  // No temporary file is left behind by the writes or the refusals.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(WeatherFile, UninterpretedBytesAreCarriedUnchanged) {
  TempDir dir;
  // A fixed seed makes the random record repeatable, and only the name length is forced valid;
  // writing back the record read from it must reproduce every byte, including those the reader
  // does not interpret.
  std::vector<std::uint8_t> bytes(455);
  std::mt19937 random(7);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  bytes[2] = 10;  // a valid name length
  WriteBytes(dir.File("RAW.WEA"), bytes);
  const LocationRecord r = ReadLocation(dir.File("RAW.WEA"), 1);
  WriteWeatherFile(dir.File("COPY.WEA"), {r});
  EXPECT_EQ(FileBytes(dir.File("COPY.WEA")), bytes);
}

struct NameCase {
  const char* name;
  bool acceptable;
};

// Shows control characters as '?', so a failing case holding a newline or DEL stays readable in
// the test output.
void PrintTo(const NameCase& c, std::ostream* os) {
  for (const char ch : std::string(c.name)) *os << (ch < 0x20 || ch == 0x7f ? '?' : ch);
}

class WeatherFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(WeatherFileNames, OnlyBareShortNamesAreAccepted) {
  const NameCase c = GetParam();
  // An empty problem text means the name was accepted.
  EXPECT_EQ(WeatherFileNameProblem(c.name).empty(), c.acceptable) << c.name;
}

// FIFTEEN_CHARS.W has 15 characters and SIXTEEN_CHARS.WE has 16, marking the length limit; the
// other cases cover both separator kinds, parent and current folder names, a drive prefix, an
// absolute path and control characters, while a bare extension like .WEA is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeatherFileNames,
    ::testing::Values(NameCase{"US.WEA", true}, NameCase{"FIFTEEN_CHARS.W", true},
                      NameCase{"SIXTEEN_CHARS.WE", false}, NameCase{"", false},
                      NameCase{"../US.WEA", false}, NameCase{"..", false}, NameCase{".", false},
                      NameCase{".WEA", true}, NameCase{"US\xc2\x9b.WEA", false},
                      NameCase{"dir/US.WEA", false}, NameCase{"dir\\US.WEA", false},
                      NameCase{"C:US.WEA", false}, NameCase{"/etc/passwd", false},
                      NameCase{"US\n.WEA", false}, NameCase{"US\x7f.WEA", false}));

TEST(WeatherFile, PathCutsTheNameTo15BeforeChecking) {
  ProjectState s;
  s.ProgramDir = "/opt/solmon/";
  s.WeatherFileName = "EIGHTEEN_CHARS.WEA";
  // EIGHTEEN_CHARS.WEA keeps its first 15 characters, EIGHTEEN_CHARS., and that cut name is what
  // gets checked and appended.
  EXPECT_EQ(WeatherFilePath(s), "/opt/solmon/EIGHTEEN_CHARS.");
  // Without a trailing separator on ProgramDir, one is inserted.
  s.ProgramDir = "/opt/solmon";
  s.WeatherFileName = "US.WEA";
  EXPECT_EQ(WeatherFilePath(s), "/opt/solmon/US.WEA");
  s.WeatherFileName = "../../etc/x";
  // A path that climbs out of the folder is refused even though it is within 15 characters.
  EXPECT_THROW(WeatherFilePath(s), WeatherFileError);
}

// Damaged files: every failure is a WeatherFileError with a message, and the
// project keeps the location it had.
struct DamageCase {
  const char* label;
  // Builds the file contents for the case.
  std::vector<std::uint8_t> (*bytes)();
  // The location number LoadLocation is asked for.
  int location;
  // Text that the error message must contain.
  const char* messagePart;
};

std::vector<std::uint8_t> GoodFile(std::size_t records) {
  std::vector<std::uint8_t> bytes(records * 455);
  // The records lie end to end with no header, each named X at latitude 40.
  for (std::size_t i = 0; i < records; ++i) MakeRecord("X", 40).ToBytes(bytes.data() + i * 455);
  return bytes;
}

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.label;
}

class DamagedWeatherFiles : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWeatherFiles, GiveAnErrorAndChangeNothing) {
  const DamageCase c = GetParam();
  TempDir dir;
  WriteBytes(dir.File("GOOD.WEA"), GoodFile(1));
  WriteBytes(dir.File("BAD.WEA"), c.bytes());
  ProjectState s = ProjectIn(dir, "GOOD.WEA");
  // SI units make LoadLocation convert the values, which the out-of-range case relies on.
  s.UnitSystem = kSI;
  LoadLocation(s, 1);
  // Snapshot of the good load; a failed load from BAD.WEA must leave the location equal to it.
  const ProjectState before = s;
  s.WeatherFileName = "BAD.WEA";
  try {
    LoadLocation(s, c.location);
    // Reached only when LoadLocation did not throw.
    FAIL() << c.label << " was loaded";
  } catch (const WeatherFileError& e) {
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
  }
  EXPECT_TRUE(SameLocation(s, before)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWeatherFiles,
    ::testing::Values(
        DamageCase{"truncated",
                   [] {
                     auto b = GoodFile(3);
                     // 1000 bytes hold 2 full records (910 bytes) plus 90 more, so location 3
                     // cannot be read.
                     b.resize(1000);
                     return b;
                   },
                   3, "holds 2 locations and 90 trailing bytes"},
        DamageCase{"empty", [] { return std::vector<std::uint8_t>{}; }, 1, "holds 0 locations"},
        DamageCase{"number zero", [] { return GoodFile(2); }, 0, "location 0 is not in"},
        DamageCase{"number past the end", [] { return GoodFile(2); }, 3, "holds 2 locations"},
        DamageCase{"name length 33",
                   [] {
                     auto b = GoodFile(1);
                     // One more than the 32-character name limit.
                     b[2] = 33;
                     return b;
                   },
                   1, "name length is 33"},
        DamageCase{"value out of range",
                   [] {
                     auto b = GoodFile(1);
                     b[65 + 6] = 0xFF;  // HBar[1] near 2^126: too large once in SI
                     return b;
                   },
                   1, "out of range"}));

TEST(WeatherFile, UnreadableFilesGiveErrors) {
  TempDir dir;
  ProjectState s = ProjectIn(dir, "MISSING.WEA");
  // A missing file, a folder in place of a file and a name that climbs out of ProgramDir each
  // throw.
  EXPECT_THROW(LoadLocation(s, 1), WeatherFileError);
  EXPECT_THROW(CountLocations(dir.File("MISSING.WEA")), WeatherFileError);
  std::filesystem::create_directory(dir.File("DIR.WEA"));
  EXPECT_THROW(CountLocations(dir.File("DIR.WEA")), WeatherFileError);
  EXPECT_THROW(ReadLocation(dir.File("DIR.WEA"), 1), WeatherFileError);
  s.WeatherFileName = "../GOOD.WEA";
  EXPECT_THROW(LoadLocation(s, 1), WeatherFileError);
}

// The project stores the location number in 16 bits: no file holds more
// locations, and a larger file (a device, a runaway file) is not read at all.
TEST(WeatherFile, AtMost32767Locations) {
  TempDir dir;
  const std::string path = dir.File("BIG.WEA");
  WriteBytes(path, {});
  std::filesystem::resize_file(path, kMaxWeatherFileBytes);  // sparse: 32767 records of zeros
  EXPECT_EQ(CountLocations(path), kMaxWeatherLocations);
  // Number 32768 is one past the limit, so appending it is refused even though it is count + 1.
  EXPECT_THROW(WriteLocation(path, kMaxWeatherLocations + 1, MakeRecord("X", 40)), WeatherFileError);
  // One byte over the maximum is refused by counting, by whole-file reading and by
  // WeatherFileRecords alike.
  std::filesystem::resize_file(path, kMaxWeatherFileBytes + 1);
  EXPECT_THROW(CountLocations(path), WeatherFileError);
  EXPECT_THROW(ReadWeatherFile(path), WeatherFileError);
  EXPECT_THROW(WeatherFileRecords{path}, WeatherFileError);
  // /dev/zero is a device rather than a regular file and must be refused too.
  EXPECT_THROW(ReadWeatherFile("/dev/zero"), WeatherFileError);
  const std::vector<LocationRecord> tooMany(kMaxWeatherLocations + 1, MakeRecord("X", 40));
  // Writing one record too many throws and creates no file.
  EXPECT_THROW(WriteWeatherFile(dir.File("NEW.WEA"), tooMany), WeatherFileError);
  EXPECT_FALSE(std::filesystem::exists(dir.File("NEW.WEA")));
}

// 200 files of one to three records plus 0 to 6 stray bytes are loaded in both unit systems and
// under sheet kinds 1 to 9. A load may fail only with WeatherFileError, which must leave the
// location untouched; any other exception or crash fails the test.
TEST(WeatherFile, GarbageNeverCrashes) {
  TempDir dir;
  std::mt19937 random(2024);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<std::uint8_t> bytes(455 * (1 + trial % 3) + trial % 7);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    WriteBytes(dir.File("JUNK.WEA"), bytes);
    for (const int unit : {kSI, kEnglish}) {
      ProjectState s = ProjectIn(dir, "JUNK.WEA");
      s.UnitSystem = static_cast<std::uint8_t>(unit);
      s.SheetKind[1] = static_cast<std::int16_t>(1 + trial % 9);
      const ProjectState before = s;
      try {
        LoadLocation(s, 1);
      } catch (const WeatherFileError&) {
        EXPECT_TRUE(SameLocation(s, before));
      }
    }
  }
}

}  // namespace
}  // namespace solmon
