/*
 * Computes the monthly results of the active systems. RunActiveSystem checks for a collector
 * sheet, picks a row table by system kind and calls ActiveMonth for each month with one
 * ActiveLoads that carries its values and cached powers from month to month. Each month sets up
 * the collector and reads the system sheet. The air or liquid factors then correct FRUL and FRTA
 * and give the storage ratio and the multipliers of X and Y. X and Y of the space load feed a
 * correlation, and StoreActiveMonth adds the hot-water fraction and records the month. A failed
 * check returns at once with the run stopped, and the year is finished only when nothing stopped
 * it.
 */
#include "core/calc/active_system.h"

#include <algorithm>
#include <cmath>

#include "core/calc/collector.h"
#include "core/calc/model_steps.h"
#include "core/model/numbers.h"
#include "core/model/rows/hot_water.h"
#include "core/model/rows/pebble_bed.h"
#include "core/model/rows/water_storage.h"

namespace solmon {

namespace {

// Constants that depend on the unit system.
struct Units {
  double dt;    // seconds (hours) per day
  double eu;    // energy unit of the results: J per GJ, Btu per 10^6 Btu
  double ks;    // radiation scale, kJ to J
  double tref;  // reference temperature of X
  double cv;    // heat capacity of water per volume
  double cw;    // specific heat of water for exchanger flows
  double cdhw;  // constant of the hot-water X correction
};
// The fields are dt, eu, ks, tref, cv, cw and cdhw in that order: SI counts 86400 seconds per day
// where English counts 24 hours.
constexpr Units kSIUnits{86400, 1e9, 1000, 100, 4190, 4.19, 11.6};
constexpr Units kEnglishUnits{24, 1e6, 1, 212, 8.33, 1, -66.0};
const Units& UnitsOf(const Calculation& c) { return c.English() ? kEnglishUnits : kSIUnits; }

// System-sheet rows of the three kinds (0: the kind has none).
struct ActiveRows {
  // Each field is a system-sheet row number, and 0 means the kind has no such row.
  int storage = 2, buildingUA = 0, dhw = 0;
  FuelRows fuel{};
  int usage = 0, setTemp = 0, envTemp = 0, tankUA = 0;
  int lossSwitch = 0, inletUA = 0, outletUA = 0;
  int airExchangerFlow = 0, airExchangerEffectiveness = 0, leakRate = 0, leakLocation = 0;  // kind 1
  int loadExchanger = 0, storeExchanger = 0, tankSideFlow = 0, exchangerEffectiveness = 0;  // kinds 2, 9
};

namespace pb = rows::pebble_bed;
namespace ws = rows::water_storage;
namespace hw = rows::hot_water;

constexpr ActiveRows kPebbleBedRows{
    .storage = pb::kStorageVolume, .buildingUA = pb::kBuildingUA, .dhw = pb::kHotWater,
    .fuel = {pb::kFuel, pb::kEfficiency}, .usage = pb::kHotWaterUsage,
    .setTemp = pb::kSetTemperature, .envTemp = pb::kEnvironmentTemperature, .tankUA = pb::kAuxTankUA,
    .lossSwitch = pb::kDuctLosses, .inletUA = pb::kInletUA, .outletUA = pb::kOutletUA,
    .airExchangerFlow = pb::kExchangerFlow, .airExchangerEffectiveness = pb::kExchangerEffectiveness,
    .leakRate = pb::kLeakRate, .leakLocation = pb::kLeakLocation};
constexpr ActiveRows kWaterStorageRows{
    .storage = ws::kStorageVolume, .buildingUA = ws::kBuildingUA, .dhw = ws::kHotWater,
    .fuel = {ws::kFuel, ws::kEfficiency}, .usage = ws::kHotWaterUsage,
    .setTemp = ws::kSetTemperature, .envTemp = ws::kEnvironmentTemperature, .tankUA = ws::kAuxTankUA,
    .lossSwitch = ws::kPipeLoss, .inletUA = ws::kInletUA, .outletUA = ws::kOutletUA,
    .loadExchanger = ws::kLoadExchangerSize, .storeExchanger = ws::kStoreExchanger,
    .tankSideFlow = ws::kTankSideFlow, .exchangerEffectiveness = ws::kExchangerEffectiveness};
// The hot-water table has no building-UA, hot-water switch or load-exchanger row. ActiveMonth
// therefore sees no space load, treats hot water as on (dhwOn 1) and LiquidFactors uses a
// load-exchanger ratio of 1.
constexpr ActiveRows kHotWaterRows{
    .storage = hw::kStorageVolume, .fuel = {hw::kFuel, hw::kEfficiency}, .usage = hw::kHotWaterUsage,
    .setTemp = hw::kSetTemperature, .envTemp = hw::kEnvironmentTemperature, .tankUA = hw::kAuxTankUA,
    .lossSwitch = hw::kPipeLoss, .inletUA = hw::kInletUA, .outletUA = hw::kOutletUA,
    .storeExchanger = hw::kStoreExchanger, .tankSideFlow = hw::kTankSideFlow,
    .exchangerEffectiveness = hw::kExchangerEffectiveness};

const ActiveRows& RowsOf(int kind) {
  // Any kind other than 1 or 2 gets the hot-water rows.
  return kind == 1 ? kPebbleBedRows : kind == 2 ? kWaterStorageRows : kHotWaterRows;
}

// X and Y factors of one month before they are scaled by the collector.
struct Factors {
  double fx = 0, fy = 0, storageRatio = 0;
  double exchangerRate = 0, exchangerEffectiveness = 0;  // kind 1: the air-water exchanger
};

// Kind 1: pebble bed, air flow, duct losses and leaks.
bool AirFactors(Calculation& c, const ActiveRows& r, ActiveLoads& w, Factors& f) {
  const double area = c.s.Results.CollectorArea;
  // The air-water exchanger rate per collector area; in SI the flow is multiplied by 4.19/3600.
  f.exchangerRate = c.SystemParam(r.airExchangerFlow) * c.ByUnits(4.19 / 3600, 1) / area;
  f.exchangerEffectiveness = c.SystemParam(r.airExchangerEffectiveness);
  const double volume = c.SystemParam(r.storage);
  f.storageRatio = c.English() ? volume / 0.82 : 3.28 * volume / 0.82;
  const double cc = c.Collector.CcPrime;
  const double airFlow = c.English() ? cc / 2.16 : 175.6 * cc / 2.16;
  // The message code is set before the X factor, so a later CalcMessage in this month refers to
  // the air correlation.
  c.CalcMessageCode = 1;
  // fx = airFlow^0.28 / storageRatio^0.3, and airFlow = 1 with storageRatio = 1 gives 1. Each
  // power is reused from the last month while its argument is unchanged.
  f.fx = w.airFlowFactor.Of({airFlow}, [&] { return PowerOf(0.28, airFlow); }) /
         w.airStorageFactor.Of({f.storageRatio}, [&] { return PowerOf(0.3, f.storageRatio); });
  f.fy = 1;
  // Without duct losses the leak is not applied either.
  if (!c.SystemYes(r.lossSwitch)) return true;
  if (!PipeLossCorrection(c, c.SystemParam(r.inletUA), c.SystemParam(r.outletUA))) return false;
  const double leak = c.SystemParam(r.leakRate) / 100;
  // Only a positive leak corrects the collector; its location is the rounded row value.
  if (leak > 0)
    return DuctLeakCorrection(c, static_cast<int>(RoundToInt(c.SystemParam(r.leakLocation))), leak);
  return true;
}

// Kinds 2 and 9: water storage, pipe losses, collector-store exchanger.
bool LiquidFactors(Calculation& c, const ActiveRows& r, double buildingUA, ActiveLoads& w, Factors& f) {
  // The pipe-loss and store-exchanger corrections run in this order, and either may stop the run.
  if (c.SystemYes(r.lossSwitch) &&
      !PipeLossCorrection(c, c.SystemParam(r.inletUA), c.SystemParam(r.outletUA)))
    return false;
  if (c.SystemYes(r.storeExchanger) &&
      !ExchangerCorrection(c, c.SystemParam(r.tankSideFlow) * UnitsOf(c).cw, r.tankSideFlow,
                           c.SystemParam(r.exchangerEffectiveness), r.exchangerEffectiveness))
    return false;
  const double volume = c.SystemParam(r.storage);
  // English divides the volume by 1.85; SI also divides by 40.5.
  f.storageRatio = c.English() ? volume / 1.85 : volume / 1.85 / 40.5;
  const double loadRatio = r.loadExchanger ? c.SystemParam(r.loadExchanger) : 1;
  if (r.loadExchanger && !RequireNotNegative(c, loadRatio, r.loadExchanger)) return false;
  // With a building load the hot-water storage factor is 1; otherwise it is the storage ratio
  // itself.
  w.Sw = buildingUA >= 0.001 ? 1 : f.storageRatio;
  // fy = 0.39 + 0.65·exp(−0.139 / (2·ratio)); a ratio of 1 gives about 0.996, and a ratio of 0
  // gives exp(−∞) = 0 and so 0.39.
  f.fy = w.loadExchangerFactor.Of({loadRatio}, [&] { return 0.39 + 0.65 * std::exp(-0.139 / (2 * loadRatio)); });
  // fx = storageRatio^−0.25, so a ratio of 1 gives 1.
  f.fx = 1 / w.waterStorageFactor.Of({f.storageRatio}, [&] { return PowerOf(0.25, f.storageRatio); });
  c.CalcMessageCode = 2;
  return true;
}

void ActiveMonth(Calculation& c, const ActiveRows& r, ActiveLoads& w, int m) {
  // The collector is set up again each month before the corrections below change FRUL and FRTA.
  const auto start = StartMonth(c, m, r.fuel, [&] {
    SetupCollector(c);
    return true;
  });
  if (!start) return;
  w.fuel = *start;
  const bool air = c.SystemKind == 1;
  const double buildingUA = r.buildingUA ? c.SystemParam(r.buildingUA) : 0;
  w.dhwOn = r.dhw ? static_cast<int>(RoundToInt(c.SystemParam(r.dhw))) : 1;
  const double usage = c.SystemParam(r.usage);
  w.setTemp = c.SystemParam(r.setTemp);
  const double envTemp = c.SystemParam(r.envTemp);
  const double tankUA = c.SystemParam(r.tankUA);

  Factors f;
  if (air) {
    w.Sw = 1;
    if (!AirFactors(c, r, w, f)) return;
  } else if (!LiquidFactors(c, r, buildingUA, w, f)) {
    return;
  }
  // The range check of 0.5 to 4 inclusive applies only with a building load, so hot-water-only
  // systems skip it.
  if (buildingUA > 0 && !StorageRatioInRange(f.storageRatio)) {
    CalcMessage(c);  // the month is abandoned; its record stays blank
    return;
  }
  if (!RequirePositive(c, f.storageRatio, r.storage)) return;

  const Units& u = UnitsOf(c);
  const CollectorRun& k = c.Collector;
  const double area = c.s.Results.CollectorArea;
  w.Lw = HotWaterLoad(c, m, w.dhwOn, usage, w.setTemp, envTemp, tankUA);
  const double fx = area * k.FRUL * u.dt * f.fx;
  const double fy = f.fy * area * k.FRTA * u.ks;
  // The space load is degree-days × seconds (or hours) per day × UA, and it is 0 without a
  // building UA.
  w.Ls = buildingUA > 0 ? c.DegDays(m) * u.dt * buildingUA : 0;
  double load = w.Ls + w.Lw;
  // The negated test also catches a NaN load.
  if (!(load > 0)) {
    load = 1;  // one joule (Btu) of space load keeps the ratios finite
    w.Ls = 1;
  }
  const int days = DaysInMonth(m);
  // Both ratios divide by the month's total load: y is days × SBar × fy / load and x is days ×
  // (tref − TAmb) × fx / load.
  double y = days * c.Radiation.SBar * fy / load;
  double x = days * (u.tref - c.TAmb(m)) * fx / load;
  // fs is only recomputed when there is a space load, and only for kinds 1 and 2; otherwise it
  // keeps its last value.
  if (w.Ls > 0) {
    if (air) {
      w.fs = SolarFractionAir(x, y);
      // The air-water exchanger lowers the collector for the hot-water part,
      // which is only computed with hot water on.
      if (w.dhwOn == 1 && !ExchangerCorrection(c, f.exchangerRate, r.airExchangerFlow,
                                               f.exchangerEffectiveness, r.airExchangerEffectiveness))
        return;
    } else if (c.SystemKind == 2) {
      w.fs = SolarFractionLiquid(x, y);
    }
  }
  // StoreActiveMonth may overwrite x and y with the hot-water X and Y.
  StoreActiveMonth(c, w, m, x, y);
}

double Correlation(double x, double y, const double (&k)[5]) {
  // X is capped at 15, and any Y above 3 counts as a full solar fraction.
  if (x > 15) x = 15;
  if (y > 3) return 1;
  const double y2 = y * y;
  // f = a·y − b·x − c·y² + d·x² + e·y³, clamped to 0..1. With the liquid constants, x = 0 and y =
  // 1 give 1.029 − 0.245 + 0.0215 = 0.8055.
  const double f = k[0] * y - k[1] * x - k[2] * y2 + k[3] * (x * x) + k[4] * (y2 * y);
  return std::clamp(f, 0.0, 1.0);
}

}  // namespace

bool ExchangerCorrection(Calculation& c, double tankSideRate, int flowRow, double effectiveness,
                         int effectivenessRow) {
  // The checks short-circuit, so only the first failing row stops the run, and the exchanger
  // correction runs only when all of them pass.
  return RequireCollectorLoop(c) && RequirePositive(c, tankSideRate, flowRow) &&
         RequirePositive(c, effectiveness, effectivenessRow) &&
         HeatExchangerCorrection(c, tankSideRate, effectiveness);
}

bool RequireCollectorSheet(Calculation& c) {
  // Collector kinds 1 to 5 are accepted.
  if (c.CollectorKind >= 1 && c.CollectorKind <= 5) return true;
  StopRun(c, "Calculation stopped: this system needs a collector; choose a collector kind.");
  return false;
}

double SolarFractionLiquid(double x, double y) {
  static const double k[5] = {1.029, 0.065, 0.245, 0.0018, 0.0215};
  return Correlation(x, y, k);
}

double SolarFractionAir(double x, double y) {
  static const double k[5] = {1.040, 0.065, 0.159, 0.00187, -0.0095};
  return Correlation(x, y, k);
}

double HotWaterLoad(const Calculation& c, int m, int dhwOn, double usage, double setTemp, double envTemp,
                    double tankUA) {
  if (dhwOn != 1) return 0;
  const Units& u = UnitsOf(c);
  // Days × (cv × usage × (set − mains) + dt × tankUA × (set − environment)). English with 30 days,
  // usage 100, set 140, mains 50 and tankUA 0 gives 30 × 8.33 × 100 × 90 = 2,249,100 Btu.
  return DaysInMonth(m) * (u.cv * usage * (setTemp - c.TMains(m)) + u.dt * tankUA * (setTemp - envTemp));
}

bool DuctLeakCorrection(Calculation& c, int location, double p) {
  CollectorRun& k = c.Collector;
  const double cc = c.CapacitanceScale() * k.CcPrime;
  if (location == 1) {
    // An inlet leak blends FRUL toward the scaled capacitance: p = 0.1, FRUL = 4 and cc = 10 give
    // 0.9 × 4 + 1 = 4.6.
    k.FRUL = (1 - p) * k.FRUL + p * cc;
    return true;
  }
  // Any other location leaves the collector as it is and lets the run go on.
  if (location != 2 && location != 3) return true;
  // r = cc/FRUL below needs a nonzero FRUL.
  if (k.FRUL == 0) {
    StopForCollectorRow(c, CollectorRowsOf(c.CollectorKind).frul, "must be above 0");
    return false;
  }
  const double r = cc / k.FRUL;
  // An outlet leak takes the whole fraction and a leak at both ends takes half at each; q and d
  // scale FRTA, and FRUL also gains a capacitance term.
  const double h = location == 2 ? p : p / 2;
  const double q = PowerOf(1 / (1 - h), 1 - 1 / r);
  const double d = (1 - q) * (1 - h) * r;
  if (location == 2) {
    k.FRUL = k.FRUL * d + p * cc;
    k.FRTA = k.FRTA * d;
  } else {
    k.FRTA = k.FRTA * d;
    k.FRUL = k.FRUL * d * (1 - 2 * h) / (1 - h) + 2 * h * cc;
  }
  return true;
}

void StoreActiveMonth(Calculation& c, ActiveLoads& w, int m, double& x, double& y) {
  const Units& u = UnitsOf(c);
  const CollectorRun& k = c.Collector;
  const double area = c.s.Results.CollectorArea;
  const int days = DaysInMonth(m);
  const double load = w.Ls + w.Lw;
  if (w.dhwOn == 1) {
    // SI uses 11.6 as the constant and English uses −66.
    const double tc = u.cdhw + 1.18 * w.setTemp + 3.86 * c.TMains(m);
    if (load > 0) {
      // The hot-water X divides by Sw^0.25, which is 1 when Sw is 1.
      const double storage = w.hotWaterStorageFactor.Of({w.Sw}, [&] { return PowerOf(0.25, w.Sw); });
      x = days * area * k.FRUL * u.dt * (tc - 2.32 * c.TAmb(m)) / (storage * load);
      y = days * area * k.FRTA * c.Radiation.SBar * u.ks / load;
      w.fw = SolarFractionLiquid(x, y);
    } else {
      w.fw = 1;
    }
  }
  const double solar = IncidentSolar(c, m, area);
  const double heat = w.Ls / u.eu;
  const double dhw = w.Lw / u.eu;
  // The load-weighted fraction: fw 0.5 on Lw 1e9 and fs 0.3 on Ls 3e9 give (0.5e9 + 0.9e9) / 4e9 =
  // 0.35.
  const double f = w.Ls + w.Lw > 0 ? (w.fw * w.Lw + w.fs * w.Ls) / (w.Ls + w.Lw) : 1;
  const double aux = (1 - f) * load / u.eu;
  // Fuel costs are added only when the month was recorded.
  if (!StoreMonth(c, m, {solar, heat, dhw, aux, f}, 4)) return;
  AddFuelCosts(c, w.fuel, aux, heat + dhw);
}

void RunActiveSystem(Calculation& c) {
  if (!RequireCollectorSheet(c)) return;
  const ActiveRows& rows = RowsOf(c.SystemKind);
  ActiveLoads w;
  ForEachMonth(c, [&](int m) { ActiveMonth(c, rows, w, m); });
  // The year is finished only when no month stopped the run.
  if (!c.Stopped()) FinishYear(c, 5, AnnualFraction(Year(c, 4), Year(c, 2) + Year(c, 3)));
}

}  // namespace solmon
