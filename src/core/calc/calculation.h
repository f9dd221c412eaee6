#pragma once
// The working state of one run: the driver's copies of the kinds, the
// parameters and the location the run reads (its own copies: the project's
// stay as they are), the collector and radiation variables of the current
// month, and the way a model raises a calculation message or stops the run.
// Every model function takes it; it lives for one call of RunCalculation.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/last_result.h"
#include "core/calc/run_parameters.h"
#include "core/model/catalogue.h"
#include "core/model/current_location.h"
#include "core/model/numbers.h"
#include "core/model/project_state.h"
#include "core/model/user_prompts.h"

namespace solmon {

// ErrorCode of a run that a model stopped: the results are not valid.
constexpr std::int16_t kCalcStopped = 1;

constexpr int kMonths = 12;
constexpr int kSteps = 8;  // hour-angle steps of the average day
constexpr int kIAMEntries = 10;  // modifier table entries for 0, 10 ... 90 degrees

// Collector run variables, rebuilt by SetupCollector every month.
struct CollectorRun {
  double FRUL = 0;  // W/m^2-C or Btu/hr-ft^2-F
  double FRTA = 0;
  double CcPrime = 0;  // collector capacitance rate per area, kW/m^2-C or Btu/hr-ft^2-F
  double Ct = 0;       // test capacitance rate per area
  double SurfaceSlope = 0;    // degrees (one-axis: the axis slope)
  double SurfaceAzimuth = 0;  // degrees, 0 south, west positive
  int ReceiverOrientation = 0;  // 1 "EW", 2 "NS"
  double AcceptanceAngle = 0;   // degrees
  double ConcentrationRatio = 1;
  std::int32_t IAMGlazings = 0;
  double IAMConstant = 0;
  std::int32_t IAMRow = 1;
  // [row 1..2][entry 1..10]
  std::array<std::array<double, kIAMEntries + 1>, 3> IAMTable{};
  // The test-flow factor of the last month, by FRUL, Ct and Cc'.
  LastResult<3> TestFlowFactor;
};

// Outputs of MonthlyRadiation, valid until the next call.
struct RadiationRun {
  double HBarT = 0;
  double RBar = 0;
  double SBar = 0;
  double TauAlphaRatio = 0;
  double SunsetAngle = 0;
  double SinSunsetAngle = 0;
  std::array<double, kSteps + 1> StepKt{};
  std::array<double, kSteps + 1> StepI0{};
  std::array<double, kSteps + 1> StepTilt{};
  std::array<double, kSteps + 1> StepCosSlope{};
  double StepHours = 0;
  bool FullDay = false;
  double CosDecl = 0;
  // sin and cos of the latitude they were last formed for.
  bool LatitudeKnown = false;
  double Latitude = 0, SinLatitude = 0, CosLatitude = 1;
};

class Calculation {
 public:
  // The kinds, the parameters and the location as the project holds them now.
  Calculation(ProjectState& state, UserPrompts& prompts);

  ProjectState& s;  // the results store, the tables and the run's status
  UserPrompts& prompts;
  int SystemKind = 0;
  int CollectorKind = 0;
  RunParameters Params;
  // Owner codes of the monthly table slots 1..18 (0: empty), as the project's
  // tables hold them; a run frees a table only through FreeMonthlyTable.
  std::array<int, kMonthlySlots + 1> TableOwners{};
  bool AnyOwnedTable = false;  // when none is, no month has table values
  int HeldOwner = 0;  // the owner code of a row the caller holds: no table replaces it
  std::int32_t CalcMessageCode = 0;
  CollectorRun Collector;
  RadiationRun Radiation;
  // Months written by the current model run; a year without any has no annual result.
  int ComputedMonths = 0;
  // Put in front of messages: the location of a multi-location run.
  std::string MessagePrefix;

  bool English() const { return s.UnitSystem == 1; }
  bool Stopped() const { return s.ErrorCode != 0; }
  // A value by unit system: SI first, English second.
  double ByUnits(double si, double english) const { return English() ? english : si; }
  // k of the collector-loop formulas: capacitance rates per area are in kW (SI), FRUL in W.
  double CapacitanceScale() const { return ByUnits(1000, 1); }
  // k3 of the utilizability and building formulas: W-h to kJ (SI), 1 (English).
  double PowerFactor() const { return ByUnits(3.6, 1); }

  // Parameters of the current system, collector and economics sets.
  double SystemParam(int row) const { return SetRow(system_, kSystemSheet, SystemKind, row); }
  double CollectorParam(int row) const {
    return SetRow(collector_, kCollectorSheet, CollectorSheetKind(), row);
  }
  double EconomicsParam(int row) const { return SetRow(economics_, kEconomicsSheet, 1, row); }
  int CollectorSheetKind() const { return CollectorKind < 1 ? 1 : CollectorKind; }
  // A choice row of the system sheet that holds "Yes".
  bool SystemYes(int row) const { return RoundToInt(SystemParam(row)) == 1; }

  // The run's location (the project's, or the one a run over every location
  // has reached), and its values of month m in the project's units.
  const CurrentLocation& Location() const { return location_; }
  void SetLocation(const CurrentLocation& location);
  double HBar(int m) const { return values_.hBar[m]; }
  double TAmb(int m) const { return values_.tAmb[m]; }
  double TMains(int m) const { return values_.tMains[m]; }
  double Reflectance(int m) const { return values_.reflect[m]; }
  double DegDays(int m) const { return values_.degDays[m]; }
  double Latitude() const { return values_.latitude; }
  // The sky temperatures are the one table a run writes into its location.
  void SetSkyTemperature(int m, const Real6& t) { location_.TSky[m] = t; }
  void RefreshSkyTemperatures();

  // The driver starts every model run with this: no message reported yet.
  void ForgetReportedMessages() { reported_.clear(); }
  // Hands a message to the user once per model run.
  void Report(const std::string& text);

 private:
  // A parameter set as the run last used it: decoded once, read by row.
  struct SetView {
    int kind = -1;
    const double* values = nullptr;
  };
  double SetRow(SetView& view, int sheet, int kind, int row) const {
    if (view.kind != kind) [[unlikely]]
      view = {kind, Params.SetValues(sheet, kind)};
    if (row < 0 || row >= kValuesPerSet) [[unlikely]]
      return Params.Value(sheet, kind, row);  // throws
    return view.values[row];
  }
  // The location's monthly values, decoded when the location is set.
  struct LocationValues {
    std::array<double, 13> hBar{}, tAmb{}, tMains{}, reflect{}, degDays{};
    double latitude = 0;
  };

  mutable SetView system_, collector_, economics_;
  CurrentLocation location_;
  LocationValues values_;
  std::vector<std::string> reported_;
};

// Builds the text of CalcMessageCode into ErrorMessage and reports it; the run
// goes on.
void CalcMessage(Calculation& c);

// Stops the run: ErrorCode := kCalcStopped, ErrorMessage := text, reported.
void StopRun(Calculation& c, const std::string& text);

// Stops the run because the row (sheet, kind, row) holds a value the
// calculation cannot use; `requirement` says what it must be ("must be above 0").
void StopForParameter(Calculation& c, int sheet, int kind, int row, const std::string& requirement);
// The same for a row of the current system or collector sheet.
void StopForSystemRow(Calculation& c, int row, const std::string& requirement);
void StopForCollectorRow(Calculation& c, int row, const std::string& requirement);

// The trimmed caption of a catalogue row, for messages.
std::string RowCaption(int sheet, int kind, int row);

// The first row of the sheets the project shows (its current kinds) for
// which found(sheet, kind, row, code) holds; code is the row's catalogue code.
template <class Found>
std::optional<ParameterAddress> FindCurrentRow(const ProjectState& s, Found&& found) {
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    const int kind = s.SheetKind[sheet];
    if (!SheetKindExists(sheet, kind)) continue;
    const std::vector<CatalogueRow>& rows = CatalogueRows(sheet, kind);
    for (int row = 1; row < static_cast<int>(rows.size()); ++row)
      if (found(sheet, kind, row, rows[static_cast<std::size_t>(row)].code))
        return ParameterAddress{sheet, kind, row};
  }
  return std::nullopt;
}

// A choice row whose value rounds to no item of its list (a damaged project,
// or a table of monthly values that gives one): stops the run naming the
// row and true; false for a value the models can use.
bool StopForChoiceOutsideList(Calculation& c, int sheet, int kind, int row, double value);

}  // namespace solmon
