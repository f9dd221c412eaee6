/*
 * Tells whether a station's monthly means could belong to a place on Earth. ImplausibleClimate
 * runs four monthly checks (temperature, irradiation, humidity and albedo), each giving a sentence
 * fragment or an empty text, and stops at the first fault. CheckPlausibleClimate turns that
 * fragment into a ClimateDataError headed by the station name. The irradiation check measures each
 * month against MonthlyExtraterrestrialIrradiation, the mean over the month's days of a daily
 * extraterrestrial sum.
 */
#include "core/weather/climate_plausibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/base/single_byte_text.h"
#include "core/model/month_names.h"
#include "core/model/solar_constants.h"
#include "core/weather/psychrometrics.h"

namespace solmon {

namespace {

constexpr double kSolarConstantWm2 = 1367;
constexpr double kColdestMonth = -70;
constexpr double kHottestMonth = 45;          // C, within kHottestLatitude of the equator
constexpr double kHottestLatitude = 40;       // degrees
constexpr double kCoolingPerDegree = 0.75;    // K per degree of latitude beyond it
constexpr double kMinClearness = 0.10, kMaxClearness = 0.85;
constexpr double kIrradiationSlack = 100;     // Wh/m^2 per day
constexpr double kMaxHumidityRatio = 0.030;
constexpr double kMinAlbedo = 0.05, kMaxAlbedo = 0.95;


double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double DailyExtraterrestrial(double latitude, int dayOfYear) {
  const double phi = Radians(latitude);
  // Declination in degrees for day n of a 365-day year: at day 172, 360·456/365 is 449.75 degrees,
  // whose sine is almost 1, so delta comes close to 23.45 degrees.
  const double delta = Radians(23.45 * std::sin(Radians(360.0 * (284 + dayOfYear) / 365)));
  // Beyond the polar circles the product leaves -1..1 on days the sun never sets or never rises;
  // the clamp makes the sunset hour angle pi or 0 instead of a NaN from acos.
  const double cosSunset = std::clamp(-std::tan(phi) * std::tan(delta), -1.0, 1.0);
  const double ws = std::acos(cosSunset);  // 0 in the polar night, pi in the polar day
  const double distance = 1 + 0.033 * std::cos(Radians(360.0 * dayOfYear / 365));
  // The factor 24/pi turns W/m^2 integrated over the hour angle into Wh/m^2 for the whole day.
  return 24 / std::numbers::pi * kSolarConstantWm2 * distance *
         (std::cos(phi) * std::cos(delta) * std::sin(ws) + ws * std::sin(phi) * std::sin(delta));
}

std::string Text(const char* format, double v) {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string Of(int m) {
  return std::string(" of ") + kMonthNames[m] + ", ";
}

std::string TemperatureFault(const MonthlyClimate& c, int m) {
  const double t = c.dryBulb[m];
  // The bound falls with distance from the band of 40 degrees either side of the equator: at
  // latitude 60 or -60 it is 45 - 0.75·20 = 30 C.
  const double hottest =
      kHottestMonth - kCoolingPerDegree * std::max(0.0, std::fabs(c.latitude) - kHottestLatitude);
  if (t < kColdestMonth)
    return "the mean dry bulb temperature" + Of(m) + Text("%.1f C", t) + ", is below " +
           Text("%.0f C", kColdestMonth);
  if (t > hottest)
    return "the mean dry bulb temperature" + Of(m) + Text("%.1f C", t) + ", is above the " +
           Text("%.1f C", hottest) + " no month reaches at latitude " + Text("%.1f", c.latitude);
  return "";
}

std::string IrradiationFault(const MonthlyClimate& c, int m) {
  const double h = c.globalHorizontal[m];
  const double h0 = MonthlyExtraterrestrialIrradiation(c.latitude, m);
  // In a twilight month with H0 of 500 the band is -50 to 525; a negative low end lets any
  // non-negative H pass, and the message shows that end as 0.
  const double lo = kMinClearness * h0 - kIrradiationSlack;
  const double hi = kMaxClearness * h0 + kIrradiationSlack;
  if (h >= lo && h <= hi) return "";
  return "the daily global horizontal irradiation" + Of(m) + Text("%.0f Wh/m^2", h) + ", is outside " +
         Text("%.0f", std::max(0.0, lo)) + " to " + Text("%.0f Wh/m^2", hi) +
         " (a clearness index of 0.10 to 0.85 of the extraterrestrial " + Text("%.0f", h0) +
         ", give or take 100)";
}

std::string HumidityFault(const MonthlyClimate& c, int m) {
  // The hourly readers store a humidity ratio; without one, it is formed from the mean dew point
  // at the standard-atmosphere pressure of the station's elevation.
  const double w = c.humidityRatio ? (*c.humidityRatio)[m]
                                   : HumidityRatio(SaturationPressure(c.dewPoint[m]),
                                                   StandardAtmospherePressure(c.elevation));
  // NaN fails both comparisons, so it is reported as a fault as well.
  if (w > 0 && w <= kMaxHumidityRatio) return "";
  return "the mean humidity ratio" + Of(m) + Text("%.4f kg/kg", w) + ", is outside 0 to " +
         Text("%.3f", kMaxHumidityRatio);
}

std::string AlbedoFault(const MonthlyClimate& c, int m) {
  // A month that gives no albedo passes.
  if (!c.albedo[m] || (*c.albedo[m] >= kMinAlbedo && *c.albedo[m] <= kMaxAlbedo)) return "";
  return "the mean albedo" + Of(m) + Text("%.3f", *c.albedo[m]) + ", is outside " +
         Text("%.2f", kMinAlbedo) + " to " + Text("%.2f", kMaxAlbedo);
}

}  // namespace

double MonthlyExtraterrestrialIrradiation(double latitude, int month) {
  int first = 1;
  // The day number of the month's first day in a 365-day year is 1 plus the days of every month
  // before it.
  for (int m = 1; m < month; ++m) first += kMonthDays[m];
  double sum = 0;
  for (int day = first; day < first + kMonthDays[month]; ++day) sum += DailyExtraterrestrial(latitude, day);
  return std::max(0.0, sum / kMonthDays[month]);
}

std::string ImplausibleClimate(const MonthlyClimate& c) {
  // The checks form the outer loop, so a temperature fault in December is reported before an
  // irradiation fault in January.
  for (const auto fault : {TemperatureFault, IrradiationFault, HumidityFault, AlbedoFault})
    for (int m = 1; m <= 12; ++m)
      if (std::string why = fault(c, m); !why.empty()) return why;
  return "";
}

void CheckPlausibleClimate(const MonthlyClimate& c) {
  if (const std::string why = ImplausibleClimate(c); !why.empty())
    throw ClimateDataError(SingleByteToUtf8(c.name) + ": " + why);
}

}  // namespace solmon
