#pragma once
// The steps every system model shares: the month loop and the start of every
// month, the fuel-cost sums, writing a month's record and closing the year,
// and the checks and products several models need. A model file holds only
// what is particular to its kind and calls these in its month loop:
//
//   ForEachMonth(c, [&](int m) {
//     const auto start = StartMonth(c, m, kFuelRows, [&] { SetupCollector(c); return true; });
//     if (!start) return;
//     ... the model's month, returning early once c.Stopped() ...
//     StoreMonth(c, m, {solar, load, aux, f}, 3);   // fields 1..4, add 1..3 to the year
//     AddFuelCosts(c, start->fuel, start->eta, aux, load);
//   });
//   if (!c.Stopped()) FinishYear(c, 4, AnnualFraction(Year(c, 3), Year(c, 2)));
//
// A month the model does not compute keeps the blank record (-999) the driver
// wrote before the model started.

#include <initializer_list>
#include <optional>

#include "core/calc/calculation.h"
#include "core/calc/monthly_values.h"
#include "core/calc/radiation.h"
#include "core/model/solar_constants.h"

namespace solmon {

// Days of month 1..12; February always has 28.
inline int DaysInMonth(int month) { return kMonthDays[month]; }

// Calls month(m) for m = 1..12 while the run has not stopped.
template <class MonthFn>
void ForEachMonth(Calculation& c, MonthFn&& month) {
  for (int m = 1; m <= kMonths && !c.Stopped(); ++m) month(m);
}

// What the driver does before a model runs: records 1..12 blank (-999 in
// every field), the year record 0, the fuel-cost sums 0, no month computed.
void ClearResults(Calculation& c);

// The system-sheet rows of the fuel and its efficiency.
struct FuelRows {
  int fuel, efficiency;
};
// The fuel 1..4 and the efficiency of its use as a fraction.
struct MonthFuel {
  int fuel = 1;
  double eta = 1;
};

// The "Fuel" choice of a system-sheet row, rounded; also kept in Results.Fuel.
// Stops the run unless it is 1..4.
std::optional<int> ReadFuel(Calculation& c, int row);
// "Efficiency of fuel usage" of a system-sheet row as a fraction; stops the
// run unless it is above 0.
std::optional<double> ReadEfficiency(Calculation& c, int row);
// Both, in this order.
std::optional<MonthFuel> ReadMonthFuel(Calculation& c, const FuelRows& rows);

// The start of every model's month, in one order: the month's table values
// into the run's parameters, the receiving surface (`setupSurface`: the
// collector sheet or the model's own glazing; false, or a stopped run, ends
// the month), the radiation on it, then the fuel and its efficiency. Empty
// when the run stopped.
template <class SetupSurface>
std::optional<MonthFuel> StartMonth(Calculation& c, int m, const FuelRows& rows,
                                    SetupSurface&& setupSurface) {
  ApplyMonthlyValues(c, m);
  if (c.Stopped() || !setupSurface() || c.Stopped()) return std::nullopt;
  MonthlyRadiation(c, m);
  if (c.Stopped()) return std::nullopt;
  return ReadMonthFuel(c, rows);
}

// The price of fuel 1..4 on the economics sheet (row 2 x fuel + 2), in the
// sheet's own units.
double FuelPrice(const Calculation& c, int fuel);
// FuelCostSolar += aux / eta x price; FuelCostNoSolar += loadWithoutSolar / eta x price.
void AddFuelCosts(Calculation& c, const MonthFuel& fuel, double aux, double loadWithoutSolar);

// Writes fields 1.. of record m from `fields`, adds the first `summed` of them
// to the year record and counts the month as computed. A value that is not a
// finite number stops the run instead (the record stays blank); false then.
bool StoreMonth(Calculation& c, int month, std::initializer_list<double> fields, int summed);

// Field `field` of the year record.
double Year(const Calculation& c, int field);
// 1 - aux / load, and 1 when there is no load at all.
double AnnualFraction(double aux, double load);
// Ends the year: field fField of the year record := annualF. A year without a
// computed month has no annual result: every field of the year record is -999.
void FinishYear(Calculation& c, int fField, double annualF);

// A season of months first..last; one that runs over the year end
// (first > last) holds first..December and January..last.
bool MonthInSeason(int month, int first, int last);

// Stop the run naming the system-sheet row unless value > 0 (value >= 0).
bool RequirePositive(Calculation& c, double value, int systemRow);
bool RequireNotNegative(Calculation& c, double value, int systemRow);

// The month's solar radiation on an area, H x R x N x A, in GJ or 10^6 Btu.
double IncidentSolar(const Calculation& c, int month, double area);

// The collectors' critical radiation level for a fluid `difference` above
// the ambient: difference x FRUL / FRTA / (tau alpha ratio) x k3, per hour.
double CriticalLevel(const Calculation& c, double difference);

}  // namespace solmon
