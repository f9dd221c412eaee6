#pragma once
// The reference runs: every system kind with every collector kind it takes,
// in both unit systems, on the sample project and on the shipped defaults
// project (single locations and every location of the shipped weather
// files), with every result printed bit for bit. The table they produce is
// kept in tests/data/reference_runs.txt (core/calc/reference_runs_test.cpp checks it); solmon_reference_runs prints it
// anew, so a change that moves a number on purpose can regenerate the table
// and show what moved.

#include <string>

namespace solmon::testing {

// `binDir`: the build's program directory (Defaults.SMN, US.WEA, WORLD.WEA).
std::string ReferenceRunsTable(const std::string& binDir);

}  // namespace solmon::testing
