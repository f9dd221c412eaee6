#pragma once
// Steps shared by the models whose building stores the solar heat (kinds 3
// active collection with building storage, 4 direct gain, 5 storage wall):
// the degree-days at the building's balance temperature, the passive glazing
// as a fixed flat surface, and the day fraction of the window conductances.

#include <optional>

#include "core/calc/calculation.h"
#include "core/calc/model_steps.h"

namespace solmon {

// The month's degree-days for the balance temperature Tb = tLow - qInt / ua / 24
// (qInt in kW-hr/day in SI, Btu/day in English), rounded as a stored value;
// the location keeps its own. The caller makes sure ua > 0.
// Stops the run naming the thermostat row when the degree-days are too large
// to hold.
std::optional<double> BalanceDegreeDays(Calculation& c, int month, double tLow, double qInt,
                                        double ua, int tLowRow);

// System-sheet rows of a window or wall.
struct GlazingRows {
  int area, covers, slope, azimuth;
};

// The window or wall of a passive system as the radiation model's surface: a
// fixed flat surface (CollectorKind 1 for the rest of the run) glazed with the
// rounded number of covers, the azimuth as entered. Sets CollectorArea.
// Stops the run for an area that is not above 0 or a number of covers the
// modifier table does not know.
bool SetupPassiveGlazing(Calculation& c, const GlazingRows& rows);

// The part of the average day with the sun up: sunset hour angle / pi.
double DayFraction(const Calculation& c);

// The day and night conductances weighted by the day fraction.
inline double WindowConductance(double dayFraction, double day, double night) {
  return dayFraction * day + (1 - dayFraction) * night;
}

}  // namespace solmon
