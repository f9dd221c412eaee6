/*
 * Tests the coordinates file kept beside a weather file. It derives the file's path from the
 * weather file's path, writes it, appends to it and reads it back. A location record gets its
 * longitude only when both its name and its latitude match a line. Lines the reader cannot parse
 * are passed over without an error.
 */
#include "core/weather/location_coordinates.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace solmon {
namespace {

// Fills only what FindLongitude compares: the name, and the latitude stored as Real6.
LocationRecord Record(const std::string& name, double latitude) {
  LocationRecord r;
  r.SetName(name);
  r.Latitude = DoubleToReal6(latitude);
  return r;
}

TEST(LocationCoordinates, WrittenBesideTheWeatherFileAndFoundByNameAndLatitude) {
  testing::TempDir dir;
  const std::string wea = dir.File("MINE.WEA");
  EXPECT_EQ(CoordinatesPath(wea), dir.File("MINE.LOC"));
  EXPECT_EQ(CoordinatesPath(dir.File("plain")), dir.File("plain.LOC"));
  EXPECT_TRUE(ReadCoordinates(wea).empty());  // none yet: no place on the map, no error
  WriteCoordinates(wea, {{"DENVER CO", 39.74, -104.99}});
  AppendCoordinates(wea, {{"Z\xDCRICH CHE", 47.38, 8.54}, {"DENVER CO", 20, 1}});
  const auto places = ReadCoordinates(wea);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[1].name, "Z\xDCRICH CHE");  // single-byte in memory, UTF-8 in the file
  std::ifstream in(CoordinatesPath(wea));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Z\xC3\x9CRICH CHE\t47.38\t8.54\n"), std::string::npos) << text;
  // 39.744 still matches the stored 39.74, but 39.8 does not. A second DENVER CO line at latitude
  // 20 is told apart by its latitude alone.
  EXPECT_EQ(FindLongitude(places, Record("DENVER CO", 39.744)), -104.99);
  EXPECT_EQ(FindLongitude(places, Record("DENVER CO", 20)), 1);
  EXPECT_FALSE(FindLongitude(places, Record("DENVER CO", 39.8)));
  EXPECT_FALSE(FindLongitude(places, Record("BOULDER CO", 39.74)));
}

TEST(LocationCoordinates, LinesThatCannotBeReadArePassedOver) {
  testing::TempDir dir;
  const std::string wea = dir.File("X.WEA");
  // Of these lines, only GOOD (which ends in CRLF) and the unterminated LAST are kept. The others
  // are passed over: a blank line, no tabs, latitude 91, longitude 181, nan, a trailing letter and
  // an empty name.
  std::ofstream(CoordinatesPath(wea), std::ios::binary)
      << "GOOD\t10\t20\r\n\nno tabs\nLAT\t91\t0\nLON\t0\t181\nNAN\tnan\t0\nEND\t1\t2x\n\t1\t2\nLAST\t-5\t-6";
  const auto places = ReadCoordinates(wea);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].name, "GOOD");
  EXPECT_EQ(places[1].longitude, -6);
  std::filesystem::remove(CoordinatesPath(wea));
  std::filesystem::create_directory(CoordinatesPath(wea));  // no regular file
  EXPECT_TRUE(ReadCoordinates(wea).empty());
}

}  // namespace
}  // namespace solmon
