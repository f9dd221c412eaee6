#pragma once
// Moving a parameter set between SI and English units: every plain numeric
// row and the table of monthly values a row stands for, converted from the
// stored values at full precision, and the set's units marker.

#include <vector>

#include "core/model/project_state.h"

namespace solmon {

// The units a set's values are in, by its marker (row 0).
int SetUnits(const ProjectState& s, int sheet, int kind);

// Converts set (sheet, kind) from unit system `from` to `to` and rewrites its
// marker; nothing when they are equal. The location row, choice rows and the
// angle and depreciation tables (dimensionless) keep their values; a value a
// six-byte real cannot hold in the new units stays as it was. Returns the
// rows whose stored value changed.
std::vector<int> ConvertSetUnits(ProjectState& s, int sheet, int kind, int from, int to);

}  // namespace solmon
