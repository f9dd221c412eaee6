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

// The headings of the table's value columns for the current system kind:
// line 1 names the quantity, line 2 is its unit; column i shows field i of
// the results.
struct ThermalColumnHeading {
  std::string name, unit;
};
std::vector<ThermalColumnHeading> ThermalColumnHeadings(const ProjectState& s);
// A column of the table as its heading reads, without padding or brackets:
// "Solar" in "GJ", "f" without a unit, "Pool T" in "C".
struct ThermalHeading {
  std::string name;
  std::string unit;
};
// The columns of the project's current system kind: fields 1..n of a record.
std::vector<ThermalHeading> ThermalHeadings(const ProjectState& s);
// Whether the table lists month 1..12 (a pool's season, an ICS heater's
// months of use).
bool ThermalMonthListed(const ProjectState& s, int month);

}  // namespace solmon
