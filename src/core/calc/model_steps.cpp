/*
 * Implements the steps every system model shares: clearing the results, reading and checking the
 * fuel and efficiency rows, adding fuel costs, writing a month's record into MonthlyResults while
 * summing chosen fields into the year record, and closing the year. StoreMonth keeps
 * ComputedMonths and the year sums, and FinishYear depends on both. Each check stops the run with
 * a message naming the system-sheet row.
 */
#include "core/calc/model_steps.h"

#include <cmath>

#include "core/model/numbers.h"
#include "core/model/solar_constants.h"

namespace solmon {

namespace {

// Index 0 is empty so that a month number 1..12 indexes its name directly.
const char* const kMonthNames[kMonths + 1] = {"",     "January", "February",  "March",   "April",
                                              "May",  "June",    "July",      "August",  "September",
                                              "October", "November", "December"};

auto& Records(Calculation& c) { return c.s.Results.MonthlyResults; }

}  // namespace

void ClearResults(Calculation& c) {
  ThermalResults& r = c.s.Results;
  r.FuelCostSolar = 0;
  r.FuelCostNoSolar = 0;
  for (int m = 1; m <= kMonths; ++m)
    for (int f = 1; f <= kResultFields; ++f) r.MonthlyResults[m][f] = kNoValue;
  // The year record starts at 0, not -999, because StoreMonth adds to it.
  for (int f = 1; f <= kResultFields; ++f) r.MonthlyResults[kYearRecord][f] = 0;
  c.ComputedMonths = 0;
}

std::optional<int> ReadFuel(Calculation& c, int row) {
  const long fuel = RoundToInt(c.SystemParam(row));
  if (fuel < 1 || fuel > 4) {
    StopForSystemRow(c, row, "must be one of the four fuels");
    return std::nullopt;
  }
  c.s.Results.Fuel = static_cast<std::int16_t>(fuel);
  return static_cast<int>(fuel);
}

std::optional<double> ReadEfficiency(Calculation& c, int row) {
  // Entered as a percent: 85 becomes 0.85, and 0 or below stops the run.
  const double eta = c.SystemParam(row) / 100;
  if (!RequirePositive(c, eta, row)) return std::nullopt;
  return eta;
}

std::optional<MonthFuel> ReadMonthFuel(Calculation& c, const FuelRows& rows) {
  const auto fuel = ReadFuel(c, rows.fuel);
  if (!fuel) return std::nullopt;
  const auto eta = ReadEfficiency(c, rows.efficiency);
  if (!eta) return std::nullopt;
  return MonthFuel{*fuel, *eta};
}

// Fuels 1..4 read economics rows 4, 6, 8 and 10.
double FuelPrice(const Calculation& c, int fuel) { return c.EconomicsParam(2 * fuel + 2); }

void AddFuelCosts(Calculation& c, const MonthFuel& fuel, double aux, double loadWithoutSolar) {
  const double price = FuelPrice(c, fuel.fuel);
  c.s.Results.FuelCostSolar += aux / fuel.eta * price;
  c.s.Results.FuelCostNoSolar += loadWithoutSolar / fuel.eta * price;
}

bool StoreMonth(Calculation& c, int month, std::initializer_list<double> fields, int summed) {
  // Every value is checked before any is written, so a non-finite one leaves the record and the
  // year sums as they were.
  for (double v : fields) {
    if (!std::isfinite(v)) {
      StopRun(c, std::string("Calculation stopped: the parameters give no finite result for ") +
                     kMonthNames[month] + "; check the system and collector values.");
      return false;
    }
  }
  auto& records = Records(c);
  int f = 1;
  for (double v : fields) {
    records[month][f] = v;
    if (f <= summed) records[kYearRecord][f] += v;
    ++f;
  }
  ++c.ComputedMonths;
  return true;
}

double Year(const Calculation& c, int field) { return c.s.Results.MonthlyResults[kYearRecord][field]; }

// Example: aux 30 and load 120 give 0.75.
double AnnualFraction(double aux, double load) { return load != 0 ? 1 - aux / load : 1; }

void FinishYear(Calculation& c, int fField, double annualF) {
  auto& year = Records(c)[kYearRecord];
  if (c.ComputedMonths == 0) {
    for (int f = 1; f <= kResultFields; ++f) year[f] = kNoValue;
    return;
  }
  // The annual fraction, both cost sums and every year field must be finite before the fraction is
  // written.
  bool finite = std::isfinite(annualF) && std::isfinite(c.s.Results.FuelCostSolar) &&
                std::isfinite(c.s.Results.FuelCostNoSolar);
  for (int f = 1; f <= kResultFields; ++f) finite = finite && std::isfinite(year[f]);
  if (!finite) {
    StopRun(c, "Calculation stopped: the parameters give no finite annual result; check the system and "
               "collector values.");
    return;
  }
  year[fField] = annualF;
}

bool MonthInSeason(int month, int first, int last) {
  // Example: first 10 and last 3 take October to December and January to March; first equal to
  // last takes one month.
  if (first <= last) return month >= first && month <= last;
  return month >= first || month <= last;
}

bool RequirePositive(Calculation& c, double value, int systemRow) {
  if (value > 0) return true;
  StopForSystemRow(c, systemRow, "must be above 0");
  return false;
}

bool RequireNotNegative(Calculation& c, double value, int systemRow) {
  if (value >= 0) return true;
  StopForSystemRow(c, systemRow, "must not be negative");
  return false;
}

double IncidentSolar(const Calculation& c, int month, double area) {
  return c.HBar(month) * c.Radiation.RBar * DaysInMonth(month) * area / 1e6;
}

double CriticalLevel(const Calculation& c, double difference) {
  const CollectorRun& k = c.Collector;
  return difference * k.FRUL / k.FRTA / c.Radiation.TauAlphaRatio * c.PowerFactor();
}

}  // namespace solmon
