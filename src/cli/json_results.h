#pragma once
// The results of solmon-cli run, report and parametric as JSON: the schema
// "solmon-results", version 1 (README, "Results as JSON"), kept stable.
//
//   {"schema": "solmon-results", "version": 1, "command": "run",
//    "project": PATH, "units": "SI" | "English",
//    "system": {"kind": 2, "title": ...}, "collector": {"kind": 1, "title": ...} | null,
//    "economics": true | false, "weatherFile": "US.WEA",
//    "fields": [{"name": "Solar", "unit": "GJ"}, ...],        the thermal report's columns
//    "locations": [LOCATION, ...]}
//
//   LOCATION: {"number": N, "name": ..., "latitude": DEG, "slope": DEG | null,
//              "records": [{"period": "Jan", "Solar": 1.25, ...}, ... {"period": "Year", ...}],
//              "economics": ECONOMICS}                          with economics on only
//
// Numbers are the engine's doubles at full precision in the project's units;
// a field without a value (a month outside a pool's season) is null. Names
// from the files are UTF-8.
//
// The parametric study (solmon-cli parametric --json) writes the same
// document with "command": "parametric" and, instead of "locations",
//   "parameter": PARAMETER (StudyParameter) and "runs": [{"value": V, "results": LOCATION}, ...]
// built like this:
//   Json doc = ResultsDocument("parametric", projectPath, s);
//   doc.Set("parameter", StudyParameter(s, sheet, kind, row));
//   ... for each value, after RunCalculation has filled s.Results: AddStudyRun(doc, s, value);
//   doc.Write(std::cout);

#include <optional>
#include <string>

#include "cli/json_writer.h"
#include "core/calc/location_results_sink.h"
#include "core/model/project_state.h"

namespace solmon::cli {

inline constexpr const char* kJsonSchema = "solmon-results";
inline constexpr int kJsonSchemaVersion = 1;

// The document's head: everything but "locations" (or a study's "parameter"
// and "runs").
Json ResultsDocument(const std::string& command, const std::string& projectPath, const ProjectState& s);

// Where a location's results come from: its number in the weather file, its
// latitude and the collector slope it ran at (none without a slope row).
struct LocationPlaceJson {
  int number = 0;
  double latitude = 0;
  std::optional<double> slope;
};

// One location's results, named by the fields of the project's system kind.
Json LocationResults(const ProjectState& s, const LocationPlaceJson& place, const std::string& name,
                     const ThermalResults& results, const EconomicsResults& economics);
// The single location of a completed run (s.Results, s.Economics), at the
// project's collector slope.
Json CurrentLocationResults(const ProjectState& s);

// The economics of a location: every result in dollars and, at the cash-flow
// level, the table year by year with its totals.
Json EconomicsJson(const EconomicsResults& e);

// Appends each location a run completes to the document's "locations".
class JsonResultsSink : public LocationResultsSink {
 public:
  JsonResultsSink(const ProjectState& s, Json& document) : s_(s), document_(document) {}
  void Begin(int, bool) override {}
  void LocationPlace(int number, double latitude, std::optional<double> slope) override;
  void LocationDone(const std::string& name, const ThermalResults& results,
                    const EconomicsResults& economics) override;

 private:
  const ProjectState& s_;
  Json& document_;
  LocationPlaceJson place_;
};

// The varied parameter of a study: {"sheet", "kind", "row", "number" (the
// parameter number), "caption", "unit"} in the project's units.
Json StudyParameter(const ProjectState& s, int sheet, int kind, int row);
// Appends {"value": value, "results": CurrentLocationResults(s)} to "runs".
void AddStudyRun(Json& document, const ProjectState& s, double value);
// The same with results kept from the run at that value.
void AddStudyRun(Json& document, double value, Json results);

}  // namespace solmon::cli
