/*
 * Checks the weather input layer: the psychrometric helpers and the mains-water correlation, the
 * station CSV read by ReadStationTable, hourly EPW text read by ReadEpw and ReadEpwFile into
 * MonthlyClimate monthly means, and ClimateToRecord, which turns a MonthlyClimate into a
 * LocationRecord. Each error test damages a good input in one place, either a replaced substring
 * of the CSV or one line of a generated EPW year. It then requires a ClimateDataError whose
 * message holds the expected file, line, field or column. The EPW helpers build a whole year in
 * memory behind 8 header lines, so LineOf, ChangeHour and ReplaceLine address hours by their
 * 1-based line number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

#include "support/weather_fixtures.h"
#include "core/weather/epw_file.h"
#include "core/weather/monthly_climate.h"
#include "core/weather/psychrometrics.h"
#include "core/weather/station_table.h"

namespace solmon {
namespace {

// The shipped table, shared by many tests; the damaging tests only alter copies of its text in
// memory or in a temporary directory.
const std::string kStations = std::string(SOLMON_SOURCE_DIR) + "/data/climate/stations.csv";
const std::string kLongBeachEpw =
    std::string(SOLMON_TEST_DATA) + "/USA_CA_Long.Beach.AP.722970_TMYx.2007-2021.epw";

// Converts a Real6 back to double so expectations can compare with tolerances.
double V(const Real6& r) {
  return Real6ToDouble(r);
}

// Linear search by exact name that returns the first match by value; an absent name throws, so a
// renamed row fails the test instead of comparing against a default climate.
MonthlyClimate Station(const std::vector<MonthlyClimate>& all, const std::string& name) {
  for (const auto& c : all)
    if (c.name == name) return c;
  throw std::runtime_error("no station " + name);
}

TEST(Psychrometrics, SaturationPressureOverWaterAndIce) {
  // Pressures are in Pa: 611.21 at 0 C, and below freezing the ice branch gives 259.90 at -10 C.
  EXPECT_NEAR(SaturationPressure(20), 2338.8, 0.1);
  EXPECT_NEAR(SaturationPressure(0), 611.21, 0.01);
  EXPECT_NEAR(SaturationPressure(-10), 259.90, 0.01);  // over ice
  EXPECT_NEAR(StandardAtmospherePressure(0), 101325, 1e-9);
  // 1500 m of standard atmosphere gives 84556 Pa, the pressure the ClimateToRecord test expects
  // for its 1500 m elevation.
  EXPECT_NEAR(StandardAtmospherePressure(1500), 84556, 1);
  // The saturation pressure at 20 C gives about 0.014695 kg/kg at sea level.
  EXPECT_NEAR(HumidityRatio(2338.8, 101325), 0.014695, 1e-6);
}

TEST(MainsTemperature, CorrelationNorthAndSouth) {
  const std::vector<MonthlyClimate> all = ReadStationTable(kStations);
  // MainsTemperatures takes monthly Fahrenheit values and a latitude, so the station's Celsius dry
  // bulb is converted first, e.g. 10 C becomes 10 * 1.8 + 32 = 50 F.
  const auto mainsOf = [](const MonthlyClimate& c) {
    MonthlyValues f{};
    for (int m = 1; m <= 12; ++m) f[m] = c.dryBulb[m] * 1.8 + 32;
    return MainsTemperatures(f, c.latitude);
  };
  // Worked out independently from the station rows.
  const MonthlyValues chicago = mainsOf(Station(all, "CHICAGO IL"));
  EXPECT_NEAR(chicago[1], 45.431513613814545, 1e-9);
  EXPECT_NEAR(chicago[7], 65.31143339209801, 1e-9);
  // Sydney's warm month is January and its cool month is July, the reverse of Chicago, so the
  // correlation turns its seasonal phase with the sign of the latitude.
  const MonthlyValues sydney = mainsOf(Station(all, "SYDNEY AUS"));
  EXPECT_NEAR(sydney[1], 75.73701026881294, 1e-9);
  EXPECT_NEAR(sydney[7], 64.74081204478789, 1e-9);
  // No seasons: the annual mean plus 6 F all year.
  MonthlyValues flat{};
  // With no seasonal swing the correlation gives the mean of 50 F plus 6, i.e. 56 F, in every
  // month.
  flat.fill(50);
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(MainsTemperatures(flat, 10)[m], 56, 1e-12);
  // Polar: the correlation would give frozen mains water.
  const MonthlyValues halley = mainsOf(Station(all, "HALLEY STATION ATA"));
  // At Halley every month is held at exactly 32 F, never below it.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(halley[m], 32) << m;
}

TEST(ClimateToRecord, UnitsRulesAndName) {
  MonthlyClimate c;
  c.name = "SOMEWHERE XY";
  c.latitude = -33.95;
  c.elevation = 1500;
  for (int m = 1; m <= 12; ++m) {
    c.globalHorizontal[m] = 1000 * m;
    // January at -5.1 C and the other months at exactly -5 C bracket the snow threshold of the
    // albedo rule.
    c.dryBulb[m] = m == 1 ? -5.1 : -5;
    c.dewPoint[m] = 20;
  }
  // Only March has an albedo of its own; the unset months get the rule's 0.7 or 0.2.
  c.albedo[3] = 0.13;
  const LocationRecord r = ClimateToRecord(c);
  EXPECT_EQ(r.Name(), "SOMEWHERE XY");
  EXPECT_NEAR(V(r.Latitude), -33.95, 1e-10);
  EXPECT_EQ(V(r.DegDayBase), 65);
  // HBar is the global horizontal value scaled by 0.316998, so February's 2000 gives 633.996.
  EXPECT_NEAR(V(r.HBar[2]), 2000 * 0.316998, 1e-9);
  // TAmb is stored in F: -5 C becomes -5 * 1.8 + 32 = 23.
  EXPECT_NEAR(V(r.TAmb[2]), 23, 1e-10);
  // The ratio comes from the dew point's saturation pressure at the standard-atmosphere pressure
  // of the record's 1500 m elevation (84556 Pa), not at sea level.
  EXPECT_NEAR(V(r.HumRatio[5]), HumidityRatio(SaturationPressure(20), 84556), 2e-7);
  EXPECT_NEAR(V(r.Reflect[1]), 0.7, 1e-12);  // snow below -5 C
  EXPECT_NEAR(V(r.Reflect[2]), 0.2, 1e-12);  // exactly -5 C is not snow
  EXPECT_NEAR(V(r.Reflect[3]), 0.13, 1e-12);
  // A 33-character name is refused rather than cut.
  c.name = std::string(33, 'X');
  EXPECT_THROW(ClimateToRecord(c), ClimateDataError);
}

TEST(StationTable, ShippedTableHoldsEveryStation) {
  const std::vector<MonthlyClimate> all = ReadStationTable(kStations);
  ASSERT_EQ(all.size(), 40u);
  EXPECT_EQ(all.front().name, "PHOENIX AZ");
  EXPECT_EQ(all.front().country, "USA");
  // Tolerance 0 requires the CSV text to be parsed exactly.
  EXPECT_NEAR(all.front().globalHorizontal[1], 3287, 0);
  EXPECT_NEAR(all.front().dewPoint[12], 0.5, 0);
  EXPECT_EQ(all.front().longitude, -111.967);
  // Every shipped row must also pass ClimateToRecord's own checks, such as the name length.
  for (const auto& c : all) EXPECT_NO_THROW(ClimateToRecord(c)) << c.name;
}

// One damage to the shipped table: the first occurrence of `replace` becomes `with`, and the
// ClimateDataError message must contain `messagePart`.
struct BadTable {
  const char* label;
  const char* replace;  // text in the first data row
  const char* with;
  const char* messagePart;
};

// gtest prints the parameter by its label in test names and failure output.
void PrintTo(const BadTable& c, std::ostream* os) {
  *os << c.label;
}

class BadStationTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadStationTables, NameTheLineAndColumn) {
  const BadTable c = GetParam();
  std::ifstream in(kStations);
  std::stringstream text;
  text << in.rdbuf();
  std::string table = text.str();
  // The pattern must exist in the shipped table, or the assertion stops the case; editing
  // stations.csv can therefore break these cases.
  const std::size_t at = table.find(c.replace);
  ASSERT_NE(at, std::string::npos);
  table.replace(at, std::strlen(c.replace), c.with);
  // Writing the damaged text to a real file exercises the path-taking ReadStationTable.
  testing::TempDir dir;
  testing::WriteText(dir.File("bad.csv"), table);
  try {
    ReadStationTable(dir.File("bad.csv"));
    // Reaching this line means the damaged table was accepted.
    FAIL() << c.label;
  } catch (const ClimateDataError& e) {
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStationTables,
                         ::testing::Values(BadTable{"not a number", ",13.0,15.7,", ",13.0,x15.7,",
                                                    "line 2, column tdb_c_02: \"x15.7\""},
                                           BadTable{"extra field", ",37,52,42,", ",37,52,,42,",
                                                    "line 2: 57 fields, the header has 56"},
                                           BadTable{"missing column", "tdp_c_07,", "tdp_c_7,",
                                                    "line 1: the column tdp_c_07 is missing"},
                                           BadTable{"long name", "PHOENIX AZ,",
                                                    "PHOENIX ARIZONA UNITED STATES OF AM,",
                                                    "line 2, column wea_name"},
                                           BadTable{"latitude", ",33.450,", ",133.450,",
                                                    "column latitude: 133.450 is outside"},
                                           BadTable{"longitude", ",-111.967,", ",-211.967,",
                                                    "column longitude: -211.967 is outside"},
                                           BadTable{"dew point", ",11.7,-2.2,", ",11.7,13.2,",
                                                    "line 2, column tdp_c_01: the dew point 13.2 is "
                                                    "above the dry bulb temperature 13.0"}));

// Reads the whole shipped table so tests can edit it in memory and pass it to the stream overload,
// whose second argument is the name used in messages.
std::string TableText() {
  std::ifstream in(kStations);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The longitude column is read where a table has it (it goes beside the
// weather file); a table without it still gives its stations.
TEST(StationTable, LongitudesWhereTheTableHasThem) {
  std::string text = TableText();
  // 11 is the length of ",longitude,". After the rename the 40 rows still load and longitude is
  // left empty.
  text.replace(text.find(",longitude,"), 11, ",lon,");
  std::istringstream in(text);
  const std::vector<MonthlyClimate> all = ReadStationTable(in, "stations.csv");
  ASSERT_EQ(all.size(), 40u);
  EXPECT_FALSE(all.front().longitude);
}

TEST(StationTable, ATableWithoutStationsIsRefused) {
  const std::string all = TableText();
  // Two inputs: the header line with its newline, and the header followed by empty and CR-only
  // lines. Both count as no stations and give the same exact message.
  for (const std::string& text : {all.substr(0, all.find('\n') + 1), all.substr(0, all.find('\n')) + "\n\r\n\n"}) {
    std::istringstream in(text);
    try {
      ReadStationTable(in, "empty.csv");
      FAIL() << "accepted";
    } catch (const ClimateDataError& e) {
      EXPECT_EQ(std::string(e.what()), "empty.csv: no stations; the table has only its header");
    }
  }
}

// A name holding terminal control sequences is stored with spaces instead,
// as names from EPW files are.
TEST(StationTable, ControlCharactersInNamesBecomeSpaces) {
  std::string text = TableText();
  // 10 is the length of "PHOENIX AZ" without its comma, so the field separator stays. ESC and BEL
  // each become a space and the printable text between them is kept.
  text.replace(text.find("PHOENIX AZ,"), 10, "PHOE\x1b]0;x\x07NIX AZ");
  std::istringstream in(text);
  const std::vector<MonthlyClimate> all = ReadStationTable(in, "stations.csv");
  EXPECT_EQ(all.front().name, "PHOE ]0;x NIX AZ");
  // The cleaned name passes through ClimateToRecord unchanged.
  EXPECT_EQ(ClimateToRecord(all.front()).Name(), "PHOE ]0;x NIX AZ");
}

// The Long Beach hourly file reproduces its row of the station table at the
// table's rounding (whole Wh/m^2, 0.1 C).
TEST(EpwFile, LongBeachReproducesTheStationRow) {
  const MonthlyClimate epw = ReadEpwFile(kLongBeachEpw);
  const MonthlyClimate row = Station(ReadStationTable(kStations), "LONG BEACH CA");
  // The EPW name is built from the file's city and region fields, so it differs from the table
  // row's "LONG BEACH CA".
  EXPECT_EQ(epw.name, "LONG BEACH AP CA");
  EXPECT_EQ(epw.country, "USA");
  EXPECT_NEAR(epw.latitude, row.latitude, 1e-9);
  EXPECT_NEAR(epw.elevation, row.elevation, 1e-9);
  for (int m = 1; m <= 12; ++m) {
    // Each tolerance is half the table's rounding unit (0.5 Wh/m^2, 0.05 C), plus 1e-9 for binary
    // floating-point slack.
    EXPECT_NEAR(epw.globalHorizontal[m], row.globalHorizontal[m], 0.5) << m;
    EXPECT_NEAR(epw.dryBulb[m], row.dryBulb[m], 0.05 + 1e-9) << m;
    EXPECT_NEAR(epw.dewPoint[m], row.dewPoint[m], 0.05 + 1e-9) << m;
    ASSERT_TRUE(epw.albedo[m]) << m;
    EXPECT_NEAR(*epw.albedo[m], 0.115, 0.006) << m;  // the file's 0.11 and 0.12
  }
  const LocationRecord fromEpw = ClimateToRecord(epw);
  const LocationRecord fromRow = ClimateToRecord(row);
  for (int m = 1; m <= 12; ++m) {
    // The same half units carried into the record: 0.5 * 0.316998 for HBar and 0.05 * 1.8 = 0.09 F
    // for TAmb.
    EXPECT_NEAR(V(fromEpw.HBar[m]), V(fromRow.HBar[m]), 0.5 * 0.316998) << m;
    EXPECT_NEAR(V(fromEpw.TAmb[m]), V(fromRow.TAmb[m]), 0.09 + 1e-9) << m;
    // TMains is derived from the monthly dry bulb through the correlation, so the small dry-bulb
    // differences stay within 0.1 F.
    EXPECT_NEAR(V(fromEpw.TMains[m]), V(fromRow.TMains[m]), 0.1) << m;
    // Mean of the hourly ratios at the station pressure against the ratio of
    // the mean dew point at the standard pressure: close, not equal.
    EXPECT_NEAR(V(fromEpw.HumRatio[m]) / V(fromRow.HumRatio[m]), 1, 0.05) << m;
  }
}

// A small EPW: the LOCATION line, the other header lines, and a whole year
// of hours, the day's odd hours at 10 C and 100 Wh/m^2, its even hours at
// 20 C, 300 Wh/m^2 and an albedo of 0.3.
struct EpwHour {
  // All 1-based as in the file; hour runs 1 to 24.
  int month = 1, day = 1, hour = 1;
  // Kept as text so a case can put non-numbers or the missing markers 99.9 and 9999 into a field.
  std::string dryBulb = "10.0", dewPoint = "5.0", pressure = "101325", global = "100";
  // Odd hours keep 999; the small-file means show such hours are left out of the albedo mean.
  std::string albedo = "999";
};

// Builds a 35-field line: date fields 1 to 4, dry bulb at 7, dew point at 8, pressure at 10,
// global horizontal at 14, albedo at 33, and fixed values elsewhere.
std::string HourLine(const EpwHour& h) {
  std::string line = "1999," + std::to_string(h.month) + "," + std::to_string(h.day) + "," +
                     std::to_string(h.hour) + ",60,?9," + h.dryBulb + "," + h.dewPoint + ",70," +
                     h.pressure + ",0,0,300," + h.global;
  // Eighteen zero fields fill 15 to 32, so the albedo lands at field 33 and the line has the 35
  // fields the reader expects.
  for (int field = 15; field <= 32; ++field) line += ",0";
  return line + "," + h.albedo + ",0,0";
}

EpwHour YearHour(int month, int day, int hour) {
  EpwHour h{month, day, hour};
  // Even hours: 20 C, 300 Wh/m^2 and a real albedo, so each day's means come out as round numbers.
  if (hour % 2 == 0) {
    h.dryBulb = "20.0";
    h.global = "300";
    h.albedo = "0.3";
  }
  return h;
}

// The LOCATION line plus the seven other header lines that EpwLines writes.
constexpr int kHeaderLines = 8;
// Index 0 is padding so kDays[m] is month m; February has 28, and only EpwLines adds a leap day.
const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The lines of the file; the hour of the year n (from 1) is line 8 + n.
std::vector<std::string> EpwLines(
    bool leapYear = false,
    const std::string& location = "LOCATION,Small.Town_Airport,-,XYZ,SRC,123,45.5,-100,-6,300") {
  std::vector<std::string> lines = {location};
  for (const char* h : {"DESIGN CONDITIONS,0", "TYPICAL/EXTREME PERIODS,0", "GROUND TEMPERATURES,0",
                        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0", "COMMENTS 1,", "COMMENTS 2,",
                        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31"})
    lines.push_back(h);
  // A leap year adds February 29, giving 8784 hours instead of 8760.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays[m] + (leapYear && m == 2 ? 1 : 0); ++d)
      for (int h = 1; h <= 24; ++h) lines.push_back(HourLine(YearHour(m, d, h)));
  return lines;
}

// The line number of an hour of a year without February 29.
int LineOf(int month, int day, int hour) {
  int n = 0;
  for (int m = 1; m < month; ++m) n += kDays[m] * 24;
  // E.g. LineOf(1, 1, 1) = 9 and LineOf(3, 1, 1) = 8 + 59 * 24 + 1 = 1425. Leap files would shift
  // March onward, so callers use it only on non-leap years.
  return kHeaderLines + n + (day - 1) * 24 + hour;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

MonthlyClimate ReadLines(const std::vector<std::string>& lines) {
  std::istringstream in(Joined(lines));
  // Joins with '\n' and parses under the name "small.epw", which appears in the messages.
  return ReadEpw(in, "small.epw");
}

TEST(EpwFile, MonthlyMeansOfASmallFile) {
  // Every day is identical, so a leap year gives the same means.
  for (const bool leap : {false, true}) {
    const MonthlyClimate c = ReadLines(EpwLines(leap));
    // Dots and underscores become spaces, the region "-" is dropped, the country is appended, and
    // all is in capitals.
    EXPECT_EQ(c.name, "SMALL TOWN AIRPORT XYZ");
    EXPECT_NEAR(c.latitude, 45.5, 0);
    // The daily sum is 12 * 100 + 12 * 300 = 4800 Wh/m^2, i.e. 200 per hour over 24 hours.
    EXPECT_NEAR(c.globalHorizontal[2], 200 * 24, 1e-9);
    EXPECT_NEAR(c.dryBulb[4], 15, 1e-12);
    EXPECT_NEAR(c.dewPoint[4], 5, 1e-12);
    // The EPW reader fills the optional humidityRatio from each hour's dew point of 5 C at the
    // file's pressure of 101325 Pa.
    EXPECT_NEAR((*c.humidityRatio)[4], HumidityRatio(SaturationPressure(5), 101325), 1e-15);
    EXPECT_NEAR(*c.albedo[4], 0.3, 1e-13);  // only the hours that give one
  }
}

// Dew point and dry bulb are given to a tenth of a degree: a dew point that
// rounding put 0.1 above the dry bulb is taken.
TEST(EpwFile, DewPointAtTheDryBulbWithinRounding) {
  std::vector<std::string> lines = EpwLines();
  // January 1 hour 1 is an odd hour with a dry bulb of 10.0, so 10.1 sits one rounding step above
  // it.
  EpwHour h = YearHour(1, 1, 1);
  h.dewPoint = "10.1";
  lines[LineOf(1, 1, 1) - 1] = HourLine(h);
  EXPECT_NO_THROW(ReadLines(lines));
}

// One damage applied to a fresh non-leap year before ReadEpw, and a substring the ClimateDataError
// message must hold.
struct BadEpw {
  const char* label;
  std::function<void(std::vector<std::string>&)> damage;  // of the lines, line n at n - 1
  const char* messagePart;
};

void PrintTo(const BadEpw& c, std::ostream* os) {
  *os << c.label;
}

// Replaces the line of an hour with that hour changed by `change`.
std::function<void(std::vector<std::string>&)> ChangeHour(int month, int day, int hour,
                                                         std::function<void(EpwHour&)> change) {
  // Captures by value so the closure outlives its arguments; the hour is rebuilt from YearHour, so
  // only the changed field differs from the good file.
  return [=](std::vector<std::string>& lines) {
    EpwHour h = YearHour(month, day, hour);
    change(h);
    lines[LineOf(month, day, hour) - 1] = HourLine(h);
  };
}

std::function<void(std::vector<std::string>&)> ReplaceLine(int line, const std::string& text) {
  // `line` is the 1-based file line.
  return [=](std::vector<std::string>& lines) { lines[line - 1] = text; };
}

class BadEpwFiles : public ::testing::TestWithParam<BadEpw> {};

TEST_P(BadEpwFiles, AreRefusedNamingTheLineAndField) {
  const BadEpw c = GetParam();
  std::vector<std::string> lines = EpwLines();
  c.damage(lines);
  std::istringstream in(Joined(lines));
  try {
    ReadEpw(in, "bad.epw");
    FAIL() << c.label;
  } catch (const ClimateDataError& e) {
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadEpwFiles,
    ::testing::Values(
        BadEpw{"short line", ReplaceLine(12, "1999,1,1,4,60,?9,10.0"),
               "bad.epw line 12: has 7 fields, expected 35"},
        BadEpw{"not a number", ChangeHour(1, 1, 5, [](EpwHour& h) { h.dryBulb = "1O.0"; }),
               "line 13: field 7 (dry bulb temperature) \"1O.0\" is not a number"},
        BadEpw{"missing dew point", ChangeHour(1, 1, 6, [](EpwHour& h) { h.dewPoint = "99.9"; }),
               "line 14: field 8 (dew point temperature) is missing"},
        BadEpw{"missing radiation", ChangeHour(1, 1, 7, [](EpwHour& h) { h.global = "9999"; }),
               "line 15: field 14 (global horizontal radiation) is missing"},
        BadEpw{"month 13", ChangeHour(1, 1, 8, [](EpwHour& h) { h.month = 13; }),
               "line 16: field 2 (month) 13 is outside 1 to 12"},
        BadEpw{"day 31 of April", ChangeHour(4, 30, 1, [](EpwHour& h) { h.day = 31; }),
               "field 3 (day) 31 is no day of month 4"},
        BadEpw{"hour 0", ChangeHour(1, 2, 1, [](EpwHour& h) { h.hour = 0; }),
               "field 4 (hour) 0 is outside 1 to 24"},
        BadEpw{"an hour twice", ChangeHour(1, 1, 2, [](EpwHour& h) { h.hour = 1; }),
               "line 10: month 1, day 1, hour 1 is given twice, first on line 9"},
        BadEpw{"a month without hours",
               [](std::vector<std::string>& lines) {
                 // Erases every March line, so the first gap reported is March 1 hour 1.
                 lines.erase(lines.begin() + LineOf(3, 1, 1) - 1, lines.begin() + LineOf(4, 1, 1) - 1);
               },
               "bad.epw: month 3, day 1, hour 1 is missing; an EPW file must hold every hour"},
        BadEpw{"the last 35 hours cut off",
               [](std::vector<std::string>& lines) { lines.resize(lines.size() - 35); },
               "bad.epw: month 12, day 30, hour 14 is missing"},
        BadEpw{"one hour a month",
               [](std::vector<std::string>& lines) {
                 // Keeps the 8 header lines and each month's first hour. The reported hour,
                 // January 1 hour 2, is the earliest gap.
                 std::vector<std::string> kept(lines.begin(), lines.begin() + kHeaderLines);
                 for (int m = 1; m <= 12; ++m) kept.push_back(lines[LineOf(m, 1, 1) - 1]);
                 lines = kept;
               },
               "bad.epw: month 1, day 1, hour 2 is missing"},
        BadEpw{"half a February 29",
               [](std::vector<std::string>& lines) {
                 // Only hour 1 of February 29 goes in before March 1: once a leap day appears, its
                 // whole day is required.
                 lines.insert(lines.begin() + LineOf(3, 1, 1) - 1, HourLine(YearHour(2, 29, 1)));
               },
               "bad.epw: month 2, day 29, hour 2 is missing"},
        BadEpw{"dew point above the dry bulb",
               ChangeHour(6, 1, 1, [](EpwHour& h) { h.dewPoint = "10.2"; }),
               "the dew point 10.2 is above the dry bulb temperature 10.0"},
        BadEpw{"boiling at the station pressure",
               ChangeHour(6, 1, 3, [](EpwHour& h) {
                 // The dry bulb of 70.0 keeps the dew point below it, so it is the low station
                 // pressure that makes the ratio impossible to form.
                 h.dryBulb = "70.0";
                 h.dewPoint = "69.9";
                 h.pressure = "31000";
               }),
               "the dew point 69.9 at the station pressure 31000 gives no humidity ratio"},
        BadEpw{"no data periods", ReplaceLine(8, "COMMENTS 3,"), "there is no DATA PERIODS line"},
        BadEpw{"location fields", ReplaceLine(1, "LOCATION,Town,CA"),
               "line 1: has 3 fields, expected 10"},
        BadEpw{"no location", ReplaceLine(1, "DESIGN CONDITIONS,0"),
               "line 1: is not the LOCATION line"},
        BadEpw{"latitude", ReplaceLine(1, "LOCATION,Town,CA,USA,SRC,1,95,0,0,10"),
               "line 1: field 7 (latitude) 95 is outside"}));

// A name holding terminal control sequences is stored with spaces instead.
TEST(EpwFile, ControlCharactersInNamesBecomeSpaces) {
  // BEL followed directly by ESC yields a single space in the result, so a run of control
  // characters becomes one space; letters are set in capitals.
  const MonthlyClimate c =
      ReadLines(EpwLines(false, "LOCATION,Evil\x1b]0;owned\x07\x1b[2J,-,XYZ,SRC,1,45,0,0,10"));
  EXPECT_EQ(c.name, "EVIL ]0;OWNED [2J XYZ");
}

TEST(EpwFile, NoFileNoText) {
  EXPECT_THROW(ReadEpwFile("/nonexistent/x.epw"), ClimateDataError);
  // SOLMON_TEST_DATA is a directory, which cannot be read as a file; the empty stream has no
  // LOCATION line.
  EXPECT_THROW(ReadEpwFile(SOLMON_TEST_DATA), ClimateDataError);
  std::istringstream empty("");
  EXPECT_THROW(ReadEpw(empty, "empty.epw"), ClimateDataError);
}

struct NameCase {
  const char *city, *region, *country, *name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.city;
}

class EpwNames : public ::testing::TestWithParam<NameCase> {};

// The name is built from the city, region and country fields of the LOCATION line.
TEST_P(EpwNames, CityThenRegionOrCountry) {
  const NameCase c = GetParam();
  EXPECT_EQ(EpwLocationName(c.city, c.region, c.country), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpwNames,
    ::testing::Values(NameCase{"Long.Beach.AP", "CA", "USA", "LONG BEACH AP CA"},
                      NameCase{"SINGAPORE", "-", "SGP", "SINGAPORE SGP"},
                      NameCase{"FORTALEZA/PINTO_MAR", "", "BRA", "FORTALEZA/PINTO MAR BRA"},
                      NameCase{"Chicago Ohare Intl Ap", "IL", "USA", "CHICAGO OHARE INTL AP IL"},
                      NameCase{"Washington.Dc.Dulles.International.Airport", "VA", "USA",
                               "WASHINGTON DC DULLES INTERNAT VA"},
                      NameCase{"Town", "", "", "TOWN"},
                      // UTF-8 names take the single-byte form of weather files, in capitals;
                      // what it cannot hold becomes "?"; a cut counts characters, not bytes.
                      NameCase{"Z\xc3\xbcrich", "", "CHE", "Z\xdcRICH CHE"},
                      NameCase{"\xc5\xa0ibenik", "", "HRV", "\x8aIBENIK HRV"},
                      NameCase{"\xc5\x81\xc3\xb3\x64\xc5\xba", "", "POL", "?\xd3" "D? POL"},
                      NameCase{"S\xc3\xa3o.Jos\xc3\xa9.dos.Campos.\xc3\x81rea.Metropolitana", "SP", "BRA",
                               "S\xc3O JOS\xc9 DOS CAMPOS \xc1REA METR SP"}));

}  // namespace
}  // namespace solmon
