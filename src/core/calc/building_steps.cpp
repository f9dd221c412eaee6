/*
 * Provides steps shared by the building-storage and passive models. It computes degree-days at the
 * building's balance temperature, and it sets up a window or wall as the fixed, flat, glazed
 * surface of the radiation model. It also gives the fraction of the day when the sun is up.
 */
#include "core/calc/building_steps.h"

#include "core/calc/collector.h"
#include "core/model/current_location.h"
#include "core/model/numbers.h"
#include "core/model/solar_constants.h"

namespace solmon {

std::optional<double> BalanceDegreeDays(Calculation& c, int month, double tLow, double qInt,
                                        double ua, int tLowRow) {
  // tLow 18, qInt 12 and ua 500 in SI give 18 − 12000 / 500 / 24 = 17.
  const double tb = tLow - qInt * c.ByUnits(1000, 1) / ua / 24;
  try {
    return Real6ToDouble(DegreeDays(c.Location(), month, tb, c.s.UnitSystem));
  } catch (const Real6Overflow&) {
    StopForSystemRow(c, tLowRow, "gives more degree-days than a month can hold");
    return std::nullopt;
  }
}

bool SetupPassiveGlazing(Calculation& c, const GlazingRows& rows) {
  const double area = c.SystemParam(rows.area);
  if (!RequirePositive(c, area, rows.area)) return false;
  CollectorRun& k = c.Collector;
  const long covers = RoundToInt(c.SystemParam(rows.covers));
  k.IAMConstant = 0;
  // A negative count is rejected before the cast, and FillIAMByGlazings rejects counts it has no
  // modifiers for.
  if (covers < 0 || !FillIAMByGlazings(k, static_cast<int>(covers))) {
    StopForSystemRow(c, rows.covers, "must be 1 to 4");
    return false;
  }
  k.SurfaceSlope = c.SystemParam(rows.slope);
  k.SurfaceAzimuth = c.SystemParam(rows.azimuth);
  k.IAMRow = 1;
  c.CollectorKind = 1;
  c.s.Results.CollectorArea = area;
  return true;
}

double DayFraction(const Calculation& c) {
  return c.Radiation.SunsetAngle / kPi;
}

}  // namespace solmon
