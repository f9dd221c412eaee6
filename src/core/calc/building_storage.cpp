/*
 * Computes the months of the active system with building storage. For each month,
 * BuildingStorageMonthOf sets up the collector, reads the building rows and gets the balance
 * degree-days. It then applies the duct corrections and derives two utilizabilities from the
 * critical levels. BuildingStorageFraction turns these into the space fraction, and the hot-water
 * part and the record go through StoreActiveMonth of the active systems. Between the two steps
 * SBar is temporarily scaled by FRTA, and it must be restored before the month is stored.
 */
#include "core/calc/building_storage.h"

#include <algorithm>
#include <cmath>

#include "core/calc/active_system.h"
#include "core/calc/building_steps.h"
#include "core/calc/collector.h"
#include "core/calc/model_steps.h"
#include "core/model/numbers.h"
#include "core/model/rows/building_storage.h"

namespace solmon {

namespace {

using namespace rows::building_storage;

// Duct losses and leaks; a leak of the whole flow or more leaves no collector.
bool DuctCorrections(Calculation& c) {
  if (!c.SystemYes(kDuctLosses)) return true;
  const double leak = c.SystemParam(kLeakRate) / 100;
  // The negated test also rejects a NaN leak rate.
  if (!(leak >= 0 && leak < 1)) {
    StopForSystemRow(c, kLeakRate, "must be at least 0 and below 100");
    return false;
  }
  return PipeLossCorrection(c, c.SystemParam(kInletUA), c.SystemParam(kOutletUA)) &&
         DuctLeakCorrection(c, static_cast<int>(RoundToInt(c.SystemParam(kLeakLocation))), leak);
}

void BuildingStorageMonthOf(Calculation& c, ActiveLoads& w, int m) {
  const auto start = StartMonth(c, m, {kFuel, kEfficiency}, [&] {
    SetupCollector(c);
    return true;
  });
  // The critical levels divide by FR(tau alpha).
  if (!start || !RequireCollectorArea(c) || !RequireCollectorIntercept(c)) return;
  w.fuel = *start;
  const double ua = c.SystemParam(kBuildingUA);
  if (!RequirePositive(c, ua, kBuildingUA)) return;
  const double cb = c.SystemParam(kStorageCapacity);
  const double tLow = c.SystemParam(kLowThermostat);
  const auto dd = BalanceDegreeDays(c, m, tLow, c.SystemParam(kInternalGains), ua, kLowThermostat);
  if (!dd) return;
  const double swing = static_cast<double>(RoundToInt(c.SystemParam(kSwing)));
  // The intercept is checked again because the leak correction can scale FRTA down, even to 0.
  if (!DuctCorrections(c) || !RequireCollectorIntercept(c)) return;

  const CollectorRun& k = c.Collector;
  RadiationRun& r = c.Radiation;
  const double area = c.s.Results.CollectorArea;
  const double ta = c.TAmb(m);
  const double k3 = c.PowerFactor();
  const int days = DaysInMonth(m);
  // The critical level at the low thermostat. ic2 adds the building loss per collector area, and
  // the product of the two utilizabilities is passed on.
  const double ic1 = (k.FRUL / k.FRTA) * (tLow - ta) / r.TauAlphaRatio * k3;
  const double phi1 = DailyUtilizability(r, ic1);
  const double qu = area * r.SBar * k.FRTA * days * phi1;
  const double ic2 = ic1 + (tLow - ta) * ua / area / k.FRTA / r.TauAlphaRatio * k3;
  const double phi2 = DailyUtilizability(r, ic2);

  const double fTau = k.FRTA;
  // SBar holds SBar·FRTA only during BuildingStorageFraction; no return comes before it is divided
  // back, which the hot-water Y in StoreActiveMonth needs.
  r.SBar = r.SBar * fTau;
  BuildingStorageInputs in;
  in.ua = ua;
  in.cb = cb;
  in.swing = swing;
  in.tLow = tLow;
  in.area = area;
  in.fTau = fTau;
  in.sBarFTau = r.SBar;
  in.utilizability = phi1 * phi2;
  in.qu = qu;
  in.degreeDays = *dd;
  const BuildingStorageMonth b = BuildingStorageFraction(c, m, in);
  w.fs = b.fs;
  // In SI the load is multiplied by 1000; English keeps it as it is.
  w.Ls = c.English() ? b.ls : b.ls * 1000;  // kJ to J

  w.dhwOn = static_cast<int>(RoundToInt(c.SystemParam(kHotWater)));
  w.setTemp = c.SystemParam(kSetTemperature);
  const double exchangerRate = c.SystemParam(kExchangerFlow) * c.ByUnits(4.19 / 3600, 1) / area;
  w.Sw = 1;
  r.SBar = r.SBar / fTau;
  // With hot water off, the exchanger is not checked and the hot-water load is 0.
  if (w.dhwOn == 1) {
    // The air-water exchanger lowers the collector for the hot-water part only.
    if (!ExchangerCorrection(c, exchangerRate, kExchangerFlow,
                             c.SystemParam(kExchangerEffectiveness), kExchangerEffectiveness))
      return;
    w.Lw = HotWaterLoad(c, m, w.dhwOn, c.SystemParam(kHotWaterUsage), w.setTemp,
                        c.SystemParam(kEnvironmentTemperature), c.SystemParam(kAuxTankUA));
  } else {
    w.Lw = 0;
  }
  double x = 0, y = 0;
  StoreActiveMonth(c, w, m, x, y);
}

}  // namespace

BuildingStorageMonth BuildingStorageFraction(const Calculation& c, int m,
                                             const BuildingStorageInputs& in) {
  const RadiationRun& r = c.Radiation;
  const double k3 = c.PowerFactor();
  const int days = DaysInMonth(m);
  BuildingStorageMonth b;
  // The space load is degree-days × UA × 24, scaled by the power factor.
  b.ls = in.degreeDays * in.ua * k3 * 24;
  // A load below 10 skips the fraction, leaving fs and qaux as BuildingStorageMonth starts them.
  if (b.ls >= 10) {
    const double ta = c.TAmb(m);
    const double ic = (in.tLow - ta) * in.ua / in.area / (r.TauAlphaRatio * in.fTau) * k3;
    const double phiC = DailyUtilizability(r, ic);
    // A given utilizability (phi1·phi2 in the monthly path) overrides the one at the building's
    // critical level.
    const double phi = in.utilizability ? *in.utilizability : phiC;
    const double qd = in.area * in.sBarFTau * phi * days;
    double p = 1;
    // With almost no usable energy the storage factor p stays 1.
    if (qd >= 0.001) {
      const double y = in.cb * c.ByUnits(1000, 1) * in.swing * days / qd;  // MJ to kJ
      // p = 0.652^(1 − e^(−0.294y)): y = 0 gives 1, and a large y approaches 0.652.
      p = PowerOf(0.652, 1 - std::exp(-0.294 * y));
    }
    const double x = in.qu / b.ls;
    // With p = 1 the fraction is simply x, so x = 0.5 gives 0.5. With p below 1 it is blended with
    // a utilizability term, and the result is clamped to 0..1.
    b.fs =
        std::clamp(p * x + (1 - p) * (3.082 - 3.142 * phiC) * (1 - std::exp(-0.329 * x)), 0.0, 1.0);
    b.qaux = (1 - b.fs) * b.ls;
  }
  b.solar = IncidentSolar(c, m, in.area);
  // The load is divided by 1e6.
  b.load = b.ls / 1e6;
  return b;
}

void RunBuildingStorage(Calculation& c) {
  if (!RequireCollectorSheet(c)) return;
  ActiveLoads w;
  ForEachMonth(c, [&](int m) { BuildingStorageMonthOf(c, w, m); });
  // As for the active systems, the year is finished only when no month stopped the run.
  if (!c.Stopped()) FinishYear(c, 5, AnnualFraction(Year(c, 4), Year(c, 2) + Year(c, 3)));
}

}  // namespace solmon
