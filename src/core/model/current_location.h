#pragma once
// The current location as one value: its weather record and the tables
// derived from it, all in the project's units. Whatever must be put back
// when a dialog is cancelled or a run ends copies this value, not the
// project. The derived tables and the unit conversion are functions of the
// value and the unit system alone: sky temperatures from the record in
// English units, degree-days in the location's own units, and the
// conversion between the two unit systems, which both tables follow.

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

// TSky[1..12] in degrees F from the record, which must hold English values.
// A humidity ratio that is not above 0 becomes 0.001 in the record.
// Throws Real6Overflow, leaving `loc` as it was.
void ComputeSkyTemperatures(CurrentLocation& loc);

// The degree-days of month m at base temperature tb, in the units the
// location holds (unitSystem). Throws Real6Overflow when they have no
// six-byte form.
Real6 DegreeDays(const CurrentLocation& loc, int m, double tb, int unitSystem);
// DegDays[m] := DegreeDays(...).
void ComputeDegreeDays(CurrentLocation& loc, int m, double tb, int unitSystem);

// Converts the location between English (1) and SI (0); nothing happens
// unless one is English and the other SI. Both derived tables follow. On the
// way to SI the sky temperatures are formed anew from the English record.
// Throws Real6Overflow, leaving `loc` as it was.
void ConvertLocationUnits(CurrentLocation& loc, int from, int to);

// `englishRecord` (file units) as the current location in unitSystem: TMean,
// TSigma, TSky and DegDays derived, everything converted. Throws
// Real6Overflow for a value out of range.
CurrentLocation MakeCurrentLocation(const LocationRecord& englishRecord, int unitSystem);

// The sky temperatures formed anew from the record (in unitSystem), for
// data that was edited or tables that an older program left in other units.
// The record itself stays as it is; an overflow leaves TSky as it was.
void RefreshSkyTemperatures(CurrentLocation& loc, int unitSystem);

}  // namespace solmon
