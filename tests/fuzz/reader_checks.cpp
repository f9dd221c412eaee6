/*
 * Runs one file reader on raw input and checks what it accepts, aborting through Broken at the
 * first failed check. CheckInput dispatches on Reader, and each reader's own error type counts as
 * a refusal that returns false. An accepted project is checked field by field, then saved and
 * reopened, then shown on its sheets and run. An accepted weather file has its records listed and
 * loaded in both unit systems, then is run over every location. Weather cases share one temporary
 * directory and rewrite the same file in it, and the case name is state shared under a mutex.
 */
#include "fuzz/reader_checks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sstream>

#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/calc/run_driver.h"
#include "core/files/project_file.h"
#include "core/files/project_ini.h"
#include "core/model/sheet_model.h"
#include "core/report/multi_location_file.h"
#include "core/weather/epw_file.h"
#include "core/weather/tmy3_file.h"
#include "core/weather/location_list.h"
#include "core/weather/monthly_climate.h"
#include "core/weather/station_table.h"
#include "core/weather/weather_file.h"
#include "support/calc_fixture.h"
#include "support/temp_dir.h"

namespace solmon::fuzz {

namespace {

// Guards caseName, which SetCaseName and CaseName may reach from different threads; it reads
// "(none)" until a name is set.
std::mutex caseMutex;
std::string caseName = "(none)";

// Every check in this file goes through here, so a false condition never returns: Broken aborts.
void Expect(bool kept, const std::string& promise) {
  if (!kept) Broken(promise);
}

// Answers OK to every message box and yes to every question and drops calculation messages, so a
// run never waits on a user.
class SilentPrompts : public UserPrompts {
 public:
  MessageButton ShowMessageBox(const std::string&, int, bool) override { return MessageButton::OK; }
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void CalculationMessage(const std::string&) override {}
};

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// ---- Projects ---------------------------------------------------------------

void CheckProjectFields(const ProjectState& s) {
  Expect(s.UnitSystem <= 1, "the unit system is 0 or 1");
  Expect(SheetKindExists(1, s.SheetKind[1]), "the system kind is 1..9");
  Expect(s.SheetKind[2] >= 0 && s.SheetKind[2] <= 5, "the collector kind is 0..5");
  Expect(s.SheetKind[3] >= 0 && s.SheetKind[3] <= 1, "the economics switch is 0 or 1");
  Expect(s.WeatherFileName.empty() || WeatherFileNameProblem(s.WeatherFileName).empty(),
         "the weather file name \"" + s.WeatherFileName + "\" is usable");
  for (const Plot& p : s.Plots.PlotList())
    for (const PlotLine& l : p.Lines)
      Expect(l.Info.NPts >= 0 && l.Info.NPts <= kMaxPlotPoints &&
                 l.X.size() == static_cast<std::size_t>(l.Info.NPts) && l.Y.size() == l.X.size(),
             "a plot line holds its points");
}

// Broken is [[noreturn]], so the catch needs no return; any exception other than ProjectFileError
// passes up.
std::vector<std::uint8_t> SavedImage(const ProjectState& s) {
  try {
    return ProjectImage(s);
  } catch (const ProjectFileError& e) {
    Broken(std::string("an accepted project saves: ") + e.what());
  }
}

// What is saved reopens as it was.
void CheckSaveAndReopen(const ProjectState& s) {
  // The check compares bytes, not fields: the reopened project must save to exactly the same
  // image.
  const std::vector<std::uint8_t> image = SavedImage(s);
  ProjectState again;
  std::istringstream in(std::string(image.begin(), image.end()));
  try {
    ReadProject(again, in, "saved.SMN");
  } catch (const ProjectFileError& e) {
    Broken(std::string("a saved project reopens: ") + e.what());
  }
  Expect(SavedImage(again) == image, "a saved project reopens as it was saved");
}

// The run's outcome; nothing when the weather file could not be read. A run
// that stops says why.
std::optional<RunOutcome> CheckedRun(ProjectState& s, const RunRequest& request) {
  SilentPrompts prompts;
  RunOutcome outcome = RunOutcome::Cancelled;
  try {
    outcome = RunCalculation(s, request, prompts);
  } catch (const WeatherFileError&) {
    return std::nullopt;
  } catch (const std::exception& e) {
    Broken(std::string("a run ends with an outcome, not \"") + e.what() + "\"");
  }
  if (outcome == RunOutcome::Stopped) Expect(!s.ErrorMessage.empty(), "a stopped run says why");
  return outcome;
}

// Every value of every monthly result record is checked, as are four economics totals.
void CheckResults(const ProjectState& s) {
  for (const auto& record : s.Results.MonthlyResults)
    for (const double v : record) Expect(std::isfinite(v), "a completed run's results are finite");
  const EconomicsResults& e = s.Economics;
  for (const double v : {e.Investment, e.FirstYearFuelCost, e.LifeCycleCost, e.LifeCycleSavings})
    Expect(std::isfinite(v), "a completed run's economics are finite");
}

// The sheets of the project's kinds show every choice as an item or as
// none; a run completes with finite results or stops saying why.
void CheckSheetsAndRun(ProjectState s) {
  for (int w = 1; w <= kSheets; ++w) {
    if (!SheetKindExists(w, s.SheetKind[w])) continue;
    const SheetModel sheet(s, w);
    for (int row = 1; row <= sheet.NInfo(); ++row) {
      const SheetRow& r = sheet.Row(row);
      // Selection -1 stands for no item; for a list of 3 items the allowed values are -1, 0, 1 and
      // 2.
      if (r.Kind == RowKind::Choice)
        Expect(r.Selection >= -1 && r.Selection < static_cast<int>(ChoiceItems(r.Code).size()),
               "a choice shows an item of its list or none");
    }
  }
  if (s.LocationIndex < 0) s.LocationIndex = 1;  // every location: the weather file's check
  if (CheckedRun(s, RunRequest{}) == RunOutcome::Completed) CheckResults(s);
}

// The order matters: the run is last because it fills results and may set ErrorMessage, and the
// other checks see the project as read.
void CheckAcceptedProject(const ProjectState& s) {
  CheckProjectFields(s);
  CheckSaveAndReopen(s);
  CheckSheetsAndRun(s);
}

// read(stream) on the input; false when it throws the reader's own Error.
template <class Error, class Read>
bool Accepted(std::string_view input, Read&& read) {
  std::istringstream in{std::string(input)};
  try {
    read(in);
  } catch (const Error&) {
    return false;
  }
  return true;
}

// A reader that fills a project from a stream.
template <class Error, class Read>
bool CheckProjectReader(std::string_view input, Read&& read) {
  ProjectState s;
  if (!Accepted<Error>(input, [&](std::istream& in) { read(s, in); })) return false;
  CheckAcceptedProject(s);
  return true;
}

bool CheckProjectFile(std::string_view input) {
  return CheckProjectReader<ProjectFileError>(
      input, [](ProjectState& s, std::istream& in) { ReadProject(s, in, "fuzz.SMN"); });
}

bool CheckDefaultsSource(std::string_view input) {
  return CheckProjectReader<ProjectIniError>(
      input, [](ProjectState& s, std::istream& in) { ReadProjectIni(s, in, "fuzz.ini"); });
}

// ---- Weather files ----------------------------------------------------------

const testing::TempDir& WeatherDir() {
  static const testing::TempDir dir;
  return dir;
}

// The output of a completed run over every location: a line per location,
// no control character but the tabs and line ends, no number that is none.
void CheckMultiLocationText(const std::string& text, int locations) {
  // Counting '\n' gives the header plus one line per location, so 3 locations must give 4 line
  // ends.
  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n';
  Expect(lines == static_cast<std::size_t>(locations) + 1, "a line per location after the header");
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    Expect(tab != std::string::npos && !HasControlCharacter(line.substr(0, tab)),
           "names are written without control characters");
    // Everything from the first tab onward is searched for the text "nan" and "inf", which is how
    // a non-number is printed.
    const std::string values = line.substr(tab);
    Expect(values.find("nan") == std::string::npos && values.find("inf") == std::string::npos,
           "every result is a number");
  }
}

void CheckRunOverEveryLocation(const std::string& dir, int locations) {
  // The sample project is pointed at the file that CheckWeatherFile just wrote; LocationIndex -1
  // asks for every location, and the slope is not fixed.
  ProjectState s = testing::SampleProject(0);
  s.ProgramDir = dir + "/";
  s.WeatherFileName = "FUZZ.WEA";
  s.LocationIndex = -1;
  std::ostringstream out;
  MultiLocationFile file(out, true);
  RunRequest request;
  request.Sink = &file;
  request.FixedSlope = false;
  request.Slope = 10;
  if (CheckedRun(s, request) == RunOutcome::Completed) CheckMultiLocationText(out.str(), locations);
}

// Accepted: every record of the file can be listed.
bool CheckWeatherFile(std::string_view input) {
  // The same path is overwritten for each input, so weather cases cannot run side by side.
  const std::string path = WeatherDir().File("FUZZ.WEA");
  testing::WriteBytes(path, std::vector<std::uint8_t>(input.begin(), input.end()));
  std::string problem;
  const std::vector<LocationRecord> listed = ReadLocationsForListing(path, problem);
  // Records listed before a problem was found are still checked, even when the file as a whole is
  // refused.
  for (const LocationRecord& r : listed) {
    Expect(r.NameBytes[0] <= kLocationNameMax, "a listed location's name has at most 32 characters");
    // Each record is loaded in unit system 0 and in unit system 1; a WeatherFileError while
    // loading is allowed, but finite values are required when loading succeeds.
    for (const int units : {0, 1}) {
      try {
        const CurrentLocation loc = LoadedLocation(path, r, units);
        for (int m = 1; m <= 12; ++m)
          Expect(std::isfinite(Real6ToDouble(loc.TSky[m])) && std::isfinite(Real6ToDouble(loc.DegDays[m])),
                 "a loaded location's derived values are finite");
      } catch (const WeatherFileError&) {
      }
    }
  }
  // The run over every location happens only for a file listed without a problem, and it expects
  // one output line per listed record.
  if (problem.empty()) CheckRunOverEveryLocation(WeatherDir().Path().string(), static_cast<int>(listed.size()));
  return problem.empty();
}

// ---- Climate tables and hourly files ----------------------------------------

struct ClimateRanges {
  // Dry-bulb and dew-point bounds, plus an upper bound on global horizontal radiation, whose lower
  // bound is always 0.
  double dryLo, dryHi, dewLo, dewHi, ghiHi;
};

void CheckClimate(const MonthlyClimate& c, const ClimateRanges& r) {
  Expect(!c.name.empty() && c.name.size() <= kLocationNameMax, "a name has 1 to 32 characters");
  // The single-byte name is converted to UTF-8 before the control-character test.
  Expect(!HasControlCharacter(SingleByteToUtf8(c.name)), "a name holds no control character");
  Expect(Within(c.latitude, -90, 90), "the latitude is -90..90");
  Expect(std::isfinite(c.elevation), "the elevation is finite");
  for (int m = 1; m <= 12; ++m) {
    Expect(Within(c.globalHorizontal[m], 0, r.ghiHi), "the radiation is in range");
    Expect(Within(c.dryBulb[m], r.dryLo, r.dryHi), "the dry bulb is in range");
    Expect(Within(c.dewPoint[m], r.dewLo, r.dewHi), "the dew point is in range");
    // The dew point may exceed the dry bulb by 0.1 plus rounding slack: dry bulb 20.0 with dew
    // point 20.1 passes, while 20.2 fails.
    Expect(c.dewPoint[m] <= c.dryBulb[m] + 0.1 + 1e-9, "the dew point is not above the dry bulb");
    // humidityRatio is optional for the whole year, while albedo is optional month by month.
    if (c.humidityRatio) {
      const double w = (*c.humidityRatio)[m];
      Expect(w > 0 && std::isfinite(w), "the humidity ratio is above 0 and finite");
    }
    if (c.albedo[m]) Expect(Within(*c.albedo[m], 0, 1), "the albedo is 0..1");
  }
  // Converting to a weather record may refuse with ClimateDataError; any other exception escapes.
  try {
    ClimateToRecord(c);
  } catch (const ClimateDataError&) {
  }
}

bool CheckEpw(std::string_view input) {
  MonthlyClimate c;
  if (!Accepted<ClimateDataError>(input, [&](std::istream& in) { c = ReadEpw(in, "fuzz.epw"); }))
    return false;
  CheckClimate(c, {-70, 70, -70, 70, 9998 * 24});
  return true;
}

bool CheckTmy3(std::string_view input) {
  Tmy3Station s;
  try {
    // ReadTmy3 takes the text directly rather than a stream, so Accepted is not used here.
    s = ReadTmy3(input, "fuzz.tmy3");
  } catch (const ClimateDataError&) {
    return false;
  }
  Expect(!s.station.empty() && s.state.size() == 2, "a station has its number and a state of two letters");
  Expect(!HasControlCharacter(SingleByteToUtf8(s.publishedName)), "the published name holds no control character");
  CheckClimate(s.climate, {-90, 70, -100, 70, 1500 * 24});
  return true;
}

bool CheckStationTable(std::string_view input) {
  std::vector<MonthlyClimate> stations;
  if (!Accepted<ClimateDataError>(input, [&](std::istream& in) { stations = ReadStationTable(in, "fuzz.csv"); }))
    return false;
  // Accepting a table that holds no stations counts as a broken promise.
  Expect(!stations.empty(), "an accepted table holds stations");
  for (const MonthlyClimate& c : stations) CheckClimate(c, {-90, 60, -100, 60, 15000});
  return true;
}

}  // namespace

const char* ReaderName(Reader reader) {
  switch (reader) {
    case Reader::ProjectFile: return "project";
    case Reader::WeatherFile: return "weather";
    case Reader::Epw: return "epw";
    case Reader::StationTable: return "stations";
    case Reader::DefaultsSource: return "defaults";
    case Reader::Tmy3: return "tmy3";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

void Broken(const std::string& promise) {
  std::fprintf(stderr, "BROKEN PROMISE in case %s: %s\n", VisibleText(CaseName()).c_str(),
               VisibleText(promise).c_str());
  // Flushing before abort makes sure the message reaches stderr before the program ends.
  std::fflush(stderr);
  std::abort();
}

bool CheckInput(Reader reader, std::string_view input) {
  switch (reader) {
    case Reader::ProjectFile: return CheckProjectFile(input);
    case Reader::WeatherFile: return CheckWeatherFile(input);
    case Reader::Epw: return CheckEpw(input);
    case Reader::StationTable: return CheckStationTable(input);
    case Reader::DefaultsSource: return CheckDefaultsSource(input);
    case Reader::Tmy3: return CheckTmy3(input);
  }
  // Reached only for a value outside the enumerators; that counts as a refusal.
  return false;
}

void SetCaseName(const std::string& name) {
  const std::lock_guard<std::mutex> lock(caseMutex);
  caseName = name;
}

std::string CaseName() {
  const std::lock_guard<std::mutex> lock(caseMutex);
  return caseName;
}

}  // namespace solmon::fuzz
