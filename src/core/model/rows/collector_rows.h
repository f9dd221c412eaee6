/*
 * Maps each collector kind to the row numbers of its sheet, grouped by meaning, so code can reach
 * the slope, flow or modifier rows of whichever collector the project shows. Each kind has a
 * constexpr CollectorRows built from its own row constants with designated initializers. Fields a
 * kind lacks stay 0. CollectorRowsOf picks the table by kind number.
 */
#pragma once
// The rows of the five collector sheets by what they hold, for code that
// works on whichever collector the project has (0: the kind has no such row).

#include "core/model/rows/compound_parabolic.h"
#include "core/model/rows/evacuated_tube.h"
#include "core/model/rows/flat_plate.h"
#include "core/model/rows/one_axis.h"
#include "core/model/rows/two_axis.h"

namespace solmon {

// Every table here keeps panels, area, FR*UL and FR*TAU*ALPHA at rows 1 to 4, so only the other
// fields are set per kind; 0 lies below the first row number and means the kind has no such row.
struct CollectorRows {
  int panels = 1, panelArea = 2, frul = 3, frta = 4;
  int slope = 0, azimuth = 0, orientation = 0, concentration = 0, acceptance = 0;
  int modifierCalculation = 0, covers = 0, modifierConstant = 0, modifierValues = 0;
  int perpendicular = 0, parallel = 0;
  int flow = 0, specificHeat = 0, modifyTest = 0, testFlow = 0, testSpecificHeat = 0;
};

namespace collector_rows {

namespace fp = rows::flat_plate;
namespace et = rows::evacuated_tube;
namespace cpc = rows::compound_parabolic;
namespace oa = rows::one_axis;
namespace ta = rows::two_axis;

// The flat plate leaves orientation, concentration, acceptance, perpendicular and parallel at 0,
// and describes its modifier through the calculation, covers, constant and values rows.
constexpr CollectorRows kFlatPlate{
    .slope = fp::kSlope, .azimuth = fp::kAzimuth, .modifierCalculation = fp::kModifierCalculation,
    .covers = fp::kCovers, .modifierConstant = fp::kModifierConstant,
    .modifierValues = fp::kModifierValues, .flow = fp::kFlow, .specificHeat = fp::kSpecificHeat,
    .modifyTest = fp::kModifyTest, .testFlow = fp::kTestFlow, .testSpecificHeat = fp::kTestSpecificHeat};
// The evacuated tube uses perpendicular and parallel modifiers in place of the flat plate's four
// modifier rows.
constexpr CollectorRows kEvacuatedTube{
    .slope = et::kSlope, .azimuth = et::kAzimuth, .orientation = et::kOrientation,
    .perpendicular = et::kPerpendicular, .parallel = et::kParallel, .flow = et::kFlow,
    .specificHeat = et::kSpecificHeat, .modifyTest = et::kModifyTest, .testFlow = et::kTestFlow,
    .testSpecificHeat = et::kTestSpecificHeat};
// Only the compound parabolic sets both concentration and acceptance.
constexpr CollectorRows kCompoundParabolic{
    .slope = cpc::kSlope, .azimuth = cpc::kAzimuth, .orientation = cpc::kOrientation,
    .concentration = cpc::kConcentration, .acceptance = cpc::kAcceptance,
    .perpendicular = cpc::kPerpendicular, .parallel = cpc::kParallel, .flow = cpc::kFlow,
    .specificHeat = cpc::kSpecificHeat, .modifyTest = cpc::kModifyTest,
    .testFlow = cpc::kTestFlow, .testSpecificHeat = cpc::kTestSpecificHeat};
// The axis takes the place of the surface.
constexpr CollectorRows kOneAxis{
    .slope = oa::kAxisSlope, .azimuth = oa::kAxisAzimuth, .concentration = oa::kConcentration,
    .perpendicular = oa::kModifier, .flow = oa::kFlow, .specificHeat = oa::kSpecificHeat,
    .modifyTest = oa::kModifyTest, .testFlow = oa::kTestFlow, .testSpecificHeat = oa::kTestSpecificHeat};
// Slope and azimuth stay 0, so a run over every location finds no slope row to overwrite for this
// kind.
constexpr CollectorRows kTwoAxis{
    .concentration = ta::kConcentration, .flow = ta::kFlow, .specificHeat = ta::kSpecificHeat,
    .modifyTest = ta::kModifyTest, .testFlow = ta::kTestFlow, .testSpecificHeat = ta::kTestSpecificHeat};

}  // namespace collector_rows

// Collector kind 1..5; any other is read as the flat plate.
constexpr const CollectorRows& CollectorRowsOf(int collectorKind) {
  // Kind 1 and every unknown kind, 0 included, take the default branch and get the flat plate
  // rows; the returned references point at constexpr objects with static storage.
  switch (collectorKind) {
    case 2: return collector_rows::kEvacuatedTube;
    case 3: return collector_rows::kCompoundParabolic;
    case 4: return collector_rows::kOneAxis;
    case 5: return collector_rows::kTwoAxis;
    default: return collector_rows::kFlatPlate;
  }
}

}  // namespace solmon
