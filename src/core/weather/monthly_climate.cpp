/*
 * Converts SI monthly climate statistics into a location record. Radiation and temperatures are
 * converted to the record's units, missing albedos follow a snow rule, and missing humidity ratios
 * come from dew point at the elevation's standard pressure. The values are then stored as Real6. A
 * bad name, a missing or non-positive humidity ratio, or a value Real6 cannot hold is reported as
 * ClimateDataError.
 */
#include "core/weather/monthly_climate.h"

#include <cmath>

#include "core/weather/psychrometrics.h"

namespace solmon {

namespace {

// Converts Wh/m² to Btu/ft²: a daily 5000 Wh/m² becomes about 1585 Btu/ft².
constexpr double kBtuPerFt2PerWhPerM2 = 0.316998;
constexpr double kDegreeDayBaseF = 65;

double CelsiusToFahrenheit(double t) {
  return t * 1.8 + 32;
}

void Store(MonthlyReal6& table, const MonthlyValues& values) {
  for (int m = 1; m <= 12; ++m) table[m] = DoubleToReal6(values[m]);
}

MonthlyValues HumidityFromDewPoint(const MonthlyClimate& c) {
  const double p = StandardAtmospherePressure(c.elevation);
  MonthlyValues w{};
  for (int m = 1; m <= 12; ++m) w[m] = HumidityRatio(SaturationPressure(c.dewPoint[m]), p);
  return w;
}

}  // namespace

double SnowRuleReflectance(double dryBulb) {
  // A month colder than -5 °C is taken as snow-covered: -6 gives 0.7, while -5 gives 0.2.
  return dryBulb < -5 ? 0.7 : 0.2;
}

LocationRecord ClimateToRecord(const MonthlyClimate& c) {
  // The name length is checked before any conversion.
  if (c.name.empty() || c.name.size() > kLocationNameMax)
    throw ClimateDataError("the location name \"" + c.name + "\" is not 1 to 32 characters long");
  MonthlyValues hBar{}, tAmb{}, reflect{};
  for (int m = 1; m <= 12; ++m) {
    hBar[m] = c.globalHorizontal[m] * kBtuPerFt2PerWhPerM2;
    tAmb[m] = CelsiusToFahrenheit(c.dryBulb[m]);
    reflect[m] = c.albedo[m].value_or(SnowRuleReflectance(c.dryBulb[m]));
  }
  // value_or evaluates its argument, so the dew-point derivation runs even when humidity ratios
  // are given.
  const MonthlyValues humidity = c.humidityRatio.value_or(HumidityFromDewPoint(c));
  // The negated test also rejects NaN, which fails every comparison.
  for (int m = 1; m <= 12; ++m)
    if (!(humidity[m] > 0 && std::isfinite(humidity[m])))
      throw ClimateDataError("the climate data of \"" + c.name + "\" give no humidity ratio for month " +
                             std::to_string(m));
  LocationRecord r;
  r.SetName(c.name);
  try {
    r.Latitude = DoubleToReal6(c.latitude);
    r.DegDayBase = DoubleToReal6(kDegreeDayBaseF);
    Store(r.HBar, hBar);
    Store(r.TAmb, tAmb);
    Store(r.HumRatio, humidity);
    // Mains temperatures are derived from the Fahrenheit air temperatures, so tAmb must be
    // converted before this call.
    Store(r.TMains, MainsTemperatures(tAmb, c.latitude));
    Store(r.Reflect, reflect);
  } catch (const Real6Overflow&) {
    throw ClimateDataError("the climate data of \"" + c.name + "\" hold a value out of range");
  }
  return r;
}

}  // namespace solmon
