/*
 * Models a direct-gain building month by month. Each month sets up the window as a passive glazing
 * and scales the transmitted radiation by the sheet's fraction. It adds the window conductance,
 * weighted between day and night, to the building UA, then finds balance degree days. The building
 * storage model turns all of this into solar, load, auxiliary and solar fraction. The month is
 * stored with its fuel costs. RunDirectGain finishes the year only when no month stopped the run.
 */
#include "core/calc/direct_gain.h"

#include "core/calc/building_steps.h"
#include "core/calc/building_storage.h"
#include "core/calc/model_steps.h"
#include "core/model/rows/direct_gain.h"

namespace solmon {

namespace {

using namespace rows::direct_gain;

constexpr GlazingRows kWindow{.area = kWindowArea, .covers = kGlazings, .slope = kWindowSlope,
                              .azimuth = kWindowAzimuth};

void DirectGainMonth(Calculation& c, int m) {
  const auto start = StartMonth(c, m, {kFuel, kEfficiency}, [&] { return SetupPassiveGlazing(c, kWindow); });
  // A false start from StartMonth means this month is skipped.
  if (!start) return;
  const double area = c.s.Results.CollectorArea;
  const double fTau = c.SystemParam(kTauAlpha);
  if (!RequirePositive(c, fTau, kTauAlpha)) return;
  RadiationRun& r = c.Radiation;
  // r.SBar is scaled in place, so anything that reads Radiation after this sees the scaled value.
  const double absorbed = r.SBar;
  r.SBar = r.SBar * fTau;
  const double qu = area * absorbed * fTau * DaysInMonth(m);

  const double ud = c.SystemParam(kDayConductance);
  const double un = c.SystemParam(kNightConductance);
  const double buildingUA = c.SystemParam(kBuildingUA);
  // The window's day and night conductances are weighted by DayFraction, then multiplied by the
  // window area and added to the building UA.
  const double ua = buildingUA + WindowConductance(DayFraction(c), ud, un) * area;
  if (!RequirePositive(c, ua, kBuildingUA)) return;
  const double tLow = c.SystemParam(kLowThermostat);
  const auto dd = BalanceDegreeDays(c, m, tLow, c.SystemParam(kInternalGains), ua, kLowThermostat);
  if (!dd) return;

  BuildingStorageInputs in;
  in.ua = ua;
  in.cb = c.SystemParam(kStorageCapacity);
  in.swing = c.SystemParam(kSwing);
  in.tLow = tLow;
  in.area = area;
  in.fTau = fTau;
  in.sBarFTau = r.SBar;
  in.qu = qu;
  in.degreeDays = *dd;
  const BuildingStorageMonth b = BuildingStorageFraction(c, m, in);
  const double aux = b.qaux / 1e6;
  if (!StoreMonth(c, m, {b.solar, b.load, aux, b.fs}, 3)) return;
  AddFuelCosts(c, *start, aux, b.load);
}

}  // namespace

void RunDirectGain(Calculation& c) {
  ForEachMonth(c, [&](int m) { DirectGainMonth(c, m); });
  // The annual fraction is formed from year totals 3 and 2, which are the first two values
  // StoreMonth was given.
  if (!c.Stopped()) FinishYear(c, 4, AnnualFraction(Year(c, 3), Year(c, 2)));
}

}  // namespace solmon
