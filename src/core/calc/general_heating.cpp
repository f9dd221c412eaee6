/*
 * Computes a general solar heating system month by month. Each month reads the load and tank into
 * a GeneralMonth, corrects the collector for pipe losses and a storage exchanger, then iterates on
 * the tank temperature in BalanceTank, which calls GeneralSolarFraction at each trial temperature.
 * The month's solar, load, tank loss, auxiliary energy and fraction go to the record and the fuel
 * costs, and after the twelfth month the year's fraction is taken from the auxiliary and load
 * sums. A failed check stops the run and leaves later months blank.
 */
#include "core/calc/general_heating.h"

#include <algorithm>
#include <cmath>

#include "core/calc/active_system.h"
#include "core/calc/collector.h"
#include "core/calc/model_steps.h"
#include "core/model/numbers.h"
#include "core/model/rows/general_heating.h"

namespace solmon {

namespace {

using namespace rows::general_heating;

// Newton steps GeneralSolarFraction may take before it posts calculation message 5.
constexpr int kNewtonSteps = 16;
// Passes after which BalanceTank accepts its current fraction without convergence.
constexpr int kMaxPasses = 100;


// The month's load and tank, as the sheet gives them.
struct GeneralMonth {
  int days = 31;
  double load = 0;          // L, kJ or Btu
  double capacitance = 0;   // C of the load exchanger, per day
  double storageRatio = 1;  // Rs
  double tankUA = 0, minimum = 0, environment = 0;
  double ambient = 0, hbar = 0;  // of the location
};

// The collector corrections the sheet asks for.
bool CorrectCollector(Calculation& c, double specificHeat) {
  if (c.SystemYes(kPipeLoss) && !PipeLossCorrection(c, c.SystemParam(kInletUA), c.SystemParam(kOutletUA))) return false;
  if (!c.SystemYes(kStoreExchanger)) return true;
  return ExchangerCorrection(c, c.SystemParam(kTankSideFlow) * specificHeat, kTankSideFlow,
                             c.SystemParam(kExchangerEffectiveness), kExchangerEffectiveness);
}

// The storage ratio: a tank without volume, density or heat capacity stores
// nothing, which the correlation's powers cannot express.
bool ReadStorageRatio(Calculation& c, GeneralMonth& g) {
  const double area = c.s.Results.CollectorArea;
  g.storageRatio = 1;
  if (!(area > 0)) return true;
  const double volume = c.SystemParam(kTankVolume), density = c.SystemParam(kDensity), cp = c.SystemParam(kSpecificHeat);
  if (!RequirePositive(c, volume, kTankVolume) || !RequirePositive(c, density, kDensity) ||
      !RequirePositive(c, cp, kSpecificHeat))
    return false;
  // Example: a tank whose volume x density x cp per unit area equals the unit system's reference
  // divisor gets Rs = 1, the same value a collector area of 0 leaves.
  g.storageRatio = volume * density * cp / area / c.ByUnits(350000, 115.4);
  return true;
}

// The load exchanger's capacitance divides the tank temperature and enters
// the load group: a load needs it.
bool RequireLoadCapacitance(Calculation& c) {
  return RequirePositive(c, c.SystemParam(kLoadFlow), kLoadFlow) &&
         RequirePositive(c, c.SystemParam(kLoadEffectiveness), kLoadEffectiveness) &&
         RequirePositive(c, c.SystemParam(kSpecificHeat), kSpecificHeat);
}

// The fraction and tank loss of one month.
struct TankBalance {
  double f = 1;
  double tankLoss = 0;
};

// The iteration on the tank temperature; false when the run stopped.
bool BalanceTank(Calculation& c, const GeneralMonth& g, TankBalance& b) {
  const CollectorRun& k = c.Collector;
  const RadiationRun& r = c.Radiation;
  const double k3 = c.PowerFactor();
  const double referenceDifference = c.ByUnits(100, 180);
  const double english = c.English() ? 1 : 0;
  const double area = c.s.Results.CollectorArea;
  // The first previous critical level of -999 keeps the first pass from counting as converged.
  double tank = g.minimum, average = g.minimum, previousAverage = g.minimum, previousCritical = -999;
  for (int pass = 1;; ++pass) {
    b.tankLoss = (tank - g.environment) * g.tankUA * g.days * 24 * k3;
    const double critical = CriticalLevel(c, average - g.ambient);
    const double phiMax = DailyUtilizability(r, critical);
    // With no load the fraction is 1 and the tank loss is dropped, before any group below divides
    // by the load.
    if (g.load <= 0) {
      b.f = 1;
      b.tankLoss = 0;
      return true;
    }
    const double served = g.load + b.tankLoss;
    if (!(served > 0)) {  // the tank would gain more than the load takes
      StopForSystemRow(c, kTankUA,
                       "gives a tank heat gain as large as the load; check it and the tank environment temperature");
      return false;
    }
    const double y = area * k.FRTA * r.TauAlphaRatio * r.RBar * g.hbar * g.days / served;
    const double x = area * k.FRUL * referenceDifference * 24 * k3 * g.days / served;
    const double z = (1 + 0.8 * english) * 100 * g.capacitance * g.days / g.load;
    const double fPrime = GeneralSolarFraction(c, y, phiMax, x, g.storageRatio, z);
    // Tank losses are charged to the load: with f' = 0.5 and a tank loss of 0.2 L, f = 1.2 x 0.5 -
    // 0.2 = 0.4.
    b.f = std::clamp((1 + b.tankLoss / g.load) * fPrime - b.tankLoss / g.load, 0.0, 1.0);
    if (std::fabs(critical - previousCritical) < 0.1 || pass > kMaxPasses) return true;
    // The new average is the mean of the last average and the minimum plus f x L / (C x days).
    average = ((b.f * g.load / g.capacitance / g.days + g.minimum) + previousAverage) / 2;
    // The factor 1 + 0.8 x english is 1.8 in English units and 1 in SI; the term grows with f and
    // shrinks as z grows.
    tank = average + 0.0115 * (1 + 0.8 * english) * PowerOf(-0.985, g.storageRatio) *
                         (std::exp(8.094 * b.f) - 1) * std::exp(-3.454 * z);
    previousCritical = critical;
    previousAverage = average;
  }
}

void GeneralMonthRun(Calculation& c, int m) {
  const auto fuel = StartMonth(c, m, {kFuel, kEfficiency}, [&] {
    SetupCollector(c);
    return true;
  });
  if (!fuel) return;
  GeneralMonth g;
  if (!ReadStorageRatio(c, g)) return;
  g.days = DaysInMonth(m);
  g.tankUA = c.SystemParam(kTankUA);
  g.minimum = c.SystemParam(kMinimumTemperature);
  g.environment = c.SystemParam(kTankEnvironment);
  g.ambient = c.TAmb(m);
  g.hbar = c.HBar(m);
  const double cp = c.SystemParam(kSpecificHeat);
  g.capacitance = c.SystemParam(kLoadFlow) * c.SystemParam(kLoadEffectiveness) * cp;
  g.load = c.SystemParam(kDailyEnergy) * g.days * 1e6;
  // A zero load skips this check, and BalanceTank then returns f = 1.
  if (g.load > 0 && !RequireLoadCapacitance(c)) return;
  if (!CorrectCollector(c, cp) || !RequireCollectorIntercept(c)) return;
  TankBalance b;
  if (!BalanceTank(c, g, b)) return;

  // This model's order of the factors: H x R x A x N.
  const double solar = g.hbar * c.Radiation.RBar * c.s.Results.CollectorArea * g.days / 1e6;
  const double load = g.load / 1e6;
  const double aux = (1 - b.f) * g.load / 1e6;
  // Only the first four fields add to the year; FinishYear writes the annual fraction into field
  // 5.
  if (!StoreMonth(c, m, {solar, load, b.tankLoss / 1e6, aux, b.f}, 4)) return;
  AddFuelCosts(c, *fuel, aux, load);
}

}  // namespace

// Solves f = p - k (e^(3.85 f) - 1) by Newton's method from f = p, capping each step at 1.1; with
// k = 0 the first step lands on p and stops. A p above 10 returns 2 at once, which BalanceTank's
// clamp turns into f = 1. Reaching kNewtonSteps posts message 5 even if the last step was close,
// and the last f is still returned.
double GeneralSolarFraction(Calculation& c, double y, double phiMax, double x, double rs, double z) {
  const double p = y * phiMax;
  const double k = 0.015 * (1 - std::exp(-0.15 * x)) * PowerOf(-0.76, rs) * std::exp(-1.959 * z);
  if (p > 10) return 2;
  double f = p;
  int steps = 0;
  bool close = false;
  do {
    const double e = std::exp(3.85 * f);
    const double g = p - k * (e - 1) - f;
    double next = f - g / (-3.85 * k * e - 1);
    if (next > 1.1) next = 1.1;
    close = std::fabs(next - f) < 0.001;
    f = next;
    ++steps;
  } while (!close && steps < kNewtonSteps);
  if (steps == kNewtonSteps) {
    c.CalcMessageCode = 5;
    CalcMessage(c);
  }
  return f;
}

void RunGeneralSystem(Calculation& c) {
  if (!RequireCollectorSheet(c)) return;
  ForEachMonth(c, [&](int m) { GeneralMonthRun(c, m); });
  if (!c.Stopped()) FinishYear(c, 5, AnnualFraction(Year(c, 4), Year(c, 2)));
}

}  // namespace solmon
