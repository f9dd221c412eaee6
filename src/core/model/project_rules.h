#pragma once
// The rules of a project that the engine and both front ends share: the
// kinds its sheets show and what follows from them, the choice of one or
// every location, and switching kinds and units.

#include <array>
#include <cstdint>
#include <optional>

#include "core/model/catalogue.h"
#include "core/model/project_state.h"

namespace solmon {

class SheetModel;

enum class SystemKind : std::int16_t {
  PebbleBed = 1,
  WaterStorage = 2,
  BuildingStorage = 3,
  DirectGain = 4,
  StorageWall = 5,
  PoolHeating = 6,
  GeneralHeating = 7,
  ICSHeater = 8,
  HotWater = 9,
};

enum class CollectorKind : std::int16_t {
  None = 0,
  FlatPlate = 1,
  EvacuatedTube = 2,
  CompoundParabolic = 3,
  OneAxisTracking = 4,
  TwoAxisTracking = 5,
};

constexpr int KindNumber(SystemKind k) { return static_cast<int>(k); }
constexpr int KindNumber(CollectorKind k) { return static_cast<int>(k); }

// Passive direct gain, the storage wall and the integral collector-storage
// heater collect through their own glazing: they have no collector sheet.
constexpr bool HasCollectorSheet(int systemKind) {
  return systemKind != KindNumber(SystemKind::DirectGain) &&
         systemKind != KindNumber(SystemKind::StorageWall) &&
         systemKind != KindNumber(SystemKind::ICSHeater);
}

// A location number below 0 runs every location of the weather file (it
// holds minus their number when they were chosen). Every other number is one
// location, the one whose record the project holds; 0, which an older or
// damaged file may hold, too.
constexpr bool IsAllLocations(int locationIndex) { return locationIndex < 0; }

inline bool EconomicsOn(const ProjectState& s) { return s.SheetKind[kEconomicsSheet] > 0; }

// The row a run over every location may set to latitude + offset: the ICS
// sheet's "Collector slope", the collector's slope, or the one-axis tracker's
// axis slope. None for two-axis tracking and without a collector sheet.
std::optional<ParameterAddress> CollectorSlopeRow(int systemKind, int collectorKind);

// The slope a run over every location gives a location at `latitude`
// (degrees, north positive): the latitude's magnitude plus `offset`, held to
// the 0..180 degrees a slope row accepts. Surfaces face the equator in both
// hemispheres, so a southern location tilts by |latitude| as a northern one does.
double LatitudeSlope(double latitude, double offset);
// The project's collector slope in degrees: none without a slope row, or
// where the row gives a table of monthly values.
std::optional<double> CollectorSlope(const ProjectState& s);

// The system sheet shows `kind` (1..9); a kind with a collector sheet gets
// the flat plate when it had none, a kind without one loses it. Results are
// invalidated and the project is modified when the kind changes; false when
// it was the kind already.
bool SwitchSystemKind(ProjectState& s, int kind);
// The collector sheet shows `kind` (1..5); false, changing nothing, when it
// already does or the system has no collector sheet.
bool SwitchCollectorKind(ProjectState& s, int kind);
// The economics sheet on or off; false when it already was.
bool SwitchEconomics(ProjectState& s, bool on);

// Converts the project to unit system `to`: the current location and the
// parameter sets of the current kinds (the sheets that are shown; through
// the shown sheet's own model where one is given, so its texts follow).
// Results are invalidated and the project is modified. Nothing happens when
// the project is in `to` already.
void SwitchUnitSystem(ProjectState& s, int to, const std::array<SheetModel*, kSheets + 1>& shown = {});
// The project in unit system `to` throughout: the switch above, then every
// other parameter set whose marker differs, as showing its sheet later would.
void ConvertProjectUnits(ProjectState& s, int to);

}  // namespace solmon
