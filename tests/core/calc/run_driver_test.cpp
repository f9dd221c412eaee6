#include "core/calc/run_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/calc_fixture.h"
#include "support/temp_dir.h"
#include "core/calc/monthly_values.h"
#include "core/model/project_rules.h"
#include "core/model/sheet_model.h"
#include "core/report/multi_location_file.h"
#include "core/weather/weather_file.h"

namespace solmon {
namespace {

using testing::RecordingPrompts;
using testing::SampleLocationEnglish;
using testing::SampleProject;
using testing::Set;

const auto& Records(const ProjectState& s) { return s.Results.MonthlyResults; }

void SetTable(ProjectState& s, int slot, int owner, double january, double step = 0) {
  ValueTable t{};
  t[0] = DoubleToReal6(owner);
  for (int m = 1; m <= 12; ++m) t[m] = DoubleToReal6(january + step * (m - 1));
  s.MonthlyTables[slot] = t;
}

struct FluidCase {
  int units, systemKind;
  double cp;
  bool asks;
};

class FluidCheckTest : public ::testing::TestWithParam<FluidCase> {};

TEST_P(FluidCheckTest, AsksOnlyOutsideTheBounds) {
  const FluidCase& t = GetParam();
  ProjectState s = SampleProject(t.units);
  s.SheetKind[1] = static_cast<std::int16_t>(t.systemKind);
  Set(s, 2, 1, 12, t.cp);
  RecordingPrompts prompts;
  prompts.answer = false;
  const RunOutcome outcome = RunCalculation(s, true, prompts);
  EXPECT_EQ(prompts.questions.size(), t.asks ? 1u : 0u);
  if (t.asks) {
    EXPECT_EQ(outcome, RunOutcome::Cancelled);
  }
  prompts.questions.clear();
  RunCalculation(s, false, prompts);  // later runs of a study do not ask
  EXPECT_TRUE(prompts.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Bounds, FluidCheckTest,
                         ::testing::Values(FluidCase{0, 1, 1.0, false}, FluidCase{0, 1, 1.3, true},
                                           FluidCase{0, 2, 4.19, false}, FluidCase{1, 2, 4.19, true},
                                           FluidCase{1, 1, 0.2, false}, FluidCase{1, 1, 0.3, false},
                                           FluidCase{1, 1, 0.19, true}, FluidCase{1, 1, 0.31, true},
                                           FluidCase{1, 2, 0.7, false}, FluidCase{1, 2, 1.1, false},
                                           FluidCase{1, 2, 1.11, true}, FluidCase{1, 7, 0.7, false},
                                           FluidCase{1, 7, 0.69, true}, FluidCase{1, 6, 2, true},
                                           FluidCase{1, 9, 5, false}, FluidCase{1, 3, 5, false},
                                           FluidCase{0, 2, 2.9, true}, FluidCase{0, 2, 2.94, false}));

TEST(FluidCheck, QuestionTextAndRejection) {
  ProjectState s = SampleProject(1);
  Set(s, 2, 1, 12, 4.19);
  RecordingPrompts prompts;
  prompts.answer = false;
  s.ResultsValid = false;
  const auto block = s.ParamBlock;
  EXPECT_EQ(RunCalculation(s, true, prompts), RunOutcome::Cancelled);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0],
            "Check collector specific heat|The collector fluid specific heat is  4.19 Btu/lb-F "
            "(water: about "
            "1.00 Btu/lb-F).  Is this value correct?");
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_FALSE(s.ResultsValid);
  EXPECT_EQ(Records(s)[1][1], 0);  // nothing was run
  prompts.answer = true;
  EXPECT_EQ(RunCalculation(s, true, prompts), RunOutcome::Completed);
  EXPECT_TRUE(s.ResultsValid);
}

// The value comes with its units and what the system's fluid typically has:
// water's 4.19 typed for an air collector is told from air's 1.00.
TEST(FluidCheck, TheQuestionGivesTheUnitsAndTheFluidsTypicalValue) {
  struct Case {
    int units, systemKind;
    double cp;
    const char* question;
  };
  for (const Case& t : {Case{0, 1, 4.19, "  4.19 kJ/kg-C (air: about 1.00 kJ/kg-C)"},
                        Case{1, 1, 1.0, "  1.00 Btu/lb-F (air: about 0.24 Btu/lb-F)"},
                        Case{0, 2, 1.0, "  1.00 kJ/kg-C (water: about 4.19 kJ/kg-C)"},
                        Case{0, 7, 12.5, " 12.50 kJ/kg-C (water: about 4.19 kJ/kg-C)"}}) {
    ProjectState s = SampleProject(t.units);
    s.SheetKind[1] = static_cast<std::int16_t>(t.systemKind);
    Set(s, 2, 1, 12, t.cp);
    RecordingPrompts prompts;
    prompts.answer = false;
    EXPECT_FALSE(FluidSpecificHeatAccepted(s, prompts));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0],
              std::string("Check collector specific heat|The collector fluid specific heat is") +
                  t.question + ".  Is this value correct?");
  }
}

TEST(MonthlyTables, AppliedDuringTheRunOnly) {
  ProjectState s = SampleProject(0);
  Set(s, 1, 2, 3, -993);  // "Building UA" from monthly table 3
  SetTable(s, 3, 1203, 200, 20);
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  for (int m = 1; m <= 12; ++m) {
    const double ua = 200 + 20 * (m - 1);
    EXPECT_EQ(Records(s)[m][2], Real6ToDouble(s.Location.DegDays[m]) * 86400 * ua / 1e9) << m;
  }
  EXPECT_EQ(s.ParamValue(1, 2, 3), -993);
}

TEST(MonthlyTables, AHeldParameterIsNotReplacedByItsTable) {
  ProjectState s = SampleProject(0);
  Set(s, 1, 2, 3, -993);  // "Building UA" from monthly table 3
  SetTable(s, 3, 1203, 200, 20);
  const auto block = s.ParamBlock;
  RunRequest held;
  held.CheckFluid = false;
  held.Hold = HeldParameter{1, 2, 3, 250.000001};  // read as the project would store it
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, held, prompts), RunOutcome::Completed);
  const double ua = Real6ToDouble(DoubleToReal6(250.000001));
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(Records(s)[m][2], Real6ToDouble(s.Location.DegDays[m]) * 86400 * ua / 1e9) << m;
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_EQ(s.TableOwner(3), 1203);
}

TEST(MonthlyTables, LaterOfTwoOwnersAppliesFromTheNextMonth) {
  ProjectState s = SampleProject(0);
  SetTable(s, 2, 1203, 100);
  SetTable(s, 5, 1203, 500);
  RecordingPrompts prompts;
  Calculation c(s, prompts);
  ApplyMonthlyValues(c, 1);
  EXPECT_EQ(c.SystemParam(3), 100);  // the earlier table applied before it was met again
  EXPECT_EQ(s.TableOwner(2), -1);    // freed in the project
  EXPECT_EQ(s.TableOwner(5), 1203);
  ApplyMonthlyValues(c, 2);
  EXPECT_EQ(c.SystemParam(3), 500);
  EXPECT_EQ(s.ParamValue(1, 2, 3), 250);  // the project's row as it was
}

TEST(MonthlyTables, SkipsTablesOfOtherKindsAngleRowsAndStrangeOwners) {
  ProjectState s = SampleProject(0);
  SetTable(s, 1, 1103, 100);   // kind 1 is not shown
  SetTable(s, 2, 2110, 0.5);   // the flat plate's modifier values: an angle row
  SetTable(s, 3, 1231, 7);     // beyond the catalogue
  SetTable(s, 4, 5101, 7);     // no such sheet
  SetTable(s, 6, 3104, 0.2);   // economics off
  RecordingPrompts prompts;
  Calculation c(s, prompts);
  ApplyMonthlyValues(c, 1);
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= kKindsPerSheet; ++kind)
      for (int row = 0; row < kValuesPerSet; ++row)
        ASSERT_EQ(c.Params.Value(sheet, kind, row), s.ParamValue(sheet, kind, row))
            << sheet << "." << kind << "." << row;
}

TEST(RunDriver, DanglingTableReferenceStopsNamingTheRow) {
  ProjectState s = SampleProject(0);
  Set(s, 1, 2, 3, -995);  // table 5 does not exist
  s.ResultsValid = true;
  const auto block = s.ParamBlock;
  RecordingPrompts prompts;
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped);
  EXPECT_NE(s.ErrorMessage.find("\"Building UA (0 if only DHW)\" of the system sheet"), std::string::npos);
  EXPECT_EQ(s.ParamBlock, block);
  SetTable(s, 5, 1203, 300);  // once the table is there and owned, the run goes
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
}

// A choice row holding a value no item of its list rounds to (a damaged
// project, or a table of monthly values that gives it one) stops the run
// naming the row, and its sheet shows no selection.
TEST(RunDriver, AChoiceOutsideItsListStopsNamingTheRow) {
  constexpr int kFuel = 4;
  const std::string named = "\"Fuel\" of the system sheet must be one of Elec, Gas, Oil, Other";
  for (const double stored : {0.0, 5.0, 1e30, -1e30, 1.7e38}) {
    ProjectState s = SampleProject(0);
    Set(s, 1, 2, kFuel, stored);
    RecordingPrompts prompts;
    EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped) << stored;
    EXPECT_NE(s.ErrorMessage.find(named), std::string::npos) << s.ErrorMessage;
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(Records(s)[r][1], kNoValue);
    const SheetModel sheet(s, 1);
    EXPECT_EQ(sheet.Row(kFuel).Selection, -1) << stored;
    EXPECT_EQ(sheet.Row(kFuel).ValueText(), "");
  }
  ProjectState s = SampleProject(0);
  SetTable(s, 3, 1200 + kFuel, 2, 1e29);  // Gas in January, then no fuel at all
  RecordingPrompts prompts;
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped);
  EXPECT_NE(s.ErrorMessage.find(named), std::string::npos) << s.ErrorMessage;
}

TEST(RunDriver, AnUnknownSystemKindStops) {
  for (int kind : {0, 10}) {
    ProjectState s = SampleProject(0);
    RecordingPrompts prompts;
    ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
    s.SheetKind[1] = static_cast<std::int16_t>(kind);
    EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped) << kind;
    EXPECT_NE(s.ErrorMessage.find("no known system kind"), std::string::npos);
    EXPECT_FALSE(s.ResultsValid);
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(Records(s)[r][1], kNoValue);
  }
}

// The sink of a single-location run gets the one location the project holds.
class RecordingSink : public LocationResultsSink {
 public:
  void Begin(int systemKind, bool economics) override {
    begun.push_back(systemKind * 10 + (economics ? 1 : 0));
  }
  void LocationDone(const std::string& name, const ThermalResults& r, const EconomicsResults&) override {
    names.push_back(name);
    years.push_back(r.MonthlyResults[kYearRecord]);
  }
  std::vector<int> begun;
  std::vector<std::string> names;
  std::vector<std::array<double, kResultFields + 1>> years;
};

TEST(RunDriver, ASingleLocationGoesToTheSinkToo) {
  ProjectState s = SampleProject(0);
  RecordingSink sink;
  RunRequest request;
  request.Sink = &sink;
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, request, prompts), RunOutcome::Completed);
  EXPECT_EQ(sink.begun, std::vector<int>{20});
  EXPECT_EQ(sink.names, std::vector<std::string>{"MADISON WI"});
  EXPECT_EQ(sink.years.at(0), Records(s)[kYearRecord]);
  EXPECT_TRUE(s.ResultsValid);
}

// An older or damaged file may hold location number 0: it is the one
// location whose record the project holds, not every location of the file.
TEST(RunDriver, LocationNumberZeroIsTheStoredLocation) {
  ProjectState one = SampleProject(0);
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(one, false, prompts), RunOutcome::Completed);
  ProjectState zero = SampleProject(0);
  zero.LocationIndex = 0;
  zero.WeatherFileName = "NO SUCH.WEA";  // the file is not read
  ASSERT_EQ(RunCalculation(zero, false, prompts), RunOutcome::Completed) << zero.ErrorMessage;
  EXPECT_TRUE(zero.ResultsValid);
  EXPECT_EQ(Records(zero), Records(one));
  EXPECT_EQ(zero.LocationIndex, 0);
}

// A unit switch made while a kind without degree-days (pool, ICS) is current
// converts the degree-days all the same: a later kind that heats a building
// computes with them as if the switch had been made under it.
TEST(RunDriver, DegreeDaysFollowAUnitSwitchMadeUnderAnyKind) {
  for (const int under : {6, 8}) {
    for (const int units : {0, 1}) {
      ProjectState viaPool = SampleProject(units);
      SwitchSystemKind(viaPool, under);
      SwitchUnitSystem(viaPool, 1 - units);
      SwitchSystemKind(viaPool, 2);
      ProjectState direct = SampleProject(units);
      SwitchUnitSystem(direct, 1 - units);
      EXPECT_EQ(viaPool.Location, direct.Location) << under << " " << units;
      RecordingPrompts prompts;
      PrepareCurrentSheets(viaPool);
      PrepareCurrentSheets(direct);
      ASSERT_EQ(RunCalculation(viaPool, false, prompts), RunOutcome::Completed);
      ASSERT_EQ(RunCalculation(direct, false, prompts), RunOutcome::Completed);
      EXPECT_EQ(Records(viaPool), Records(direct)) << under << " " << units;
      EXPECT_GT(Records(direct)[1][2], 0);  // January heats the building
    }
  }
}

// A weather file of three locations beside a project that runs all of them.
class MultiLocationTest : public ::testing::Test {
 protected:
  MultiLocationTest() {
    const std::string path = testing::WriteTestWeatherFile(
        "THREE.WEA", {SampleLocationEnglish("ALPHA CITY", 43.1), SampleLocationEnglish("BETA TOWN", 30),
                      SampleLocationEnglish("GAMMA VILLE", 55.5)});
    s.ProgramDir = std::filesystem::path(path).parent_path().string() + "/";
    s.WeatherFileName = "THREE.WEA";
    s.LocationIndex = -3;
  }
  RunOutcome Run() { return testing::RunAllLocations(s, options, out, prompts); }
  // The line a single-location run of location n gives (at latitude + slope
  // when slope is not 0).
  std::string SingleLine(int n, double slope = 0) {
    return SingleLineAt(n, [slope](double latitude) {
      return slope != 0 ? std::optional<double>(latitude + slope) : std::nullopt;
    });
  }
  // The same at the collector slope slopeOf(latitude) gives, if any.
  template <class SlopeOf>
  std::string SingleLineAt(int n, SlopeOf slopeOf) {
    ProjectState one = s;
    LoadLocation(one, n);
    one.LocationIndex = static_cast<std::int16_t>(n);
    if (const auto slope = slopeOf(Real6ToDouble(one.Location.Record.Latitude)))
      one.SetParamValue(2, 1, 5, *slope);
    RecordingPrompts p;
    EXPECT_EQ(RunCalculation(one, false, p), RunOutcome::Completed);
    std::ostringstream line;
    MultiLocationWriter(line, 2, options.Monthly, false).WriteLocation(one.Location.Record.Name(), one.Results, one.Economics);
    return line.str();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::string text = out.str(), line;
    for (std::size_t at = 0; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
      lines.push_back(text.substr(0, at + 2));
    return lines;
  }
  void UseWeatherFile(const std::string& name, const std::vector<LocationRecord>& locations) {
    const std::string path = testing::WriteTestWeatherFile(name, locations);
    s.ProgramDir = std::filesystem::path(path).parent_path().string() + "/";
    s.WeatherFileName = name;
    s.LocationIndex = static_cast<std::int16_t>(-static_cast<int>(locations.size()));
  }
  ProjectState s = SampleProject(0);
  RecordingPrompts prompts;
  MultiLocationOptions options;
  std::ostringstream out;
};

TEST_F(MultiLocationTest, OneLinePerLocationEqualToItsSingleRun) {
  const auto block = s.ParamBlock;
  ASSERT_EQ(Run(), RunOutcome::Completed);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "City\tSolar\tHeat\tDhw\tAux\tf  \t\r\n");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(lines[n], SingleLine(n)) << n;
  EXPECT_EQ(s.LocationIndex, -3);
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_FALSE(s.ResultsValid);
  EXPECT_EQ(s.Location.Record.Name(), "GAMMA VILLE");  // the last location read stays
}

TEST_F(MultiLocationTest, LoopsOverTheLocationsTheFileHoldsNow) {
  s.LocationIndex = -2;  // chosen when the file had two
  Run();
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_EQ(s.LocationIndex, -2);
}

TEST_F(MultiLocationTest, SlopeFollowsTheLatitudeDuringTheRunOnly) {
  options.FixedSlope = false;
  options.Slope = 10;
  options.Monthly = true;
  Run();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(lines[n], SingleLine(n, 10)) << n;
  EXPECT_NE(lines[1], SingleLine(1));
  EXPECT_EQ(s.ParamValue(2, 1, 5), 55);
}

// Surfaces face the equator in both hemispheres: a southern location tilts
// by its latitude's magnitude, and the slope stays within 0..180 degrees.
TEST_F(MultiLocationTest, SlopeIsTheLatitudesMagnitudePlusTheOffsetWithinItsRange) {
  UseWeatherFile("SOUTH.WEA", {SampleLocationEnglish("SYDNEY AUS", -33.95), SampleLocationEnglish("NORTH", 30),
                               SampleLocationEnglish("FAR SOUTH", -75)});
  struct Case {
    double offset;
    std::array<double, 3> slopes;
  };
  for (const Case& c : {Case{0, {33.95, 30, 75}}, Case{120, {153.95, 150, 180}}, Case{-40, {0, 0, 35}}}) {
    out.str("");
    options.FixedSlope = false;
    options.Slope = c.offset;
    Run();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(lines[n], SingleLineAt(n, [&](double) { return std::optional(c.slopes[n - 1]); }))
          << "offset " << c.offset << " location " << n;
  }
}

TEST(LatitudeSlope, MagnitudeHeldToTheSlopeRange) {
  EXPECT_EQ(LatitudeSlope(-33.95, 0), 33.95);
  EXPECT_EQ(LatitudeSlope(43.1, 10), 53.1);
  EXPECT_EQ(LatitudeSlope(-80, 120), 180);
  EXPECT_EQ(LatitudeSlope(20, -30), 0);
}

// The shipped world file with slope = |latitude|: every southern station's
// line is that station run alone at that slope.
TEST_F(MultiLocationTest, EverySouthernStationOfTheWorldFileAsRunAlone) {
  s.ProgramDir = std::string(SOLMON_BINARY_DIR) + "/bin/";
  s.WeatherFileName = "WORLD.WEA";
  const WeatherFileRecords file(WeatherFilePath(s));
  s.LocationIndex = static_cast<std::int16_t>(-file.Count());
  options.FixedSlope = false;
  options.Slope = 0;
  ASSERT_EQ(Run(), RunOutcome::Completed);
  const auto lines = Lines();
  ASSERT_EQ(static_cast<int>(lines.size()), file.Count() + 1);
  int southern = 0;
  for (int n = 1; n <= file.Count(); ++n) {
    if (Real6ToDouble(file.Record(n).Latitude) >= 0) continue;
    ++southern;
    EXPECT_EQ(lines[n], SingleLineAt(n, [](double latitude) { return std::optional(-latitude); })) << n;
  }
  EXPECT_GE(southern, 3);
}

TEST_F(MultiLocationTest, MessagesNameTheLocation) {
  Set(s, 1, 2, 2, 20);  // storage out of range everywhere
  Run();
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[1].rfind("BETA TOWN: ", 0), 0u);
  EXPECT_NE(Lines()[2].find("   -999.0000\t"), std::string::npos);
}

TEST_F(MultiLocationTest, StoppedRunWritesNoLineForTheStoppedLocation) {
  Set(s, 1, 2, 5, 0);  // no efficiency of fuel usage
  EXPECT_EQ(Run(), RunOutcome::Stopped);
  EXPECT_EQ(Lines().size(), 1u);  // the header
  EXPECT_EQ(s.ErrorCode, 0);
}

// Bytes after the last whole record are said, as listing the file says
// them, and the run goes on over the whole records.
// (Each test writes a file of its own: the tests may run at the same time.)
TEST_F(MultiLocationTest, TrailingBytesAreReportedAndTheRunGoesOn) {
  std::vector<std::uint8_t> bytes = testing::FileBytes(WeatherFilePath(s));
  s.WeatherFileName = "TRAILING.WEA";
  const std::string path = WeatherFilePath(s);
  bytes.resize(bytes.size() + 100, 0x41);
  testing::WriteBytes(path, bytes);
  ASSERT_EQ(Run(), RunOutcome::Completed);
  EXPECT_EQ(Lines().size(), 4u);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], TrailingBytesNote(path, 100));
  EXPECT_NE(prompts.messages[0].find("ends in 100 bytes that are not a whole location record"),
            std::string::npos);
}

// A name read from a damaged file cannot break the lines and columns.
TEST_F(MultiLocationTest, ControlCharactersInNamesAreWrittenVisibly) {
  testing::WriteTestWeatherFile("NAMES.WEA", {SampleLocationEnglish("TAB\tCR\rLF\nESC\x1b", 43.1)});
  s.WeatherFileName = "NAMES.WEA";
  ASSERT_EQ(Run(), RunOutcome::Completed);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].rfind("TAB\\x09CR\\x0dLF\\x0aESC\\x1b\t", 0), 0u) << lines[1];
}

TEST_F(MultiLocationTest, WithoutAnOutputTheRunIsCancelled) {
  const auto block = s.ParamBlock;
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Cancelled);
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_EQ(s.Location.Record.Name(), "MADISON WI");
}

TEST_F(MultiLocationTest, ParametersComeBackOnEveryWayOut) {
  Set(s, 1, 2, 3, -993);
  SetTable(s, 3, 1203, 200, 20);
  options.FixedSlope = false;
  options.Slope = 5;
  const auto block = s.ParamBlock;

  s.WeatherFileName = "MISSING.WEA";  // the weather file is gone
  EXPECT_THROW(Run(), WeatherFileError);
  EXPECT_EQ(s.ParamBlock, block);
  EXPECT_EQ(s.LocationIndex, -3);
  EXPECT_TRUE(out.str().empty());  // nothing was begun

  s.WeatherFileName = "THREE.WEA";
  // The output file cannot be created.
  MultiLocationFile nowhere((std::filesystem::temp_directory_path() / "no such dir" / "out.txt").string(),
                            false);
  RunRequest request;
  request.Sink = &nowhere;
  request.FixedSlope = false;
  request.Slope = 5;
  EXPECT_THROW(RunCalculation(s, request, prompts), OutputFileError);
  EXPECT_EQ(s.ParamBlock, block);

  std::ostringstream broken;
  broken.setstate(std::ios::badbit);  // writing fails
  EXPECT_THROW(testing::RunAllLocations(s, options, broken, prompts), OutputFileError);
  EXPECT_EQ(s.ParamBlock, block);
}

TEST_F(MultiLocationTest, WritesTheNamedFileWhenTheRunBegins) {
  const std::string name = (std::filesystem::temp_directory_path() / "solmon_engine_tests" / "multi.txt").string();
  std::filesystem::remove(name);
  MultiLocationFile file(name, false);
  RunRequest request;
  request.Sink = &file;
  Set(s, 1, 2, 3, -995);  // a dangling table reference stops the run before it begins
  EXPECT_EQ(RunCalculation(s, request, prompts), RunOutcome::Stopped);
  EXPECT_FALSE(std::filesystem::exists(name));
  Set(s, 1, 2, 3, 200);
  ASSERT_EQ(RunCalculation(s, request, prompts), RunOutcome::Completed);
  file.Finish();
  EXPECT_EQ(file.Locations(), 3);
  std::ifstream in(name, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("City\tSolar\t", 0), 0u);
  EXPECT_NE(text.find("GAMMA VILLE\t"), std::string::npos);
}

}  // namespace
}  // namespace solmon
