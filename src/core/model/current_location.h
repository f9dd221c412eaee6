#pragma once
// The current location as one value: its weather record and the tables
// derived from it, all in the project's units. Whatever must be put back
// when a dialog is cancelled or a run ends copies this value, not the
// project.

#include <array>

#include "core/base/real6.h"
#include "core/model/location_record.h"

namespace solmon {

struct CurrentLocation {
  LocationRecord Record;
  std::array<Real6, 13> DegDays{};  // heating degree-days of months 1..12 at DegDayBase
  std::array<Real6, 13> TSky{};     // effective sky temperatures of months 1..12
  Real6 TSigma;                     // spread of the twelve ambient temperatures
  Real6 TMean;                      // their mean

  friend bool operator==(const CurrentLocation&, const CurrentLocation&) = default;
};

// Month m of a monthly table, widened.
inline double MonthValue(const MonthlyReal6& table, int m) { return Real6ToDouble(table[m]); }

}  // namespace solmon
