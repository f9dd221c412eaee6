#pragma once
// The monthly results table of the last run ("Thermal Output").

#include <string>
#include <vector>

#include "core/model/project_state.h"
#include "core/report/report_output.h"

namespace solmon {

// Draws the table to the output's destination: the column set of the
// project's current system kind, one line per listed month and the year.
void DisplayThermal(const ProjectState& s, ReportOutput& out);

// A value column of the table for the current system kind: line 1 of its
// heading names the quantity, line 2 is its unit; column i shows field i of
// the results.
struct ThermalHeading {
  std::string name;
  std::string unit;
};
// The headings as the table shows them ("Solar", "[GJ]"; "f  ", "[  ]").
std::vector<ThermalHeading> ThermalColumnHeadings(const ProjectState& s);
// The same without padding or brackets: "Solar" in "GJ", "f" without a
// unit, "Pool T" in "C".
std::vector<ThermalHeading> ThermalHeadings(const ProjectState& s);
// Whether the table lists month 1..12 (a pool's season, an ICS heater's
// months of use).
bool ThermalMonthListed(const ProjectState& s, int month);

}  // namespace solmon
