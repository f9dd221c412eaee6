#pragma once
// The current location's derived tables and unit conversion, as functions of
// the location value and the unit system alone: sky temperatures from the
// record in English units, degree-days in the location's own units, and the
// conversion between the two unit systems, which both tables follow.

#include "core/model/current_location.h"

namespace solmon {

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
