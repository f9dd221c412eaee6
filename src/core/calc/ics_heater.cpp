#include "core/calc/ics_heater.h"

#include <cmath>

#include "core/calc/collector.h"
#include "core/calc/model_steps.h"
#include "core/model/numbers.h"
#include "core/model/rows/ics_heater.h"
#include "core/model/solar_constants.h"
#include "core/model/current_location.h"

namespace solmon {

namespace {

using namespace rows::ics_heater;

bool Stop(Calculation& c, int row, const std::string& requirement) {
  StopForSystemRow(c, row, requirement);
  return false;
}

// Heat capacity of the water per unit of usage: kJ/liter-C, Btu/gallon-F.
double WaterCapacity(const Calculation& c) { return c.ByUnits(4.19, 8.33); }

// The unit of the month: the tested units together.
bool ReadUnit(Calculation& c, ICSUnit& u) {
  const double units = static_cast<double>(RoundToInt(c.SystemParam(kUnits)));
  if (!RequirePositive(c, units, kUnits)) return false;
  u.area = units * c.SystemParam(kAreaPerUnit);
  u.lossCoefficient = c.SystemParam(kRatedUA);
  u.netDelivery = c.SystemParam(kNetDelivery);
  u.volume = units * c.SystemParam(kVolumePerUnit);
  c.s.Results.CollectorArea = u.area;
  return RequirePositive(c, u.area, kAreaPerUnit) && RequirePositive(c, u.volume, kVolumePerUnit);
}

// The unit's glazing as a fixed flat surface, and its incidence angle modifiers.
bool SetupUnitGlazing(Calculation& c) {
  CollectorRun& k = c.Collector;
  k.SurfaceSlope = c.SystemParam(kSlope);
  k.SurfaceAzimuth = c.SystemParam(kAzimuth);  // as entered: the unit may face either way
  FillModifiersByChoice(c, kSystemSheet, {kModifierCalculation, kCovers, kModifierConstant, kModifierValues});
  return !c.Stopped();
}

// The row that filled the modifier table, for a message about it.
int ModifierRow(const Calculation& c) {
  switch (RoundToInt(c.SystemParam(kModifierCalculation))) {
    case 1: return kCovers;
    case 2: return kModifierConstant;
    default: return kModifierValues;
  }
}

// Everything of one month of use that the record needs.
struct ICSDay {
  double load = 0;     // the day's hot-water load Ld
  double standby = 0;  // the auxiliary tank's daily loss Lx
  double f = 0;
};

bool BalanceDay(Calculation& c, int m, const ICSUnit& u, ICSDay& day) {
  const CollectorRun& k = c.Collector;
  const double cv = WaterCapacity(c);
  const double usage = c.SystemParam(kHotWaterUsage);
  const double set = c.SystemParam(kSetTemperature);
  const double auxUA = c.SystemParam(kAuxTankUA) * c.PowerFactor();
  const double auxEnvironment = c.SystemParam(kAuxEnvironment);
  const double ambient = c.TAmb(m);
  const double mains = c.TMains(m);
  if (!RequirePositive(c, usage, kHotWaterUsage)) return false;
  if (!(set > mains)) return Stop(c, kSetTemperature, "must be above the mains water temperature");

  const double cosSlope = std::cos(k.SurfaceSlope * kDegreeFactor);
  const double sink = Real6ToDouble(c.Location().TSky[m]) * (1 + cosSlope) / 2 + ambient * (1 - cosSlope) / 2;
  const double effective = ambient - 0.25 * (ambient - sink);
  const double tank = (usage * cv * mains + c.Radiation.SBar * u.area * k.FRTA + k.FRUL * u.area * 24 * effective) /
                      (usage * cv + k.FRUL * u.area * 24);
  const double theta = (tank - mains) / (set - mains);
  day.load = (set - mains) * usage * cv;
  double r = theta * (1 + (1 - theta) * 0.17 / (usage / u.volume));
  if (theta > r) r = theta;
  day.standby = auxUA * 24 * (set - auxEnvironment);
  if (!(day.load + day.standby > 0))
    return Stop(c, kAuxEnvironment, "gives the auxiliary tank a standby gain as large as the load");
  day.f = r * day.load / (day.load + day.standby);
  if (day.f > 1) day.f = 1;
  return true;
}

void ICSMonth(Calculation& c, int m, bool& tested) {
  ICSUnit u;
  const auto fuel = StartMonth(c, m, {kFuel, kEfficiency}, [&] { return ReadUnit(c, u) && SetupUnitGlazing(c); });
  if (!fuel) return;
  if (!tested) {
    if (!EvaluateICSTest(c, u)) return;
    tested = true;  // the first month of use rates the unit for the whole run
  }
  ICSDay day;
  if (!BalanceDay(c, m, u, day)) return;

  const int days = DaysInMonth(m);
  const double solar = IncidentSolar(c, m, u.area);
  const double load = day.load / 1e6 * days;
  const double loss = day.standby / 1e6 * days;
  const double aux = (1 - day.f) * (load + loss);
  if (!StoreMonth(c, m, {solar, load, loss, aux, day.f}, 5)) return;
  // The standby loss is not a cost of the house without the solar unit; the
  // price comes first in this model's products.
  const double price = FuelPrice(c, fuel->fuel);
  c.s.Results.FuelCostSolar += price * aux / fuel->eta;
  c.s.Results.FuelCostNoSolar += price * load / fuel->eta;
}

}  // namespace

bool EvaluateICSTest(Calculation& c, const ICSUnit& u) {
  CollectorRun& k = c.Collector;
  const bool english = c.English();
  const double cv = WaterCapacity(c);
  double delivery = english ? 120 : 48.9;
  const double ambient = c.SystemParam(kTestAmbient);
  const double mains = c.SystemParam(kTestMains);
  const double draw = english ? c.SystemParam(kTestDraw) : 0.993 * c.SystemParam(kTestDraw);
  const double energy = c.SystemParam(kTestEnergy);
  const double radiation = c.SystemParam(kTestRadiation);
  if (!RequirePositive(c, u.area, kAreaPerUnit) || !RequirePositive(c, u.volume, kVolumePerUnit) ||
      !RequirePositive(c, draw, kTestDraw) || !RequirePositive(c, energy, kTestEnergy) ||
      !RequirePositive(c, radiation, kTestRadiation))
    return false;
  k.FRUL = english ? u.lossCoefficient / u.area : 3.6 * u.lossCoefficient / u.area;

  const double a = 0.17 / (draw / u.volume);
  double r = u.netDelivery / energy;
  if (r > 1) {
    r = 1;
    delivery = u.netDelivery / draw / cv + mains;
  }
  // The smaller root of a x^2 - (1 + a) x + r = 0; its discriminant is at
  // least (1 - a)^2, never below 0 but for rounding.
  const double discriminant = (1 + a) * (1 + a) - 4 * a * r;
  const double x = ((1 + a) - std::sqrt(discriminant > 0 ? discriminant : 0)) / (2 * a);
  const double tank = mains + x * (delivery - mains);
  const double loss = k.FRUL * u.area * 24;
  k.FRTA = ((loss + draw * cv) * tank - draw * cv * mains - loss * ambient) / (radiation * u.area);

  const auto modifier = [&](double angle) { return IAMLookup(k, k.IAMRow, angle); };
  const double normal = modifier(0);
  const double mean = normal != 0 ? (200 * modifier(60) + 300 * modifier(45) + 360 * modifier(30) +
                                     420 * modifier(15) + 220 * modifier(0)) /
                                        1500 / normal
                                  : 0;
  if (mean == 0 || !std::isfinite(mean))
    return Stop(c, ModifierRow(c), "gives no incidence angle modifier to rate the unit with");
  k.FRTA = k.FRTA / mean;
  return true;
}

namespace {

// The sky temperatures from the location record in the project's units: a
// project saved by an older program may hold them in other units.
void SkyFromTheRecord(Calculation& c) { c.RefreshSkyTemperatures(); }

}  // namespace

void RunICSWaterHeater(Calculation& c) {
  SkyFromTheRecord(c);
  c.CollectorKind = 0;  // the unit's glazing is a fixed flat surface
  c.Collector.IAMRow = 1;
  bool tested = false;
  ForEachMonth(c, [&](int m) {
    const int first = static_cast<int>(RoundToInt(c.SystemParam(kFirstMonth)));
    const int last = static_cast<int>(RoundToInt(c.SystemParam(kLastMonth)));
    if (MonthInSeason(m, first, last)) ICSMonth(c, m, tested);
  });
  if (c.Stopped()) return;
  FinishYear(c, 5, AnnualFraction(Year(c, 4), Year(c, 2) + Year(c, 3)));
  if (!tested) return;
  c.s.Results.ICSOpticalEfficiency = c.Collector.FRTA;
  c.s.Results.ICSLossCoefficient = c.English() ? c.Collector.FRUL : c.Collector.FRUL / 3.6;
}

}  // namespace solmon
