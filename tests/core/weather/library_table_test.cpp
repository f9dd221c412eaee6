#include "core/weather/library_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/weather/station_table.h"

namespace solmon {
namespace {

const std::string kData = SOLMON_TEST_DATA;
const std::vector<std::string> kFiles = {"CO-Denver_Centennial_Golden_Nrel.tmy3", "AK-Bettles_Field.tmy3",
                                         "CA-Santa_Maria_Public_Arpt.tmy3"};

std::vector<LibraryStation> Stations(const std::vector<std::string>& files) {
  std::vector<LibraryStation> stations;
  for (const std::string& f : files) stations.push_back({f, ReadTmy3File(kData + "/" + f)});
  return stations;
}

double V(const Real6& r) {
  return Real6ToDouble(r);
}

// The table keeps what the build needs at its rounding: the record made from
// a line of it is the record of the file itself to that rounding.
void ExpectSameRecord(const LocationRecord& fromTable, const LocationRecord& fromFile) {
  EXPECT_EQ(fromTable.Name(), fromFile.Name());
  EXPECT_EQ(V(fromTable.Latitude), V(fromFile.Latitude));
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(V(fromTable.HBar[m]), V(fromFile.HBar[m]), 0.05 * 0.316998 + 1e-9) << m;
    EXPECT_NEAR(V(fromTable.TAmb[m]), V(fromFile.TAmb[m]), 0.005 * 1.8 + 1e-9) << m;
    EXPECT_NEAR(V(fromTable.HumRatio[m]), V(fromFile.HumRatio[m]), 5e-8 + 1e-12) << m;
    EXPECT_NEAR(V(fromTable.TMains[m]), V(fromFile.TMains[m]), 0.01) << m;
    EXPECT_NEAR(V(fromTable.Reflect[m]), V(fromFile.Reflect[m]), 0.0005 + 1e-12) << m;
  }
}

TEST(LibraryTable, ReadsBackAsTheFilesRecordsInTheLibrarysOrder) {
  std::vector<LibraryStation> stations = Stations(kFiles);
  OrderLibrary(stations);
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stations[0].tmy3.state, "AK");
  EXPECT_EQ(stations[1].tmy3.state, "CA");
  EXPECT_EQ(stations[2].tmy3.state, "CO");
  const std::string text = LibraryTableText(stations);
  std::istringstream in(text);
  const std::vector<MonthlyClimate> read = ReadStationTable(in, "library.csv");
  ASSERT_EQ(read.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read[i].longitude, stations[i].tmy3.climate.longitude);
    ExpectSameRecord(ClimateToRecord(read[i]), ClimateToRecord(stations[i].tmy3.climate));
  }
  // Where the file gives no albedo the field is empty, and the snow rule stands in.
  EXPECT_FALSE(read[0].albedo[1]);
  EXPECT_TRUE(read[2].albedo[1]);
  EXPECT_NE(text.find("\n701740,AK-Bettles_Field.tmy3,BETTLES FIELD AK,BETTLES FIELD,AK,USA,66.917,-151.517,196,"),
            std::string::npos);
  EXPECT_NE(text.find(",dew point above dry bulb taken as saturated: March 119 h; September 63 h\n"),
            std::string::npos);
}

// The monthly columns a table may add come all twelve, or not at all.
TEST(LibraryTable, AMonthOfAnOptionalColumnMissingIsRefused) {
  std::string text = LibraryTableText(Stations({"AK-Bettles_Field.tmy3"}));
  text.replace(text.find("w_kg_kg_05"), 10, "w_kg_kg_5X");
  std::istringstream in(text);
  try {
    ReadStationTable(in, "library.csv");
    FAIL();
  } catch (const ClimateDataError& e) {
    EXPECT_EQ(std::string(e.what()), "library.csv line 1: the column w_kg_kg_05 is missing");
  }
}

TEST(LibraryTable, AStationTwiceGetsTwoNames) {
  std::vector<LibraryStation> stations = Stations({"AK-Bettles_Field.tmy3", "AK-Bettles_Field.tmy3"});
  OrderLibrary(stations);
  EXPECT_EQ(stations[0].tmy3.climate.name, "BETTLES FIELD AK");
  EXPECT_EQ(stations[1].tmy3.climate.name, "BETTLES FIELD 2 AK");
}

// The shipped table is what the reader makes of the published files now: a
// change of the statistics or of the names that was not carried into it
// (scripts/make_tmy3_library.sh) shows here.
TEST(LibraryTable, TheShippedTableHoldsThePublishedStations) {
  const std::vector<MonthlyClimate> shipped =
      ReadStationTable(std::string(SOLMON_SOURCE_DIR) + "/data/climate/tmy3_stations.csv");
  ASSERT_EQ(shipped.size(), 1019u);
  std::set<std::string> names;
  std::string previous;
  for (const MonthlyClimate& c : shipped) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_LE(c.name.size(), 32u);
    EXPECT_TRUE(c.longitude) << c.name;
    const std::string state = c.name.substr(c.name.rfind(' ') + 1);
    const std::string key = state + " " + c.name;  // by state, then name
    EXPECT_LT(previous, key);
    previous = key;
    EXPECT_EQ(c.name.find("HYDABURG"), std::string::npos);  // left out: a July of 37.8 C
  }
  for (const LibraryStation& s : Stations(kFiles)) {
    const auto it = std::find_if(shipped.begin(), shipped.end(),
                                 [&](const MonthlyClimate& c) { return c.name == s.tmy3.climate.name; });
    ASSERT_NE(it, shipped.end()) << s.tmy3.climate.name;
    ExpectSameRecord(ClimateToRecord(*it), ClimateToRecord(s.tmy3.climate));
  }
}

}  // namespace
}  // namespace solmon
