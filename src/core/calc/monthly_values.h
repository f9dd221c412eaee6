#pragma once
// Monthly tables during a run: each month the entries of the owned tables are
// written into the run's parameters.

#include <optional>

#include "core/calc/calculation.h"

namespace solmon {

// Writes entry `month` of every applicable monthly table into its row of the
// run's parameters. Of two tables with the same owner the earlier is freed
// (in the project) when the later is met, and the later applies from the
// next month on. Tables of kinds not shown, of angle or depreciation rows,
// or naming no catalogue row are skipped. A table that gives a choice row a
// value outside its list stops the run.
void ApplyMonthlyValues(Calculation& c, int month);

// A row of a current sheet whose value is a monthly table reference that no
// table owns (a damaged project): the model would read -99x as a number.
std::optional<ParameterAddress> FindDanglingReference(const Calculation& c);

}  // namespace solmon
