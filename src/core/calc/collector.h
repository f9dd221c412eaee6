#pragma once
// The collector as it works in the system: the rated efficiency line of the
// collector sheet corrected to the system's flow, the corrections for a
// collector-store heat exchanger and for pipe or duct losses, and the
// incidence angle modifier table.

#include <cmath>

#include "core/calc/calculation.h"
#include "core/model/rows/collector_rows.h"

namespace solmon {

// Reads the collector sheet of c.CollectorKind into c.Collector and
// CollectorArea, fills the modifier table and corrects for the test flow when
// the sheet asks for it. May stop the run for a value it cannot use.
void SetupCollector(Calculation& c);

// FRUL and FRTA from the test flow rate to the system flow rate; message 4
// when the test slope is too steep for the test flow.
void TestFlowCorrection(Calculation& c);

// The collector-store heat exchanger: tank-side capacitance rate per area
// (same units as Cc') and effectiveness. The caller makes sure both are above
// 0. Returns false (the run stopped) when the collector loop has no flow.
bool HeatExchangerCorrection(Calculation& c, double tankSideRate, double effectiveness);

// Pipe or duct losses with inlet and outlet UA. Returns false (the run
// stopped) when the collector loop has no area, no flow or no loss slope.
bool PipeLossCorrection(Calculation& c, double inletUA, double outletUA);

// Stops the run unless the collector has an area, naming the row that makes it 0.
bool RequireCollectorArea(Calculation& c);

// Stops the run unless the collector loop has an area and a flow (the
// capacitance rate divides in the loop corrections).
bool RequireCollectorLoop(Calculation& c);

// Row 1 of the modifier table for 0..4 glass covers, or from IAMConstant when
// n < 0. Returns false, changing nothing, for more than 4 covers.
bool FillIAMByGlazings(CollectorRun& k, int n);
// The rows of an "Incidence angle modifier calculation" choice (glazings,
// constant or value(s)) and of what it reads.
struct ModifierChoiceRows {
  int calculation, covers, constant, values;
};
// Row 1 of the modifier table as the choice of `sheet` (its current kind)
// says; stops the run naming the covers row unless there are 0 to 4 covers.
void FillModifiersByChoice(Calculation& c, int sheet, const ModifierChoiceRows& rows);
// Row 1 or 2 of the modifier table from a "value(s)" row: the angle table
// a reference designates (extra table 1 or 2), or the one value at every angle.
void FillModifierRow(Calculation& c, int tableRow, double value);
// Entries 1..10 of row IAMRow := IAMConstant.
void FillIAMConstant(CollectorRun& k);
// Linear interpolation between the 10-degree entries; 0 beyond 89 degrees.
// Inline: the radiation model looks up every step.
inline double IAMLookup(const CollectorRun& k, int row, double angle) {
  const double x = std::fabs(angle);
  if (!(x <= 89)) return 0;
  const auto& e = k.IAMTable[row == 2 ? 2 : 1];
  const int i = static_cast<int>(x / 10) + 1;  // 0 <= x <= 89: truncation
  return e[i] + (x / 10 - i + 1) * (e[i + 1] - e[i]);
}

// Stops the run unless FR(ta)n is above 0: the critical radiation level of
// the utilizability divides by it.
bool RequireCollectorIntercept(Calculation& c);

}  // namespace solmon
