/*
 * Computes a passive storage-wall heating system month by month. Each month sets up the wall's
 * glazing and checks the wall's properties. It then derives the conductances of glazing, wall and
 * night insulation and turns balance degree days into building and wall loads. The solar fraction
 * comes from the wall's net gain and its stored and dumped energy, and the month is stored with
 * its fuel costs. The year is finished only when no month stopped the run.
 */
#include "core/calc/storage_wall.h"

#include <algorithm>
#include <cmath>

#include "core/calc/building_steps.h"
#include "core/calc/model_steps.h"
#include "core/model/numbers.h"
#include "core/model/rows/storage_wall.h"

namespace solmon {

namespace {

using namespace rows::storage_wall;

constexpr GlazingRows kWall{.area = kWallArea, .covers = kGlazings, .slope = kWallSlope,
                            .azimuth = kWallAzimuth};

void StorageWallMonth(Calculation& c, int m) {
  const auto start = StartMonth(c, m, {kFuel, kEfficiency}, [&] { return SetupPassiveGlazing(c, kWall); });
  if (!start) return;
  const double fTau = c.SystemParam(kTauAlpha);
  const double thickness = c.SystemParam(kThickness);
  const double conductivity = c.SystemParam(kConductivity);
  const double rhoC = c.SystemParam(kDensity) * c.SystemParam(kSpecificHeat);
  const double area = c.s.Results.CollectorArea;
  const double buildingUA = c.SystemParam(kBuildingUA);
  const double cb = c.SystemParam(kStorageCapacity) * c.ByUnits(1000, 1);  // MJ to kJ
  const double nightR = c.SystemParam(kNightR);
  const double tLow = c.SystemParam(kLowThermostat);
  const double swing = c.SystemParam(kSwing);
  if (!RequirePositive(c, fTau, kTauAlpha) || !RequireNotNegative(c, thickness, kThickness) ||
      !RequirePositive(c, conductivity, kConductivity) || !RequireNotNegative(c, nightR, kNightR))
    return;
  const int covers = static_cast<int>(RoundToInt(c.SystemParam(kWall.covers)));
  const WallConductances u =
      StorageWallConductances(c.English(), covers, thickness, conductivity, nightR);

  RadiationRun& r = c.Radiation;
  // From here on SBar is scaled by the tau-alpha product, so the outer wall temperature and the
  // dumped energy below both use the scaled value.
  r.SBar = r.SBar * fTau;
  const double uw = WindowConductance(DayFraction(c), u.day, u.night);
  const double ua = uw * area + buildingUA;
  if (!RequirePositive(c, ua, kBuildingUA)) return;  // the balance temperature divides by it
  const auto dd = BalanceDegreeDays(c, m, tLow, c.SystemParam(kInternalGains), ua, kLowThermostat);
  if (!dd) return;

  const double dayFactor = 24 * c.PowerFactor();
  const int days = DaysInMonth(m);
  const double ta = c.TAmb(m);
  const double buildingLoad = *dd * buildingUA * dayFactor;
  const double wallLoad = *dd * area * uw * dayFactor;
  // Weighted mean of ambient (through the glazing) and tLow (through the wall), raised by SBar
  // over the total conductance.
  const double outerWall =
      ((u.glazing * ta + u.wall * tLow) * dayFactor + r.SBar) / ((u.wall + u.glazing) * dayFactor);
  // The month's net heat through the wall into the room at the low thermostat temperature.
  const double netGain = u.wall * area * (outerWall - tLow) * dayFactor * days;
  const double ic = (tLow - ta) * ((u.glazing / u.wall + 1) * buildingUA + u.glazing * area) /
                    (r.TauAlphaRatio * fTau) / area * c.PowerFactor();
  const double phi = DailyUtilizability(r, ic);
  const double dumped = u.wall * area / (u.glazing + u.wall) * r.SBar * days * phi;

  const double load = buildingLoad + wallLoad;
  double fs = 1;
  // Loads below 10 keep fs at 1, so x never divides by a near-zero load.
  if (!(load < 10)) {
    const double x = (wallLoad + netGain) / load;
    const double wallStorage =
        netGain * rhoC * (thickness * thickness) / (2 * conductivity * dayFactor);
    fs = StorageWallFraction(x, wallStorage, cb * swing * days, dumped);
  }
  // Aux and load are stored divided by 1e6, like solar below.
  const double aux = (1 - fs) * load / 1e6;
  // The wall's own order of the factors: H x A x R x N.
  const double solar = c.HBar(m) * area * r.RBar * days / 1e6;
  if (!StoreMonth(c, m, {solar, load / 1e6, aux, fs}, 3)) return;
  AddFuelCosts(c, *start, aux, load / 1e6);
}

}  // namespace

WallConductances StorageWallConductances(bool english, int covers, double thickness,
                                         double conductivity, double nightR) {
  const double scale = english ? 5.67 : 1;  // W/m^2-C to Btu/hr-ft^2-F
  WallConductances u;
  u.inside = 8.335 / scale;
  // One cover gives 3.7, two give 2.55, and any other count, 0 included, gives 1.9 (metric values,
  // divided by 5.67 in English units).
  u.glazing = (covers == 1 ? 3.7 : covers == 2 ? 2.55 : 1.9) / scale;
  // Thickness may be 0, which leaves only the glazing and inside films in series. At night, nightR
  // is added to the same series resistance.
  const double series = 1 / u.glazing + 1 / u.inside + thickness / conductivity;
  u.day = 1 / series;
  u.night = 1 / (series + nightR);
  // Inside film in series with the wall: 1/(1/hi + L/k). Metric example, L = 0.3 and k = 1.5:
  // 12.5025 / 4.0005 ≈ 3.125.
  u.wall = u.inside * conductivity / (u.inside * thickness + conductivity);
  return u;
}

double StorageWallFraction(double x, double wallStorage, double buildingStorage, double dumped) {
  double y = 1000;
  // With dumped at or below 100, y stays 1000, p stays 1, and the result is x clamped to 0..1.
  if (dumped > 100) y = (0.047 * wallStorage + buildingStorage) / dumped;
  double p = 1;
  if (y < 100) p = PowerOf(0.53, 1 - std::exp(-0.144 * y));
  // The result is clamped, so an x above 1 still gives a fraction of at most 1.
  return std::clamp(p * x + (1 - p) * 0.88 * (1 - std::exp(-1.26 * x)), 0.0, 1.0);
}

void RunStorageWall(Calculation& c) {
  ForEachMonth(c, [&](int m) { StorageWallMonth(c, m); });
  if (!c.Stopped()) FinishYear(c, 4, AnnualFraction(Year(c, 3), Year(c, 2)));
}

}  // namespace solmon
