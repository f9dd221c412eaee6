#pragma once
// A run: the collector-fluid plausibility question, a snapshot of every
// parameter, the system model of the chosen kind for the current location or
// for every location of the weather file, the economics, and the snapshot put
// back on every way out.

#include <optional>

#include "core/calc/calculation.h"
#include "core/calc/location_results_sink.h"

namespace solmon {

enum class RunOutcome {
  Completed,  // results written (single location: ResultsValid is set)
  Cancelled,  // the fluid question was answered No, or the multi-location dialog cancelled
  Stopped,    // a model stopped the run; the message is in ErrorMessage
};

// A parameter a run holds at a value of its caller's (a point of a
// parametric study): the run reads the value, rounded as the project would
// store it, and no table of monthly values replaces it. The project keeps
// its own value.
struct HeldParameter {
  int sheet = 0, kind = 0, row = 0;
  double value = 0;
};

// What the caller asks of a run.
struct RunRequest {
  bool CheckFluid = true;  // ask about an implausible fluid specific heat
  // Receives every location's results; a run over every location needs one
  // (without it the run is cancelled, as by the multi-location dialog).
  LocationResultsSink* Sink = nullptr;
  // A run over every location: the slope rows as they are, or the
  // location's LatitudeSlope(latitude, Slope).
  bool FixedSlope = true;
  double Slope = 0;
  std::optional<HeldParameter> Hold;
};

// One complete run: the sheets of the current kinds prepared as opening them
// would, the fluid question, then the system model for the project's location
// or every location of its weather file, and the economics. The project's
// parameters are never changed by the run itself. Throws WeatherFileError,
// or what the sink throws.
RunOutcome RunCalculation(ProjectState& s, const RunRequest& request, UserPrompts& prompts);
// A run without a sink.
RunOutcome RunCalculation(ProjectState& s, bool checkFluid, UserPrompts& prompts);

// The question about an implausible collector fluid specific heat of the
// current kinds; false when the user rejects the value. A run asks it first
// unless its caller has (a run over every location asks it before the
// multi-location dialog). A held fluid specific heat is asked about as held.
bool FluidSpecificHeatAccepted(const ProjectState& s, UserPrompts& prompts,
                               const std::optional<HeldParameter>& hold = std::nullopt);

// Blank results, then the model of c.SystemKind for the current location
// (kind 9: the active model, then its fields shifted to Solar, Dhw, Aux, f).
void RunSystemModel(Calculation& c);

// The slope a multi-location run writes for each location: the ICS sheet's
// "Collector slope" for kind 8, otherwise the collector's slope or axis slope.
void WriteCollectorSlope(Calculation& c, double slope);

}  // namespace solmon
