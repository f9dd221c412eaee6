// The JSON results read back: every number the engine computed, bit for bit,
// under the names of the thermal report's columns; names from the files as
// UTF-8; the document's schema.

#include "cli/json_results.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/batch_run.h"
#include "cli/json_reader.h"
#include "core/calc/run_driver.h"
#include "core/files/project_file.h"
#include "core/report/thermal_report.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {
namespace {

using testing::JsonParser;
using testing::JsonValue;

// Defaults.SMN is read from this directory, and ProgramDir is set to it; SOLMON_BINARY_DIR comes
// from the build.
const std::string kBinDir = SOLMON_BINARY_DIR "/bin/";

// Each check sees the text the writer actually produced, parsed back again.
JsonValue RoundTrip(const Json& document) {
  std::ostringstream text;
  document.Write(text);
  return JsonParser::Parse(text.str());
}

ProjectState Defaults(int units, int systemKind, int economicsLevel) {
  ProjectState s;
  ReadProject(s, kBinDir + "Defaults.SMN");
  s.ProgramDir = kBinDir;
  s.UnitSystem = static_cast<std::uint8_t>(units);
  // The location named by the project's LocationIndex is loaded after ProgramDir and the units are
  // set.
  LoadLocation(s, s.LocationIndex);
  s.SheetKind[1] = static_cast<std::int16_t>(systemKind);
  // Sheet 2 is off for system kinds 4, 5 and 8 and on for every other kind; for example kind 4
  // gives 0 and kind 2 gives 1.
  s.SheetKind[2] = static_cast<std::int16_t>(systemKind == 4 || systemKind == 5 || systemKind == 8 ? 0 : 1);
  s.SheetKind[3] = 1;
  // economicsLevel is stored one lower: 2 stores 1, which reads back as "Brief", and 4 stores 3,
  // which reads back as "Cash Flow".
  s.SetParamValue(3, 1, 1, economicsLevel - 1);  // Brief, Detailed, Cash Flow
  return s;
}

// A value read back is the engine's double exactly; no value reads as null.
void ExpectSame(double engine, const JsonValue& read, const std::string& where) {
  if (engine == kNoValue) {
    EXPECT_EQ(read.kind, JsonValue::Kind::Null) << where;
    return;
  }
  ASSERT_EQ(read.kind, JsonValue::Kind::Number) << where;
  // The doubles are compared with no tolerance, so the writer must print enough digits for strtod
  // to return the same bits.
  EXPECT_EQ(read.number, engine) << where << " read back as " << read.number;
}

void ExpectRecords(const ProjectState& s, const JsonValue& location) {
  const std::vector<ThermalHeading> headings = ThermalHeadings(s);
  const JsonValue& records = location["records"];
  // Twelve months and then the year, at index 12.
  ASSERT_EQ(records.items.size(), 13u);
  EXPECT_EQ(records[0]["period"].text, "Jan");
  EXPECT_EQ(records[12]["period"].text, "Year");
  // r counts from 1, as MonthlyResults does, while the JSON array counts from 0; heading f sits in
  // column f + 1 of MonthlyResults.
  for (int r = 1; r <= kYearRecord; ++r) {
    // The year record is always compared; a month the report does not list must read back as null.
    const bool listed = r == kYearRecord || ThermalMonthListed(s, r);
    for (std::size_t f = 0; f < headings.size(); ++f) {
      const std::string where = "record " + std::to_string(r) + " " + headings[f].name;
      if (listed)
        ExpectSame(s.Results.MonthlyResults[r][f + 1], records[r - 1][headings[f].name], where);
      else
        EXPECT_EQ(records[r - 1][headings[f].name].kind, JsonValue::Kind::Null) << where;
    }
  }
}

// Units 0 and 1 crossed with system kinds 1 through 9 give 18 cases.
class JsonEveryKind : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(JsonEveryKind, ReadsBackEveryResultBitForBit) {
  const auto [units, kind] = GetParam();
  // Economics level 4 is used so that the cash flow is present.
  ProjectState s = Defaults(units, kind, 4);
  BatchPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed) << s.ErrorMessage;
  Json document = ResultsDocument("report", "Defaults.SMN", s);
  document.Set("locations", Json::Array().Push(CurrentLocationResults(s)));
  const JsonValue read = RoundTrip(document);

  EXPECT_EQ(read["schema"].text, "solmon-results");
  EXPECT_EQ(read["version"].number, 1);
  // Units 0 reads back as "SI" and 1 as "English".
  EXPECT_EQ(read["units"].text, units ? "English" : "SI");
  EXPECT_EQ(read["system"]["kind"].number, kind);
  const std::vector<ThermalHeading> headings = ThermalHeadings(s);
  ASSERT_EQ(read["fields"].items.size(), headings.size());
  for (std::size_t f = 0; f < headings.size(); ++f) {
    EXPECT_EQ(read["fields"][f]["name"].text, headings[f].name);
    EXPECT_EQ(read["fields"][f]["unit"].text, headings[f].unit);
  }
  const JsonValue& location = read["locations"][0];
  EXPECT_EQ(location["name"].text, s.Location.Record.Name());
  ExpectSame(Real6ToDouble(s.Location.Record.Latitude), location["latitude"], "latitude");
  ExpectRecords(s, location);

  const EconomicsResults& e = s.Economics;
  const JsonValue& econ = location["economics"];
  EXPECT_EQ(econ["level"].text, "Cash Flow");
  ExpectSame(e.LifeCycleSavings, econ["lifeCycleSavings"], "life-cycle savings");
  ExpectSame(e.FirstYearFuelCost, econ["firstYearFuelCost"], "first-year fuel cost");
  ExpectSame(e.Investment, econ["investment"], "investment");
  ExpectSame(e.TaxCredits, econ["taxCredits"], "tax credits");
  const JsonValue& years = econ["cashFlow"]["years"];
  // There are years 0 through Period; the total sits in the next row, CashFlow[Period + 1].
  ASSERT_EQ(years.items.size(), static_cast<std::size_t>(e.Period + 1));
  for (int y = 0; y <= e.Period; ++y) {
    EXPECT_EQ(years[y]["year"].number, y);
    // Columns 4 and 5 of CashFlow are compared as netSavings and presentWorth.
    EXPECT_EQ(years[y]["netSavings"].number, e.CashFlow[y][4]) << "year " << y;
    EXPECT_EQ(years[y]["presentWorth"].number, e.CashFlow[y][5]) << "year " << y;
  }
  EXPECT_EQ(econ["cashFlow"]["total"]["presentWorth"].number, e.CashFlow[e.Period + 1][5]);
}

INSTANTIATE_TEST_SUITE_P(UnitsAndKinds, JsonEveryKind,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Range(1, 10)));

TEST(JsonResults, BriefEconomicsHaveNoCashFlowAndEconomicsOffNoneAtAll) {
  ProjectState s = Defaults(0, 2, 2);
  BatchPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  // Only the location object is written and read back, not a whole document.
  JsonValue location = RoundTrip(CurrentLocationResults(s));
  EXPECT_EQ(location["economics"]["level"].text, "Brief");
  EXPECT_FALSE(location["economics"].Has("cashFlow"));
  // With the economics sheet off, the location has no economics member at all.
  s.SheetKind[3] = 0;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  location = RoundTrip(CurrentLocationResults(s));
  EXPECT_FALSE(location.Has("economics"));
}

TEST(JsonResults, ARunOverEveryLocationGivesEachWithItsNumberAndLatitude) {
  ProjectState s = Defaults(0, 2, 2);
  s.WeatherFileName = "WORLD.WEA";
  // A negative LocationIndex requests a run over the file's locations, and the count check below
  // expects one entry for each record in WORLD.WEA.
  s.LocationIndex = -1;
  Json document = ResultsDocument("run", "Defaults.SMN", s);
  document.Set("locations", Json::Array());
  JsonResultsSink sink(s, document);
  RunRequest request;
  request.Sink = &sink;
  BatchPrompts prompts;
  ASSERT_EQ(RunCalculation(s, request, prompts), RunOutcome::Completed);
  const JsonValue read = RoundTrip(document);
  const WeatherFileRecords file(WeatherFilePath(s));
  ASSERT_EQ(read["locations"].items.size(), static_cast<std::size_t>(file.Count()));
  // Location numbers count from 1, both in the file and in the JSON.
  for (int i = 1; i <= file.Count(); ++i) {
    const JsonValue& location = read["locations"][i - 1];
    EXPECT_EQ(location["number"].number, i);
    EXPECT_EQ(location["name"].text, file.Record(i).Name());
    ExpectSame(Real6ToDouble(file.Record(i).Latitude), location["latitude"], "latitude");
  }
}

TEST(JsonResults, AStudyListsItsParameterAndEachRun) {
  ProjectState s = Defaults(0, 9, 2);
  Json document = ResultsDocument("parametric", "Defaults.SMN", s);
  document.Set("parameter", StudyParameter(s, 1, 9, 5));  // "Daily hot water usage"
  BatchPrompts prompts;
  // s holds only the last run's results, so only the second run's records are compared.
  for (const double usage : {100.0, 200.0}) {
    s.SetParamValue(1, 9, 5, usage);
    ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
    AddStudyRun(document, s, usage);
  }
  const JsonValue read = RoundTrip(document);
  EXPECT_EQ(read["parameter"]["caption"].text, "Daily hot water usage");
  EXPECT_EQ(read["parameter"]["unit"].text, "liters");
  EXPECT_EQ(read["parameter"]["number"].number, 7);
  ASSERT_EQ(read["runs"].items.size(), 2u);
  EXPECT_EQ(read["runs"][1]["value"].number, 200);
  ExpectRecords(s, read["runs"][1]["results"]);
}

struct QuotedCase {
  const char* label;
  std::string in, out;
};

// Valid UTF-8 passes through unchanged, while a lone byte such as 0xDC is taken as a single-byte
// letter and written as two bytes, C3 9C.
TEST(JsonResults, StringsAreValidUtf8WithQuotesAndControlsEscaped) {
  const QuotedCase cases[] = {
      {"plain", "MADISON WI", "\"MADISON WI\""},
      {"quote and backslash", "A\"B\\C", "\"A\\\"B\\\\C\""},
      {"controls", "A\tB\x1b", "\"A\\u0009B\\u001b\""},
      {"UTF-8 kept", "Z\xc3\xbcrich", "\"Z\xc3\xbcrich\""},
      {"single-byte letter", "M\xdcNCHEN", "\"M\xc3\x9cNCHEN\""},
  };
  for (const QuotedCase& c : cases) EXPECT_EQ(JsonQuoted(c.in), c.out) << c.label;
  // A name from a file is single-byte: the euro sign and Š of the code page.
  std::ostringstream text;
  Json::Object().Set("name", Json::Name("\x80 \x8aIBENIK")).Write(text);
  // The parser passes bytes of 0x80 and above through untouched, so the UTF-8 that Json::Name
  // produced is compared byte for byte.
  EXPECT_EQ(JsonParser::Parse(text.str())["name"].text, "\xe2\x82\xac \xc5\xa0IBENIK");
}

TEST(JsonResults, NumbersKeepFullPrecisionAndNonNumbersBecomeNull) {
  std::ostringstream text;
  // NaN has no JSON form and has to come back as null; the other values, including 1e-300, must
  // come back exactly.
  Json::Array().Push(0.1).Push(1.0 / 3).Push(-999.0).Push(1e-300).Push(std::nan("")).Write(text);
  const JsonValue read = JsonParser::Parse(text.str());
  EXPECT_EQ(read[0].number, 0.1);
  EXPECT_EQ(read[1].number, 1.0 / 3);
  EXPECT_EQ(read[2].number, -999.0);
  EXPECT_EQ(read[3].number, 1e-300);
  EXPECT_EQ(read[4].kind, JsonValue::Kind::Null);
}

}  // namespace
}  // namespace solmon::cli
