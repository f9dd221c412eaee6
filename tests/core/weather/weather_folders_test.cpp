// Weather files in two folders: the user's (written) before the shipped one
// (never written). A change to a shipped file goes to a copy in the user's
// folder, which takes its place.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/weather/location_coordinates.h"
#include "core/weather/location_list.h"
#include "core/weather/new_weather_file.h"
#include "core/weather/weather_file.h"
#include "support/weather_fixtures.h"

namespace solmon {
namespace {

using testing::MakeRecord;
using testing::TempDir;

struct Folders {
  TempDir user, shipped;
  ProjectState s;
  Folders() {
    s.ProgramDir = user.Path().string() + "/weather/";  // not made yet, as on a first start
    s.ShippedWeatherDir = shipped.Path().string();
    WriteWeatherFile(shipped.File("US.WEA"), {MakeRecord("PHOENIX AZ", 33.45), MakeRecord("MADISON WI", 43.1)});
    WriteWeatherFile(shipped.File("WORLD.WEA"), {MakeRecord("PERTH AUS", -31.9)});
  }
  std::string UserFile(const std::string& name) const { return s.ProgramDir + name; }
};

TEST(WeatherFolders, TheUsersFileComesFirstThenTheShippedOneElseANewOneInTheUsersFolder) {
  Folders f;
  EXPECT_EQ(WeatherSearchDirs(f.s), (std::vector<std::string>{f.s.ProgramDir, f.s.ShippedWeatherDir + "/"}));
  EXPECT_EQ(WeatherFilePath(f.s, "US.WEA"), f.shipped.File("US.WEA"));
  EXPECT_TRUE(IsShippedWeatherFile(f.s, "US.WEA"));
  EXPECT_EQ(WeatherFilePath(f.s, "MINE.WEA"), f.UserFile("MINE.WEA"));
  EXPECT_FALSE(IsShippedWeatherFile(f.s, "MINE.WEA"));

  MakeWeatherFolder(f.s);
  WriteWeatherFile(f.UserFile("MINE.WEA"), {MakeRecord("HOME", 50)});
  EXPECT_EQ(ListWeatherFiles(WeatherSearchDirs(f.s)), (std::vector<std::string>{"MINE.WEA", "US.WEA", "WORLD.WEA"}));
  // One folder: the shipped one is the user's (a folder named on the command line).
  f.s.ShippedWeatherDir = f.s.ProgramDir;
  EXPECT_EQ(WeatherSearchDirs(f.s).size(), 1u);
}

TEST(WeatherFolders, ACopyOfAShippedFileTakesItsPlaceAndTheShippedFileStays) {
  Folders f;
  WriteCoordinates(f.shipped.File("US.WEA"), {{"MADISON WI", 43.1, -89.4}});
  const auto shippedBytes = testing::FileBytes(f.shipped.File("US.WEA"));
  const std::string copy = CopyShippedWeatherFile(f.s, "US.WEA");
  EXPECT_EQ(copy, f.UserFile("US.WEA"));
  EXPECT_EQ(testing::FileBytes(copy), shippedBytes);
  // Its coordinates come along: the copy takes the place of both.
  ASSERT_EQ(ReadCoordinates(copy).size(), 1u);
  EXPECT_EQ(ReadCoordinates(copy)[0].longitude, -89.4);
  EXPECT_FALSE(IsShippedWeatherFile(f.s, "US.WEA"));
  f.s.WeatherFileName = "US.WEA";
  EXPECT_EQ(WeatherFilePath(f.s), copy);
  WriteLocation(copy, 3, MakeRecord("TUCSON AZ", 32.1));
  EXPECT_EQ(CountLocations(WeatherFilePath(f.s)), 3);
  EXPECT_EQ(testing::FileBytes(f.shipped.File("US.WEA")), shippedBytes);
}

TEST(WeatherFolders, ANewFileCollectsFromBothFolders) {
  Folders f;
  MakeWeatherFolder(f.s);
  WriteWeatherFile(f.UserFile("MINE.WEA"), {MakeRecord("HOME", 50)});
  const std::string target = f.UserFile("BOTH.WEA");
  EXPECT_EQ(SaveNewWeatherFile(WeatherSearchDirs(f.s), {{"MINE.WEA", 1, "HOME"}, {"WORLD.WEA", 1, "PERTH AUS"}}, target), 2);
  EXPECT_EQ(ReadWeatherFile(target)[1].Name(), "PERTH AUS");
}

}  // namespace
}  // namespace solmon
