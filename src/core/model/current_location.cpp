// The current location's derived tables (sky temperatures, degree-days,
// mean and spread of the ambient temperature) and unit switches.

#include "core/model/current_location.h"

#include <cmath>
#include <stdexcept>

#include "core/model/numbers.h"
#include "core/model/solar_constants.h"
#include "core/model/units.h"

namespace solmon {

namespace {

double Get(const Real6& r) {
  return Real6ToDouble(r);
}

void CheckMonth(int m) {
  if (m < 1 || m > 12) throw std::out_of_range("no month " + std::to_string(m));
}

// The cloud term 1 - 1.1 exp(-5.15 KT) of the sky emissivity vanishes at
// KT = ln(1.1) / 5.15 (about 0.0185). Within this band around it the
// clearness index is treated like an overcast month (KT <= 0.01), so the sky
// temperature never comes from a division by (nearly) zero.
constexpr double kCloudPoleBand = 1e-4;

// Monthly clearness index from the English-unit record (solar constant 428).
double ClearnessIndex(int m, double sinPhi, double cosPhi, double hBar) {
  const double delta = kMonthDeclination[m];
  const double sinDelta = std::sin(delta * kDegreeFactor);
  const double cosDelta = std::cos(delta * kDegreeFactor);
  double t = (sinDelta / cosDelta) * (sinPhi / cosPhi);
  if (t < -1) return 0.001;  // the sun does not rise
  if (t > 0.9999) t = 0.9999;
  const double ws = ArcCos(-t);
  const double h0 = kDayFactor * (1 - 0.033 * delta / 23.45) * kSolarConstant[kEnglish] *
                    (cosPhi * cosDelta * std::sin(ws) + ws * sinPhi * sinDelta);
  return h0 > 0 ? hBar / h0 : 0;
}

// Sky temperature in kelvin from the ambient (kelvin), clear-sky emissivity
// and clearness index.
double SkyTemperature(double ta, double emissivity, double kt) {
  static const double cloudPole = std::log(1.1) / 5.15;
  if (kt <= 0.01 || kt >= 1 || std::fabs(kt - cloudPole) < kCloudPoleBand) return ta - 20;
  const double ratio = std::fabs(emissivity / (1 - 1.1 * std::exp(-5.15 * kt)));
  return std::sqrt(std::sqrt(ta * ta * ta * ta * ratio));
}

// Dew point in degrees C from the humidity ratio.
double DewPoint(double w) {
  const double x = w / (w + 0.622);
  const double rankine = 1 / (1.0 / 530 - std::log(x / 0.0247) / 9548);
  return rankine / 1.8 - 273.15;
}

double FahrenheitToCelsius(double t) {
  return (t - 32) / 1.8;
}
double CelsiusToFahrenheit(double t) {
  return t * 1.8 + 32;
}

// -999 marks a month without a value in either unit system.
constexpr double kNoValueMark = -999;

template <typename F>
void ConvertEach(MonthlyReal6& table, F convert) {
  for (int m = 1; m <= 12; ++m)
    if (Get(table[m]) != kNoValueMark) StoreReal6(table[m], convert(Get(table[m])));
}

template <typename F>
void ConvertOne(Real6& value, F convert) {
  StoreReal6(value, convert(Get(value)));
}

// English <-> SI of every converted value. `temperature` converts absolute
// temperatures, `difference` temperature differences, `radiation` HBar.
template <typename T, typename D, typename R>
void ConvertValues(CurrentLocation& loc, T temperature, D difference, R radiation) {
  LocationRecord& r = loc.Record;
  ConvertEach(r.HBar, radiation);
  ConvertEach(r.TAmb, temperature);
  ConvertEach(r.TMains, temperature);
  ConvertEach(loc.TSky, temperature);
  ConvertEach(loc.DegDays, difference);
  ConvertOne(loc.TSigma, difference);
  ConvertOne(loc.TMean, temperature);
  ConvertOne(r.DegDayBase, temperature);
}

// TMean and TSigma of the English record, in degrees F.
void ComputeTemperatureSpread(CurrentLocation& loc) {
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += Get(loc.Record.TAmb[m]);
  StoreReal6(loc.TMean, sum / 12);
  const double mean = Get(loc.TMean);
  double squares = 0;
  for (int m = 1; m <= 12; ++m) {
    const double d = Get(loc.Record.TAmb[m]) - mean;
    squares += d * d;
  }
  StoreReal6(loc.TSigma, std::sqrt(squares / 11));
}

}  // namespace

void ComputeSkyTemperatures(CurrentLocation& loc) {
  LocationRecord& r = loc.Record;
  const double phi = Get(r.Latitude) * kDegreeFactor;
  const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  // All twelve values are formed before any is stored, so that an overflow
  // leaves the tables as they were.
  MonthlyReal6 humidity = r.HumRatio;
  std::array<Real6, 13> sky = loc.TSky;
  for (int m = 1; m <= 12; ++m) {
    if (!(Get(humidity[m]) > 0)) humidity[m] = DoubleToReal6(0.001);
    const double tdp = DewPoint(Get(humidity[m]));
    const double emissivity = 0.711 + 0.56 * (tdp / 100) + 0.73 * (tdp / 100) * (tdp / 100);
    const double kt = ClearnessIndex(m, sinPhi, cosPhi, Get(r.HBar[m]));
    const double ta = (Get(r.TAmb[m]) + 459.67) / 1.8;
    sky[m] = DoubleToReal6(SkyTemperature(ta, emissivity, kt) * 1.8 - 459.67);
  }
  r.HumRatio = humidity;
  loc.TSky = sky;
}

Real6 DegreeDays(const CurrentLocation& loc, int m, double tb, int unitSystem) {
  CheckMonth(m);
  const double n = kMonthDays[m];
  const double c = unitSystem == kEnglish ? 3.537 : 1.45;
  const double tAmb = Get(loc.Record.TAmb[m]);
  const double sigma = c - 0.029 * tAmb + 0.0664 * Get(loc.TSigma);
  const double h = (tb - tAmb) / std::sqrt(n) / sigma;
  double degreeDays = 0;
  if (!(h <= -1))
    degreeDays =
        sigma * PowerOf(1.5, n) *
        (std::log((std::exp(-1.698 * h) + std::exp(1.698 * h)) / 2) / 2 / 1.698 + h / 2 + 0.2041);
  if (!(degreeDays > 0)) degreeDays = 0;  // also a NaN from a degenerate spread
  return DoubleToReal6(degreeDays);
}

void ComputeDegreeDays(CurrentLocation& loc, int m, double tb, int unitSystem) {
  loc.DegDays[m] = DegreeDays(loc, m, tb, unitSystem);
}

void ConvertLocationUnits(CurrentLocation& loc, int from, int to) {
  const bool toSI = from == kEnglish && to == kSI;
  const bool toEnglish = from == kSI && to == kEnglish;
  if (!toSI && !toEnglish) return;
  CurrentLocation work = loc;
  if (toSI) {
    ComputeSkyTemperatures(work);
    ConvertValues(
        work, FahrenheitToCelsius, [](double t) { return t / 1.8; },
        [](double h) { return h / 0.088; });
  } else {
    ConvertValues(
        work, CelsiusToFahrenheit, [](double t) { return t * 1.8; },
        [](double h) { return h * 0.088; });
  }
  loc = work;
}

CurrentLocation MakeCurrentLocation(const LocationRecord& englishRecord, int unitSystem) {
  CurrentLocation loc;
  loc.Record = englishRecord;
  ComputeTemperatureSpread(loc);
  if (unitSystem == kEnglish) ComputeSkyTemperatures(loc);
  ConvertLocationUnits(loc, kEnglish, unitSystem);
  for (int m = 1; m <= 12; ++m) ComputeDegreeDays(loc, m, Get(loc.Record.DegDayBase), unitSystem);
  return loc;
}

void RefreshSkyTemperatures(CurrentLocation& loc, int unitSystem) {
  CurrentLocation work = loc;
  try {
    if (unitSystem == kEnglish) {
      ComputeSkyTemperatures(work);
    } else {
      ConvertLocationUnits(work, kSI, kEnglish);
      ConvertLocationUnits(work, kEnglish, kSI);
    }
  } catch (const Real6Overflow&) {
    return;  // values no sky temperature can come from: the old ones stay
  }
  loc.TSky = work.TSky;
}

}  // namespace solmon
