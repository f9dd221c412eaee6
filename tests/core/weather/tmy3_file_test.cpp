/*
 * Tests the TMY3 reader against the published files in the test data. It checks the header fields
 * and the monthly means the reader computes against sums worked out here from the raw columns. It
 * also checks the record made in English units and the handling of dew points above the dry bulb.
 * Damaged copies of a file, made by editing its lines, must be refused with a message that names
 * the line. Published station names must be shortened to fit 32 characters and made unique.
 */
#include "core/weather/tmy3_file.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/weather/hourly_statistics.h"
#include "core/weather/psychrometrics.h"
#include "core/weather/tmy3_names.h"

namespace solmon {
namespace {

const std::string kData = SOLMON_TEST_DATA;
const std::string kGolden = kData + "/CO-Denver_Centennial_Golden_Nrel.tmy3";
const std::string kBettles = kData + "/AK-Bettles_Field.tmy3";
const std::string kSantaMaria = kData + "/CA-Santa_Maria_Public_Arpt.tmy3";
// Days of each month of a non-leap year, at indices 1 to 12. Index 0 is unused, so months index
// directly, as in the climate arrays.
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Reads raw bytes, so the published files' "\r" line ends stay in the text.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a text without their "\n" (a published file's keep their "\r").
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Drops a trailing "\r" before splitting. getline gives no empty field after a final comma, so one
// is added: "a,b," gives three fields, not two.
std::vector<std::string> Split(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Puts back the "\r" that Split removed, so an edited line ends like a published one.
std::string Unsplit(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line + "\r";
}

// The position of a column in the published files.
std::size_t ColumnOf(const std::string& name) {
  const std::vector<std::string> names = Split(Lines(FileText(kGolden))[1]);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i;
  throw std::runtime_error("no column " + name);
}

// The monthly statistics worked out here from the file's fields, the way a
// person would with a spreadsheet: sums over each month's hours.
struct Sums {
  // Indexed by month, 1 to 12. saturated counts the hours whose dew point was lowered to the dry
  // bulb.
  std::array<double, 13> ghi{}, dryBulb{}, humidity{}, albedo{};
  std::array<int, 13> hours{}, albedoHours{}, saturated{};
};

Sums SumsOf(const std::string& path) {
  const std::vector<std::string> lines = Lines(FileText(path));
  const std::size_t ghi = ColumnOf("GHI (W/m^2)"), dry = ColumnOf("Dry-bulb (C)"),
                    dew = ColumnOf("Dew-point (C)"), p = ColumnOf("Pressure (mbar)"), alb = ColumnOf("Alb (unitless)");
  Sums s;
  // Data start at index 2, after the header line and the column names. The month is the first two
  // characters of the MM/DD/YYYY date.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string> f = Split(lines[i]);
    const int m = std::stoi(f[0].substr(0, 2));
    const double t = std::stod(f[dry]);
    double td = std::stod(f[dew]);
    // Only a dew point more than 0.1 above the dry bulb is replaced by the dry bulb and counted. A
    // smaller excess is taken as it is.
    if (td > t + 0.1) {
      td = t;
      ++s.saturated[m];
    }
    const double pw = SaturationPressure(td);
    // Humidity ratio from the saturation pressure at the dew point and the station pressure, with
    // mbar times 100 giving Pa: w = 0.621945 pw / (p - pw).
    s.humidity[m] += 0.621945 * pw / (std::stod(f[p]) * 100 - pw);
    s.ghi[m] += std::stod(f[ghi]);
    s.dryBulb[m] += t;
    // Only positive albedos count, and they have their own hour count. A month whose albedos are
    // all 0 therefore has no mean.
    if (std::stod(f[alb]) > 0) {
      s.albedo[m] += std::stod(f[alb]);
      ++s.albedoHours[m];
    }
    ++s.hours[m];
  }
  return s;
}

struct Published {
  std::string path, station, publishedName, state, name;
  double latitude, longitude, elevation;
  int saturated;
};

class PublishedFiles : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedFiles, GiveTheStatisticsOfTheirHours) {
  const Published& p = GetParam();
  const Tmy3Station s = ReadTmy3File(p.path);
  EXPECT_EQ(s.station, p.station);
  EXPECT_EQ(s.publishedName, p.publishedName);
  EXPECT_EQ(s.state, p.state);
  const MonthlyClimate& c = s.climate;
  EXPECT_EQ(c.name, p.name);
  EXPECT_EQ(c.country, "USA");
  EXPECT_EQ(c.latitude, p.latitude);
  EXPECT_EQ(c.longitude, p.longitude);
  EXPECT_EQ(c.elevation, p.elevation);
  const Sums sums = SumsOf(p.path);
  int saturated = 0;
  for (int m = 1; m <= 12; ++m) {
    // The year must be whole: for example, January has 31 * 24 = 744 hours. This lets the means
    // divide by the full count.
    ASSERT_EQ(sums.hours[m], kDays[m] * 24) << m;
    // Irradiance is a daily total: the month's hourly sum divided by its days, not by its hours.
    EXPECT_NEAR(c.globalHorizontal[m], sums.ghi[m] / kDays[m], 1e-9) << m;
    EXPECT_NEAR(c.dryBulb[m], sums.dryBulb[m] / sums.hours[m], 1e-12) << m;
    EXPECT_NEAR((*c.humidityRatio)[m], sums.humidity[m] / sums.hours[m], 1e-15) << m;
    // A month has an albedo exactly when at least one of its hours gave a positive one.
    EXPECT_EQ(c.albedo[m].has_value(), sums.albedoHours[m] > 0) << m;
    if (c.albedo[m]) {
      EXPECT_NEAR(*c.albedo[m], sums.albedo[m] / sums.albedoHours[m], 1e-12) << m;
    }
    EXPECT_EQ(c.saturatedHours[m], sums.saturated[m]) << m;
    saturated += sums.saturated[m];
  }
  EXPECT_EQ(saturated, p.saturated);
  // The record: English units, the albedo where given, else the snow rule.
  const LocationRecord r = ClimateToRecord(c);
  EXPECT_EQ(r.Name(), p.name);
  for (int m = 1; m <= 12; ++m) {
    // 0.316998 turns Wh/m^2 into Btu/ft^2, and temperatures become Fahrenheit. The reflectance is
    // the albedo mean if there is one. Otherwise it is 0.7 for a monthly mean below -5 C and 0.2
    // above that.
    EXPECT_NEAR(Real6ToDouble(r.HBar[m]), sums.ghi[m] / kDays[m] * 0.316998, 1e-8) << m;
    EXPECT_NEAR(Real6ToDouble(r.TAmb[m]), sums.dryBulb[m] / sums.hours[m] * 1.8 + 32, 1e-9) << m;
    const double dryBulb = sums.dryBulb[m] / sums.hours[m];
    const double reflect = sums.albedoHours[m] ? sums.albedo[m] / sums.albedoHours[m] : dryBulb < -5 ? 0.7 : 0.2;
    EXPECT_NEAR(Real6ToDouble(r.Reflect[m]), reflect, 1e-11) << m;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tmy3, PublishedFiles,
    ::testing::Values(
        // Albedo measured, no correction; the network of the site's bracket goes.
        Published{kGolden, "724666", "DENVER/CENTENNIAL [GOLDEN - NREL]", "CO", "DENVER/CENTENNIAL GOLDEN CO",
                  39.742, -105.179, 1829, 0},
        // No albedo (every hour 0); 212 December hours with the dew point above the dry bulb.
        Published{kBettles, "701740", "BETTLES FIELD", "AK", "BETTLES FIELD AK", 66.917, -151.517, 196, 212},
        // No albedo; dew points above the dry bulb in March and September.
        Published{kSantaMaria, "723940", "SANTA MARIA PUBLIC ARPT", "CA", "SANTA MARIA PUBLIC ARPT CA", 34.917,
                  -120.467, 77, 182}));

// CorrectionNote is empty when no hour was corrected, as for Golden. SaturatedHoursText gives the
// total and then each month that has corrected hours, in month order.
TEST(Tmy3File, CorrectionsAreSaidByMonth) {
  const MonthlyClimate bettles = ReadTmy3File(kBettles).climate;
  EXPECT_EQ(bettles.saturatedHours[12], 212);
  EXPECT_EQ(CorrectionNote(bettles),
            "the dew point lay above the dry bulb temperature in 212 hours (December 212); they were taken as "
            "saturated");
  EXPECT_EQ(SaturatedHoursText(ReadTmy3File(kSantaMaria).climate), "182 hours (March 119, September 63)");
  EXPECT_EQ(CorrectionNote(ReadTmy3File(kGolden).climate), "");
}

// The columns are found by their names: every line's fields reversed read
// the same, to the last bit.
TEST(Tmy3File, ReorderedColumnsReadTheSame) {
  std::vector<std::string> lines = Lines(FileText(kGolden));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> f = Split(lines[i]);
    std::reverse(f.begin(), f.end());
    lines[i] = Unsplit(f);
  }
  const MonthlyClimate reordered = ReadTmy3(Joined(lines), "reordered.tmy3").climate;
  const MonthlyClimate published = ReadTmy3File(kGolden).climate;
  EXPECT_EQ(reordered.globalHorizontal, published.globalHorizontal);
  EXPECT_EQ(reordered.dryBulb, published.dryBulb);
  EXPECT_EQ(reordered.humidityRatio, published.humidityRatio);
  EXPECT_EQ(reordered.albedo, published.albedo);
}

// An albedo of 0 is no value, and a file without the column has none: the
// snow rule stands in.
TEST(Tmy3File, AnAlbedoOfZeroOrNoColumnIsNoValue) {
  const std::size_t alb = ColumnOf("Alb (unitless)");
  std::vector<std::string> zero = Lines(FileText(kGolden)), none = zero;
  for (std::size_t i = 1; i < zero.size(); ++i) {
    std::vector<std::string> f = Split(zero[i]);
    // January's albedos are set to 0 on data lines only, from index 2 on. The column names line
    // (index 1) is left alone.
    if (i >= 2 && f[0].starts_with("01/")) f[alb] = "0.000";
    zero[i] = Unsplit(f);
    // The erase comes after zero[i] is stored, so the none copy carries January's zeros too. It
    // lacks the column on the names line and on every data line alike.
    f.erase(f.begin() + static_cast<std::ptrdiff_t>(alb));
    none[i] = Unsplit(f);
  }
  const MonthlyClimate published = ReadTmy3File(kGolden).climate;
  const MonthlyClimate januaryZero = ReadTmy3(Joined(zero), "zero.tmy3").climate;
  EXPECT_FALSE(januaryZero.albedo[1]);
  EXPECT_EQ(januaryZero.albedo[2], published.albedo[2]);
  const MonthlyClimate noColumn = ReadTmy3(Joined(none), "none.tmy3").climate;
  for (int m = 1; m <= 12; ++m) EXPECT_FALSE(noColumn.albedo[m]) << m;
  EXPECT_EQ(noColumn.dryBulb, published.dryBulb);
}

// ---- Damaged files -------------------------------------------------------

using Damage = std::function<void(std::vector<std::string>&)>;  // line n at n - 1

struct BadTmy3 {
  const char* label;
  Damage damage;
  const char* messagePart;
};

// Makes gtest print a case by its label instead of dumping the struct's bytes.
void PrintTo(const BadTmy3& c, std::ostream* os) {
  *os << c.label;
}

// Sets the field of a column on the data lines [first, last] (1-based line numbers).
Damage SetField(const char* column, std::size_t first, std::size_t last, std::string value) {
  // Positions come from the published names line. The line numbers are 1-based, hence lines[n -
  // 1].
  return [=](std::vector<std::string>& lines) {
    const std::size_t at = ColumnOf(column);
    for (std::size_t n = first; n <= last; ++n) {
      std::vector<std::string> f = Split(lines[n - 1]);
      f[at] = value;
      lines[n - 1] = Unsplit(f);
    }
  };
}

// Dew points `above` degrees above the dry bulb on the data lines [first, last].
Damage DewAbove(std::size_t first, std::size_t last, double above) {
  return [=](std::vector<std::string>& lines) {
    const std::size_t dry = ColumnOf("Dry-bulb (C)"), dew = ColumnOf("Dew-point (C)");
    for (std::size_t n = first; n <= last; ++n) {
      std::vector<std::string> f = Split(lines[n - 1]);
      // The dew point becomes the dry bulb plus above. Any excess over 0.1 is then counted as
      // saturated.
      f[dew] = std::to_string(std::stod(f[dry]) + above);
      lines[n - 1] = Unsplit(f);
    }
  };
}

Damage ReplaceLine(std::size_t n, std::string text) {
  return [=](std::vector<std::string>& lines) { lines[n - 1] = text; };
}

class BadTmy3Files : public ::testing::TestWithParam<BadTmy3> {};

// Each case damages a fresh copy of the Golden lines. The read must throw a ClimateDataError whose
// text contains messagePart, and FAIL reports a damaged copy that was read.
TEST_P(BadTmy3Files, AreRefusedNamingTheLine) {
  const BadTmy3& c = GetParam();
  std::vector<std::string> lines = Lines(FileText(kGolden));
  c.damage(lines);
  try {
    ReadTmy3(Joined(lines), "bad.tmy3");
    FAIL() << c.label;
  } catch (const ClimateDataError& e) {
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTmy3Files,
    ::testing::Values(
        BadTmy3{"cut within a line",
                [](std::vector<std::string>& lines) {
                  lines.resize(5000);
                  lines.back().resize(lines.back().size() / 2);
                },
                "bad.tmy3 line 5000: has 35 fields, expected 71"},
        BadTmy3{"cut after a line", [](std::vector<std::string>& lines) { lines.resize(8000); },
                "bad.tmy3: month 11, day 30, hour 7 is missing; a TMY3 file must hold every hour of a whole year"},
        BadTmy3{"an hour twice", [](std::vector<std::string>& lines) { lines[3] = lines[2]; },
                "bad.tmy3 line 4: month 1, day 1, hour 1 is given twice, first on line 3"},
        BadTmy3{"not a number", SetField("Dry-bulb (C)", 100, 100, "1O.5"),
                "bad.tmy3 line 100: column \"Dry-bulb (C)\": \"1O.5\" is not a number"},
        BadTmy3{"empty field", SetField("GHI (W/m^2)", 101, 101, ""),
                "bad.tmy3 line 101: column \"GHI (W/m^2)\": \"\" is not a number"},
        BadTmy3{"out of range", SetField("GHI (W/m^2)", 102, 102, "2000"),
                "line 102: column \"GHI (W/m^2)\": 2000 is outside 0 to 1500"},
        BadTmy3{"no such date", SetField("Date (MM/DD/YYYY)", 10, 10, "02/30/1995"),
                "line 10: column \"Date (MM/DD/YYYY)\": \"02/30/1995\" is no date"},
        BadTmy3{"half an hour", SetField("Time (HH:MM)", 11, 11, "01:30"),
                "line 11: column \"Time (HH:MM)\": \"01:30\" is no hour from 01:00 to 24:00"},
        BadTmy3{"missing column",
                [](std::vector<std::string>& lines) {
                  // Renaming one header makes a required column missing. The message quotes the
                  // name the reader looks for.
                  lines[1].replace(lines[1].find("Dew-point (C)"), 13, "Dewpoint (C)");
                },
                "bad.tmy3 line 2: the column \"Dew-point (C)\" is missing"},
        BadTmy3{"no column line", [](std::vector<std::string>& lines) { lines.resize(1); },
                "bad.tmy3 line 2: there is no line of column names"},
        BadTmy3{"latitude", ReplaceLine(1, "724666,\"GOLDEN\",CO,-7.0,95.0,-105.179,1829"),
                "bad.tmy3 line 1: field 5 (latitude) 95.0 is outside -90 to 90"},
        BadTmy3{"header fields", ReplaceLine(1, "724666,\"GOLDEN\",CO,-7.0,39.742"),
                "bad.tmy3 line 1: has 5 fields, expected 7"},
        BadTmy3{"state", ReplaceLine(1, "724666,\"GOLDEN\",Colorado,-7.0,39.742,-105.179,1829"),
                "line 1: field 3 (state) \"Colorado\" is not a state code of two capitals"},
        BadTmy3{"no name", ReplaceLine(1, "724666,\"  \",CO,-7.0,39.742,-105.179,1829"),
                "line 1: field 2 (name) is empty"},
        BadTmy3{"boiling at the station pressure",
                [](std::vector<std::string>& lines) {
                  // The dew point stays 0.1 below the dry bulb, so no saturation correction
                  // applies. At a station pressure of 310 mbar, this dew point leaves no humidity
                  // ratio.
                  SetField("Dry-bulb (C)", 3, 3, "70.0")(lines);
                  SetField("Dew-point (C)", 3, 3, "69.9")(lines);
                  SetField("Pressure (mbar)", 3, 3, "310")(lines);
                },
                "bad.tmy3 line 3: the dew point 69.9 C at the station pressure 31000 Pa gives no humidity ratio"},
        // 439 of 8760 hours is more than 5 %.
        BadTmy3{"too many dew points above the dry bulb", DewAbove(3, 441, 5),
                "bad.tmy3: the dew point lies above the dry bulb temperature in 439 of 8760 hours, first on line 3"},
        BadTmy3{"empty file", [](std::vector<std::string>& lines) { lines.clear(); },
                "bad.tmy3 line 1: the file is empty"}));

// 5 % of the hours may be taken as saturated, and a dew point above the dry
// bulb by no more than the rounding is taken as it is.
TEST(Tmy3File, FivePerCentOfTheHoursMayBeSaturated) {
  std::vector<std::string> lines = Lines(FileText(kGolden));
  DewAbove(3, 440, 5)(lines);    // 438 January hours
  DewAbove(800, 810, 0.05)(lines);  // within the rounding: not corrected
  const MonthlyClimate c = ReadTmy3(Joined(lines), "saturated.tmy3").climate;
  EXPECT_EQ(c.saturatedHours[1], 438);
  EXPECT_EQ(c.saturatedHours[2], 0);
  EXPECT_EQ(SaturatedHoursText(c), "438 hours (January 438)");
}

TEST(Tmy3File, IsKnownByItsColumns) {
  // Recognition goes by the columns. A TMY3 header line alone, or an EPW-style text, is not taken
  // as TMY3.
  EXPECT_TRUE(LooksLikeTmy3(FileText(kGolden)));
  EXPECT_FALSE(LooksLikeTmy3("724666,\"GOLDEN\",CO,-7.0,39.742,-105.179,1829\n"));
  EXPECT_FALSE(LooksLikeTmy3("LOCATION,Town,CA,USA,SRC,1,34,-118,-8,12\nDESIGN CONDITIONS,0\n"));
}

// ---- Names -----------------------------------------------------------------

struct NameCase {
  const char* published;
  const char* state;
  const char* name;
};

class Tmy3Names : public ::testing::TestWithParam<NameCase> {};

// The name must equal the expected one and fit the record's 32 characters.
TEST_P(Tmy3Names, AreReadableAndFitTheRecord) {
  const NameCase& c = GetParam();
  const std::string name = Tmy3LocationName(c.published, c.state);
  EXPECT_EQ(name, c.name);
  EXPECT_LE(name.size(), 32u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tmy3Names,
    ::testing::Values(
        NameCase{"BETTLES FIELD", "AK", "BETTLES FIELD AK"},
        // The network of a site goes; its place stays while the name fits.
        NameCase{"DENVER/CENTENNIAL [GOLDEN - NREL]", "CO", "DENVER/CENTENNIAL GOLDEN CO"},
        NameCase{"SEATTLE BOEING FIELD [ISIS]", "WA", "SEATTLE BOEING FIELD WA"},
        NameCase{"DEL RIO [UT]", "TX", "DEL RIO TX"},
        // 39 characters: the site's place goes.
        NameCase{"BARROW W POST-W ROGERS ARPT [NSA - ARM]", "AK", "BARROW W POST-W ROGERS ARPT AK"},
        // Common words short first, then the place.
        NameCase{"AMARILLO INTERNATIONAL AP [CANYON - UT]", "TX", "AMARILLO INTL AP CANYON TX"},
        NameCase{"WASHINGTON DC DULLES INTL AR [STERLING - ISIS]", "VA", "WASHINGTON DC DULLES INTL AR VA"},
        NameCase{"UNIV OF ILLINOIS WI [BONDVILLE - SURFRAD]", "IL", "UNIV OF ILLINOIS WI BONDVILLE IL"},
        // Exactly 32 with the state: kept as published.
        NameCase{"PHILADELPHIA INTERNATIONAL AP", "PA", "PHILADELPHIA INTERNATIONAL AP PA"},
        NameCase{"SAINT MARY`S (AWOS)", "AK", "SAINT MARY'S (AWOS) AK"},
        NameCase{"ANTIGO\\LANG(AWOS)", "WI", "ANTIGO/LANG (AWOS) WI"},
        NameCase{"CLOVIS MUNI  (AWOS)", "NM", "CLOVIS MUNI (AWOS) NM"},
        NameCase{"Zürich Kloten", "ZH", "Z\xDCRICH KLOTEN ZH"},
        NameCase{"[ISIS]", "CO", "[ISIS] CO"},
        // Nothing to shorten: words go from the end, a single word is cut.
        NameCase{"A VERY LONG STATION NAME WITH MANY WORDS IN IT", "XY", "A VERY LONG STATION NAME WITH XY"},
        NameCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ", "XY", "ABCDEFGHIJKLMNOPQRSTUVWXYZABC XY"}));

TEST(Tmy3Names, RepeatedNamesGetANumberBeforeTheState) {
  std::vector<std::string> names = {"A XY", "A XY", "B XY", "A XY", "A 2 XY",
                                    "PHILADELPHIA INTERNATIONAL AP PA", "PHILADELPHIA INTERNATIONAL AP PA"};
  // The first of a name keeps it, and each repeat takes a number before the state. The number
  // skips any already in use: "A 2 XY" exists, so the repeats become 3 and 4. Where the number
  // would not fit in 32 characters, the word before it gives way, as AP does here.
  MakeNamesUnique(names);
  EXPECT_EQ(names, (std::vector<std::string>{"A XY", "A 3 XY", "B XY", "A 4 XY", "A 2 XY",
                                             "PHILADELPHIA INTERNATIONAL AP PA",
                                             "PHILADELPHIA INTERNATIONAL 2 PA"}));
}

}  // namespace
}  // namespace solmon
