/*
 * Exercises a WeatherEditSession against a ten-location weather file that is written fresh for
 * each test. Begin opens an edit of the loaded location, and in add mode moves LocationIndex to
 * one past the last location. Grid and base-temperature edits then change the in-memory location,
 * ApplyNameAndLatitude takes the dialog's text, and Archive writes the record back or appends it,
 * while Cancel restores the state from before Begin. Begin and Archive return an optional message
 * that is empty on success, so ASSERT_FALSE marks success, and ApplyNameAndLatitude returns true
 * when both fields were accepted. Archive also maintains each file's coordinate lines, and it
 * converts units only on the copy it writes.
 */
#include "core/weather/weather_editor.h"

#include <gtest/gtest.h>

#include "support/weather_fixtures.h"
#include "core/model/units.h"
#include "core/weather/location_coordinates.h"
#include "core/weather/weather_file.h"
#include "core/weather/weather_grid.h"

namespace solmon {
namespace {

using testing::FileBytes;
using testing::MakeRecord;
using testing::TempDir;

// Location i is named "CITY i ST" at latitude 30 + i, with hBar 900 + i and tAmb 40 + i, so
// location 3 carries 903 and 43 in the file's English units and a test can tell which record was
// read or written.
class WeatherEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<LocationRecord> records;
    for (int i = 1; i <= 10; ++i)
      records.push_back(MakeRecord("CITY " + std::to_string(i) + " ST", 30 + i,
                                   {.hBar = 900.0 + i, .tAmb = 40.0 + i}));
    WriteWeatherFile(path, records);
    s.SheetKind[1] = 2;
    // Points the project at the temporary folder so that WeatherFilePath resolves TEN.WEA to path.
    s.ProgramDir = dir.Path().string() + "/";
    s.WeatherFileName = "TEN.WEA";
  }
  // Units and index are set before LoadLocation so the loaded values are already in the chosen
  // units; tests call it again to switch units or locations between steps.
  void Load(int n, int units) {
    s.UnitSystem = static_cast<std::uint8_t>(units);
    s.LocationIndex = static_cast<std::int16_t>(n);
    LoadLocation(s, n);
  }

  // Declared before path, whose initializer asks dir for a file name; members initialize in
  // declaration order, so swapping the two would use an unconstructed TempDir.
  TempDir dir;
  std::string path = dir.File("TEN.WEA");
  ProjectState s;
  WeatherEditSession session;
};

TEST_F(WeatherEditor, CancelPutsBackRecordDerivedTablesAndNumber) {
  Load(4, kEnglish);
  // The snapshot is taken before Begin, so Cancel must undo the add-mode number as well as the
  // edits.
  const ProjectState before = s;
  ASSERT_FALSE(session.Begin(s, true));
  // Add mode numbers the new location one past the ten in the file.
  EXPECT_EQ(s.LocationIndex, 11);
  SetGridCell(s, 1, 2, "80");
  SetBaseTemperature(s, "50");
  s.Location.Record.SetName("CHANGED");
  // The base-temperature edit rederives the degree-days, so Cancel has to put back the derived
  // DegDays and TSky tables along with the record and its name.
  session.Cancel(s);
  EXPECT_EQ(s.Location, before.Location);
  EXPECT_EQ(s.Location.DegDays, before.Location.DegDays);
  EXPECT_EQ(s.Location.TSky, before.Location.TSky);
  EXPECT_EQ(s.LocationIndex, 4);
}

TEST_F(WeatherEditor, AddModeAppendsTheNewLocationAsNumberEleven) {
  Load(2, kEnglish);
  ASSERT_FALSE(session.Begin(s, true));
  ASSERT_EQ(s.LocationIndex, 11);
  ASSERT_TRUE(session.ApplyNameAndLatitude(s, "NEW PLACE XX", "12.5"));
  ASSERT_FALSE(session.Archive(s));
  // In add mode Archive appended instead of overwriting, so the file grew from 10 to 11 locations.
  ASSERT_EQ(CountLocations(path), 11);
  const LocationRecord added = ReadLocation(path, 11);
  EXPECT_EQ(added.Name(), "NEW PLACE XX");
  EXPECT_EQ(Real6ToDouble(added.Latitude), 12.5);
  EXPECT_EQ(added.HBar, ReadLocation(path, 2).HBar);  // a copy of the current values
}

// A location added to another file, or renamed in its own, keeps its place
// on the map where the file it came from knows it; moved to another
// latitude, it is another place.
TEST_F(WeatherEditor, ArchiveCarriesTheLongitudeOfTheLocationItCameFrom) {
  WriteCoordinates(path, {{"CITY 2 ST", 32, -100}});
  WriteWeatherFile(dir.File("MINE.WEA"), {MakeRecord("HOME XX", 50)});
  // Each call runs one full edit: Begin, adding when addNew is true and with source naming the
  // file the location was loaded from, then the name and latitude, then Archive; any failure stops
  // the test.
  const auto archive = [this](bool addNew, const std::string& source, const char* name, const char* latitude) {
    ASSERT_FALSE(session.Begin(s, addNew, source));
    ASSERT_TRUE(session.ApplyNameAndLatitude(s, name, latitude));
    ASSERT_FALSE(session.Archive(s));
  };
  Load(2, kSI);
  s.WeatherFileName = "MINE.WEA";  // chosen for adding after the location was loaded
  // Same latitude as CITY 2 ST in TEN.WEA, so the copy carries longitude -100 into MINE.WEA's
  // coordinates under its new name.
  archive(true, "TEN.WEA", "CITY 2 COPY ST", "32");
  Load(2, kEnglish);
  s.WeatherFileName = "MINE.WEA";
  // Latitude 33 differs from the 32 on file, so no coordinate line is written for MOVED ST.
  archive(true, "TEN.WEA", "MOVED ST", "33");
  s.WeatherFileName = "MINE.WEA";
  archive(true, {}, "HOME AGAIN XX", "33");  // MINE.WEA knows no place for MOVED ST
  const std::vector<LocationCoordinates> mine = ReadCoordinates(dir.File("MINE.WEA"));
  // Only the first archive produced a line: MINE.WEA ends with HOME XX plus three added locations,
  // and only one of them is placed.
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].name, "CITY 2 COPY ST");
  EXPECT_EQ(mine[0].longitude, -100);
  ASSERT_EQ(CountLocations(dir.File("MINE.WEA")), 4);
  // Record 2, the copy, is matched to that line and so finds -100.
  EXPECT_EQ(FindLongitude(mine, ReadLocation(dir.File("MINE.WEA"), 2)), -100);

  s.WeatherFileName = "TEN.WEA";
  Load(2, kEnglish);
  archive(false, {}, "CITY 2 ST", "32");  // unchanged: its line is there already
  // Renaming at the same latitude appends a line for the new name and keeps the old one, giving
  // two lines, the second carrying -100.
  archive(false, {}, "RENAMED ST", "32");
  const std::vector<LocationCoordinates> ten = ReadCoordinates(path);
  ASSERT_EQ(ten.size(), 2u);
  EXPECT_EQ(ten[1].name, "RENAMED ST");
  EXPECT_EQ(ten[1].longitude, -100);
}

TEST_F(WeatherEditor, AddModeOnAMissingFileSaysSoAndChangesNothing) {
  Load(2, kEnglish);
  s.WeatherFileName = "GONE.WEA";
  // The file is missing, so Begin returns the open error with the full path and leaves the
  // location number where Load put it.
  const auto message = session.Begin(s, true);
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, "Unexpected file I/O error #2 while attempting to open file " +
                          dir.File("GONE.WEA"));
  EXPECT_EQ(s.LocationIndex, 2);
}

TEST_F(WeatherEditor, ArchiveInSIWritesEnglishValuesAndLeavesTheGridInSI) {
  Load(3, kSI);
  ASSERT_FALSE(session.Begin(s, false));
  // 20 °C is 20 × 9/5 + 32 = 68 °F, which is the value that must reach the file.
  ASSERT_EQ(SetGridCell(s, 1, 2, "20"), CellEdit::Changed);  // 68 F
  ASSERT_EQ(SetGridCell(s, 2, 1, ""), CellEdit::Changed);    // no value
  ASSERT_TRUE(session.ApplyNameAndLatitude(s, "CITY 3 ST", "33"));
  const ProjectState shown = s;
  ASSERT_FALSE(session.Archive(s));
  const LocationRecord written = ReadLocation(path, 3);
  EXPECT_NEAR(Real6ToDouble(written.TAmb[1]), 68, 1e-9);
  EXPECT_EQ(Real6ToDouble(written.HBar[2]), -999);
  // Untouched cells survive the SI round trip: 903 goes out and back within 1e-6, and TAmb[5]
  // stays 43.
  EXPECT_NEAR(Real6ToDouble(written.HBar[1]), 903, 1e-6);
  EXPECT_NEAR(Real6ToDouble(written.TAmb[5]), 43, 1e-9);
  EXPECT_EQ(s.Location, shown.Location);  // still SI, bit for bit
  EXPECT_EQ(s.UnitSystem, kSI);
  // The neighbouring record is byte for byte what the fixture wrote.
  EXPECT_EQ(ReadLocation(path, 4), MakeRecord("CITY 4 ST", 34, {.hBar = 904, .tAmb = 44}));
}

TEST_F(WeatherEditor, ArchiveToAReadOnlyFileSaysSoAndWritesNothing) {
  Load(1, kSI);
  ASSERT_FALSE(session.Begin(s, false));
  SetGridCell(s, 1, 2, "25");
  ASSERT_TRUE(session.ApplyNameAndLatitude(s, "CITY 1 ST", "31"));
  const auto bytes = FileBytes(path);
  // Removing write permission makes the open in Archive fail; the file bytes and the in-memory SI
  // value must both survive.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read);
  const auto message = session.Archive(s);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->rfind("Unexpected file I/O error #", 0), 0u) << *message;
  EXPECT_NE(message->find(" while attempting to open file " + path), std::string::npos);
  EXPECT_EQ(FileBytes(path), bytes);
  EXPECT_EQ(Real6ToDouble(s.Location.Record.TAmb[1]), 25);  // the grid keeps the SI value
}

TEST_F(WeatherEditor, OkTakesTheNameThenRefusesALatitudeThatIsNoNumber) {
  Load(1, kEnglish);
  ASSERT_FALSE(session.Begin(s, false));
  // "4O" has a letter O, so the latitude is refused, yet the name was already applied and the
  // latitude stays 31.
  EXPECT_FALSE(session.ApplyNameAndLatitude(s, "RENAMED", "4O"));
  EXPECT_EQ(s.Location.Record.Name(), "RENAMED");
  EXPECT_EQ(Real6ToDouble(s.Location.Record.Latitude), 31);
  // A latitude that parses but is 123 is refused as well.
  EXPECT_FALSE(session.ApplyNameAndLatitude(s, "RENAMED", "123"));
  // A 40-character name is cut to 32, and the spaces around the latitude are ignored.
  EXPECT_TRUE(session.ApplyNameAndLatitude(s, std::string(40, 'N'), " -12.25 "));
  EXPECT_EQ(s.Location.Record.Name(), std::string(32, 'N'));
  EXPECT_EQ(Real6ToDouble(s.Location.Record.Latitude), -12.25);
  EXPECT_TRUE(s.Modified);
}

TEST_F(WeatherEditor, EditedHumidityReachesThePoolModelsSkyTemperature) {
  // Set before Load so the location is loaded under sheet kind 6; row 7, column 3 is month 7's
  // humidity ratio.
  s.SheetKind[1] = 6;
  Load(1, kSI);
  ASSERT_FALSE(session.Begin(s, false));
  const auto sky = s.Location.TSky;
  ASSERT_EQ(SetGridCell(s, 7, 3, "0.02"), CellEdit::Changed);
  ASSERT_TRUE(session.ApplyNameAndLatitude(s, "CITY 1 ST", "31"));
  EXPECT_GT(Real6ToDouble(s.Location.TSky[7]), Real6ToDouble(sky[7]));  // moister air, warmer sky
  // Only month 7 was edited, so month 1's sky temperature must stay exactly as it was.
  EXPECT_EQ(s.Location.TSky[1], sky[1]);
}

}  // namespace
}  // namespace solmon
