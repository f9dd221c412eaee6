/*
 * Builds the solmon-results JSON from a project's state: the head with units, sheets and field
 * names, then an object per location with its period records and, with economics on, an economics
 * object that may hold a cash-flow table. Batch runs add locations through JsonResultsSink, which
 * needs a location's place before its results. Parametric studies instead add runs built from the
 * current location's results.
 */
#include "cli/json_results.h"

#include <algorithm>

#include "core/base/real6.h"
#include "core/model/catalogue.h"
#include "core/model/numbers.h"
#include "core/model/project_rules.h"
#include "core/model/units.h"
#include "core/report/thermal_report.h"

namespace solmon::cli {

namespace {

constexpr const char* kPeriods[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Year"};

// Compared exactly, since kNoValue is a marker and not a computed number.
Json Value(double v) { return v == kNoValue ? Json() : Json(v); }

// A kind with no table, such as 0 for a project without a collector sheet, gives null.
Json Sheet(int sheet, int kind) {
  if (!SheetKindExists(sheet, kind)) return Json();
  return Json::Object().Set("kind", kind).Set("title", SheetTitle(sheet, kind));
}

// record indexes kPeriods directly, whose index 0 is unused. Field f reads column f + 1 of the
// results. A month the thermal report does not list gets null in every field, so every record has
// the same keys.
Json Record(const ProjectState& s, const std::vector<ThermalHeading>& headings, const ThermalResults& r,
            int record) {
  Json j = Json::Object().Set("period", kPeriods[record]);
  const bool listed = record == kYearRecord || ThermalMonthListed(s, record);
  for (std::size_t f = 0; f < headings.size(); ++f)
    j.Set(headings[f].name, listed ? Value(r.MonthlyResults[record][f + 1]) : Json());
  return j;
}

Json CashFlowTable(const EconomicsResults& e) {
  static const char* const kColumns[kCashFlowColumns] = {"maintenanceAndInsurance", "propertyTax", "energyCost",
                                                         "taxSavings", "netSavings", "presentWorth"};
  const auto row = [&](int r) {
    Json j = Json::Object();
    for (int c = 0; c < kCashFlowColumns; ++c) j.Set(kColumns[c], e.CashFlow[r][c]);
    return j;
  };
  Json years = Json::Array();
  // The period is capped at kCashFlowRows - 2 so that the row after the last year, reported as
  // "total", stays inside the table; a 20-year period that fits gives years 0 to 20 and totals
  // from row 21.
  const int last = std::min(e.Period, kCashFlowRows - 2);
  for (int y = 0; y <= last; ++y) years.Push(row(y).Set("year", y));
  return Json::Object().Set("years", std::move(years)).Set("total", row(last + 1));
}

}  // namespace

// fields lists the thermal headings in the order Record reads them, so name i here is column i + 1
// of each record. Any unit system other than kEnglish is reported as SI, and economics is true
// only for a positive sheet kind.
Json ResultsDocument(const std::string& command, const std::string& projectPath, const ProjectState& s) {
  Json fields = Json::Array();
  for (const ThermalHeading& h : ThermalHeadings(s))
    fields.Push(Json::Object().Set("name", h.name).Set("unit", h.unit));
  return Json::Object()
      .Set("schema", kJsonSchema)
      .Set("version", kJsonSchemaVersion)
      .Set("command", command)
      .Set("project", projectPath)  // a path of this system: UTF-8
      .Set("units", s.UnitSystem == kEnglish ? "English" : "SI")
      .Set("system", Sheet(kSystemSheet, s.SheetKind[kSystemSheet]))
      .Set("collector", Sheet(kCollectorSheet, s.SheetKind[kCollectorSheet]))
      .Set("economics", s.SheetKind[kEconomicsSheet] > 0)
      .Set("weatherFile", Json::Name(s.WeatherFileName))
      .Set("fields", std::move(fields));
}

// Records run from 1 through kYearRecord. A missing slope becomes null, but the economics key is
// left out entirely when the economics sheet kind is not positive.
Json LocationResults(const ProjectState& s, const LocationPlaceJson& place, const std::string& name,
                     const ThermalResults& results, const EconomicsResults& economics) {
  const std::vector<ThermalHeading> headings = ThermalHeadings(s);
  Json records = Json::Array();
  for (int r = 1; r <= kYearRecord; ++r) records.Push(Record(s, headings, results, r));
  Json j = Json::Object()
               .Set("number", place.number)
               .Set("name", Json::Name(name))
               .Set("latitude", place.latitude)
               .Set("slope", place.slope ? Json(*place.slope) : Json())
               .Set("records", std::move(records));
  if (s.SheetKind[kEconomicsSheet] > 0) j.Set("economics", EconomicsJson(economics));
  return j;
}

// Reads s.Results and s.Economics as the last run left them, so it belongs right after
// RunCalculation; the latitude is converted from its stored Real6.
Json CurrentLocationResults(const ProjectState& s) {
  const LocationPlaceJson place{s.LocationIndex, Real6ToDouble(s.Location.Record.Latitude), CollectorSlope(s)};
  return LocationResults(s, place, s.Location.Record.Name(), s.Results, s.Economics);
}

// Only levels 2 to 4 have names; any other level gives null. Currency is always the dollar sign.
Json EconomicsJson(const EconomicsResults& e) {
  static const char* const kLevels[] = {"", "", "Brief", "Detailed", "Cash Flow"};
  Json j = Json::Object()
               .Set("level", e.EconLevel >= 2 && e.EconLevel <= 4 ? Json(kLevels[e.EconLevel]) : Json())
               .Set("currency", "$")
               .Set("firstYearFuelCost", e.FirstYearFuelCost)
               .Set("firstYearFuelSavings", e.FirstYearFuelSavings)
               .Set("investment", e.Investment)
               .Set("lifeCycleSavings", e.LifeCycleSavings)
               .Set("fuelPresentWorth", e.FuelPW)
               .Set("equipmentPresentWorth", e.EquipmentPW)
               .Set("lifeCycleCost", e.LifeCycleCost)
               .Set("downPayment", e.DownPayment)
               .Set("mortgage", e.MortgagePW)
               .Set("maintenanceAndInsurance", e.MaintInsPW)
               .Set("propertyTax", e.PropertyTaxPW)
               .Set("interest", e.InterestPW)
               .Set("depreciation", e.DepreciationPW)
               .Set("resale", e.ResalePW)
               .Set("taxCredits", e.TaxCredits);
  // Only the cash-flow level adds the payment details and the table. The mortgage payment is null
  // without a mortgage term, and the annualized payment is null unless it is marked defined.
  if (e.EconLevel != 4) return j;
  return j.Set("downPaymentLessCredit", e.DownLessCredit)
      .Set("mortgagePayment", e.MortgageTerm > 0 ? Json(e.MortgagePayment) : Json())
      .Set("resaleValue", e.ResaleValue)
      .Set("annualizedPayment", e.AnnualizedPaymentDefined ? Json(e.AnnualizedPayment) : Json())
      .Set("cashFlow", CashFlowTable(e));
}

// The place is only stored here; LocationDone uses whichever place was stored last, so it must be
// set before each location's results.
void JsonResultsSink::LocationPlace(int number, double latitude, std::optional<double> slope) {
  place_ = {number, latitude, slope};
}

void JsonResultsSink::LocationDone(const std::string& name, const ThermalResults& results,
                                   const EconomicsResults& economics) {
  // Locations appear in the order the run reports them.
  document_.Member("locations").Push(LocationResults(s_, place_, name, results, economics));
}

// The caption is trimmed of spaces; unit codes of 1 or below give an empty string, others the
// unit's name in the project's unit system.
Json StudyParameter(const ProjectState& s, int sheet, int kind, int row) {
  const CatalogueRow& r = CatalogueEntry(sheet, kind, row);
  return Json::Object()
      .Set("sheet", sheet)
      .Set("kind", kind)
      .Set("row", row)
      .Set("number", r.param)
      .Set("caption", TrimSpaces(r.caption))
      .Set("unit", r.unit > 1 ? Json(UnitEntry(r.unit).Name(s.UnitSystem)) : Json(""));
}

// Takes results already built, for runs whose state has since moved on.
void AddStudyRun(Json& document, double value, Json results) {
  document.Member("runs").Push(Json::Object().Set("value", value).Set("results", std::move(results)));
}

// Builds the results from s when called, so it must come right after the run at that value.
void AddStudyRun(Json& document, const ProjectState& s, double value) {
  AddStudyRun(document, value, CurrentLocationResults(s));
}

}  // namespace solmon::cli
