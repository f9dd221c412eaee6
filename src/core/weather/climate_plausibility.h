#pragma once
// Bounds that monthly climate statistics of any place on Earth keep: a
// station outside them holds a fault (a month of another station's data, a
// unit mixed up), not a climate.

#include <string>

#include "core/weather/monthly_climate.h"

namespace solmon {

// The mean daily extraterrestrial irradiation on a horizontal surface at
// `latitude` over the days of `month` (1..12, a year of 365 days), Wh/m^2:
// solar constant 1367 W/m^2, the day's declination and distance to the sun.
double MonthlyExtraterrestrialIrradiation(double latitude, int month);

// Every month of `climate` within the bounds:
// - mean dry bulb from -70 C (the coldest months on the Antarctic plateau)
//   to 45 C within 40 degrees of the equator, 0.75 K less for each degree
//   beyond (the hottest months on Earth, by latitude, with a margin);
// - daily global horizontal irradiation H against the extraterrestrial H0:
//   0.10 H0 - 100 <= H <= 0.85 H0 + 100 Wh/m^2 (the clearness index of the
//   cloudiest and the clearest months, with room for the twilight months of
//   high latitudes, where H0 is a few Wh/m^2);
// - mean humidity ratio above 0 and at most 0.030 kg/kg (a mean dew point of
//   some 31 C at sea level, above any month's);
// - mean albedo, where given, from 0.05 (open water) to 0.95 (fresh snow).
// Returns what is implausible about the first month outside them, or an
// empty text.
std::string ImplausibleClimate(const MonthlyClimate& climate);

// Throws ClimateDataError "NAME: WHY" when ImplausibleClimate finds a fault.
void CheckPlausibleClimate(const MonthlyClimate& climate);

}  // namespace solmon
