#include "core/calc/run_driver.h"

#include "core/calc/active_system.h"
#include "core/calc/building_storage.h"
#include "core/calc/collector.h"
#include "core/calc/direct_gain.h"
#include "core/calc/economics.h"
#include "core/calc/general_heating.h"
#include "core/calc/ics_heater.h"
#include "core/calc/model_steps.h"
#include "core/calc/monthly_values.h"
#include "core/calc/pool_heating.h"
#include "core/calc/storage_wall.h"
#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/model/sheet_model.h"
#include "core/weather/weather_file.h"

namespace solmon {

namespace {

// The run's location becomes the project's when the run ends, however it
// ends: in a run over every location the last one read stays current, and
// the pool model leaves its sky temperatures in it.
class KeepRunLocation {
 public:
  explicit KeepRunLocation(Calculation& c) : c_(c) {}
  ~KeepRunLocation() { c_.s.Location = c_.Location(); }
  KeepRunLocation(const KeepRunLocation&) = delete;
  KeepRunLocation& operator=(const KeepRunLocation&) = delete;

 private:
  Calculation& c_;
};

// Kind 9 records read Solar, Dhw, Aux, f: fields 3..5 move one place left.
void ShiftHotWaterFields(ThermalResults& r) {
  for (int rec = 1; rec <= kYearRecord; ++rec) {
    auto& f = r.MonthlyResults[rec];
    f[2] = f[3];
    f[3] = f[4];
    f[4] = f[5];
  }
}

// A stopped run leaves nothing that could pass for a result.
void BlankResults(ThermalResults& r) {
  for (auto& record : r.MonthlyResults)
    for (double& v : record) v = kNoValue;
  r.FuelCostSolar = 0;
  r.FuelCostNoSolar = 0;
}

// A damaged project whose row refers to a table that is not there.
bool StopForDanglingReference(Calculation& c) {
  const auto dangling = FindDanglingReference(c);
  if (!dangling) return false;
  StopForParameter(c, dangling->sheet, dangling->kind, dangling->row,
                   "refers to a table of monthly values that the project does not hold");
  return true;
}

// A damaged project whose choice row holds no item of its list.
bool StopForChoiceOutsideList(Calculation& c) {
  for (int sheet = 1; sheet <= kSheets; ++sheet) {
    const int kind = c.s.SheetKind[sheet];
    if (!SheetKindExists(sheet, kind)) continue;
    for (int row : ChoiceRowsOf(sheet, kind))
      if (StopForChoiceOutsideList(c, sheet, kind, row, c.Params.Value(sheet, kind, row))) return true;
  }
  return false;
}

void HoldParameter(Calculation& c, const HeldParameter& hold) {
  c.Params.Set(hold.sheet, hold.kind, hold.row, hold.value);
  c.HeldOwner = OwnerCode(hold.sheet, hold.kind, hold.row);
}

void RunEconomicsIfOn(Calculation& c) {
  if (c.Stopped() || !EconomicsOn(c.s)) return;
  RunEconomics(c.s, c.Params);
  // Economics that cannot be calculated stop the run like a model does.
  if (c.Stopped()) StopRun(c, c.s.ErrorMessage);
}

// The slope the run's collector stands at, before a month's table values
// take the row's place.
std::optional<double> RunSlope(const Calculation& c) {
  const auto row = CollectorSlopeRow(c.SystemKind, c.CollectorKind);
  if (!row) return std::nullopt;
  const double slope = c.Params.Value(row->sheet, row->kind, row->row);
  if (IsTableReference(slope)) return std::nullopt;
  return slope;
}

RunOutcome RunSingleLocation(Calculation& c, LocationResultsSink* sink) {
  const std::optional<double> slope = RunSlope(c);
  RunSystemModel(c);
  RunEconomicsIfOn(c);
  if (c.Stopped()) return RunOutcome::Stopped;
  c.s.ResultsValid = true;
  if (sink) {
    sink->Begin(c.SystemKind, EconomicsOn(c.s));
    sink->LocationPlace(c.s.LocationIndex, c.Latitude(), slope);
    sink->LocationDone(c.Location().Record.Name(), c.s.Results, c.s.Economics);
  }
  return RunOutcome::Completed;
}

RunOutcome RunAllLocations(Calculation& c, const RunRequest& request) {
  ProjectState& s = c.s;
  if (!request.Sink) return RunOutcome::Cancelled;
  // The file as it is now: it may have grown or shrunk since it was chosen.
  const WeatherFileRecords file(WeatherFilePath(s));
  if (file.TrailingBytes() > 0) c.prompts.CalculationMessage(TrailingBytesNote(file.Path(), file.TrailingBytes()));
  request.Sink->Begin(c.SystemKind, EconomicsOn(s));
  for (int i = 1; i <= file.Count() && !c.Stopped(); ++i) {
    c.SetLocation(LoadedLocation(file.Path(), file.Record(i), s.UnitSystem));
    const std::string name = c.Location().Record.Name();
    if (!request.FixedSlope) WriteCollectorSlope(c, LatitudeSlope(c.Latitude(), request.Slope));
    const std::optional<double> slope = RunSlope(c);
    c.MessagePrefix = name + ": ";
    RunSystemModel(c);
    RunEconomicsIfOn(c);
    if (c.Stopped()) continue;
    request.Sink->LocationPlace(i, c.Latitude(), slope);
    request.Sink->LocationDone(name, s.Results, s.Economics);
  }
  const bool stopped = c.Stopped();
  s.ErrorCode = 0;
  return stopped ? RunOutcome::Stopped : RunOutcome::Completed;
}

// The question names the value with its units and what the system's fluid
// typically has: air in the pebble-bed system, water in the liquid ones.
std::string FluidQuestion(const ProjectState& s, int row, double cp) {
  const DecForm form{DecStyle::FixedDecimal, 2};
  std::string value = FormatValue(cp, form);
  if (value.size() < 6) value.insert(0, 6 - value.size(), ' ');
  const bool english = s.UnitSystem == 1;
  const int unitNo = CatalogueEntry(kCollectorSheet, s.SheetKind[kCollectorSheet], row).unit;
  const std::string unit = " " + UnitEntry(unitNo).Name(english ? kEnglish : kSI);
  const bool air = s.SheetKind[kSystemSheet] == 1;
  const double typical = air ? (english ? 0.24 : 1.0) : (english ? 1.0 : 4.19);
  return "The collector fluid specific heat is" + value + unit + " (" + (air ? "air" : "water") +
         ": about " + FormatValue(typical, form) + unit + ").  Is this value correct?";
}

}  // namespace

bool FluidSpecificHeatAccepted(const ProjectState& s, UserPrompts& prompts,
                               const std::optional<HeldParameter>& hold) {
  const int systemKind = s.SheetKind[kSystemSheet];
  const int collectorKind = s.SheetKind[kCollectorSheet];
  if (collectorKind < 1 || collectorKind > 5) return true;
  const int row = CollectorRowsOf(collectorKind).specificHeat;
  const bool held =
      hold && hold->sheet == kCollectorSheet && hold->kind == collectorKind && hold->row == row;
  const double cp = held ? Real6ToDouble(DoubleToReal6(hold->value))
                         : s.ParamValue(kCollectorSheet, collectorKind, row);
  const double d = s.UnitSystem == 1 ? cp : cp / 4.19;  // Btu/lb-F
  // The bounds as a stored value holds them, so that a bound typed in is accepted.
  const auto stored = [](double bound) { return Real6ToDouble(DoubleToReal6(bound)); };
  bool suspicious = false;
  if (systemKind == 1) suspicious = d < stored(0.2) || d > stored(0.3);
  if (systemKind == 2 || systemKind == 6 || systemKind == 7)
    suspicious = d < stored(0.7) || d > stored(1.1);
  if (!suspicious) return true;
  return prompts.AskYesNo("Check collector specific heat", FluidQuestion(s, row, cp));
}

void WriteCollectorSlope(Calculation& c, double slope) {
  if (const auto row = CollectorSlopeRow(c.SystemKind, c.CollectorKind))
    c.Params.Set(row->sheet, row->kind, row->row, slope);
}

void RunSystemModel(Calculation& c) {
  ClearResults(c);
  c.ForgetReportedMessages();
  switch (c.SystemKind) {
    case 1:
    case 2:
    case 9: RunActiveSystem(c); break;
    case 3: RunBuildingStorage(c); break;
    case 4: RunDirectGain(c); break;
    case 5: RunStorageWall(c); break;
    case 6: RunPoolHeating(c); break;
    case 7: RunGeneralSystem(c); break;
    case 8: RunICSWaterHeater(c); break;
    default: StopRun(c, "Calculation stopped: the project names no known system kind."); break;
  }
  if (c.Stopped()) return BlankResults(c.s.Results);
  if (c.SystemKind == 9) ShiftHotWaterFields(c.s.Results);
}

RunOutcome RunCalculation(ProjectState& s, const RunRequest& request, UserPrompts& prompts) {
  s.ErrorCode = 0;
  s.ErrorMessage.clear();
  PrepareCurrentSheets(s);
  if (request.CheckFluid && !FluidSpecificHeatAccepted(s, prompts, request.Hold))
    return RunOutcome::Cancelled;
  Calculation c(s, prompts);
  KeepRunLocation keep(c);
  s.ResultsValid = false;  // whatever the run leaves in the store is not the last results
  if (StopForDanglingReference(c) || StopForChoiceOutsideList(c)) {
    BlankResults(s.Results);
    return RunOutcome::Stopped;
  }
  if (request.Hold) HoldParameter(c, *request.Hold);
  return IsAllLocations(s.LocationIndex) ? RunAllLocations(c, request) : RunSingleLocation(c, request.Sink);
}

RunOutcome RunCalculation(ProjectState& s, bool checkFluid, UserPrompts& prompts) {
  RunRequest request;
  request.CheckFluid = checkFluid;
  return RunCalculation(s, request, prompts);
}

}  // namespace solmon
