#include "core/calc/economics_inputs.h"

#include <cmath>

#include "core/model/catalogue.h"
#include "core/model/numbers.h"
#include "core/model/rows/economics.h"
#include "core/model/validation.h"

namespace solmon {

namespace {

using namespace rows::economics;

constexpr int kSheet = kEconomicsSheet;
constexpr int kKind = 1;
constexpr int kDepreciationTable = 3;

// Fuel units per GJ (SI) or per 10^6 Btu (English), fuels 1..4.
constexpr double kFuelUnitsPerEnergy[2][5] = {{0, 278.9, 26.83, 27.63, 1.0},
                                              {0, 293.0, 10.0, 7.3, 1.0}};

// The increase row of the fuel the system sheet burns; natural gas for any other.
int FuelInflationRow(int fuel) {
  switch (fuel) {
    case 1: return kElectricityIncrease;
    case 3: return kOilIncrease;
    case 4: return kOtherIncrease;
    default: return kGasIncrease;
  }
}

// The sheet's own rule for the periods and the rates of growth and discount,
// as the sheet applies it to typed values; outside it the present worths and
// the cash-flow table have no meaning (a rate of -100 % divides by zero, a
// period of 40 years overflows the table). Empty when the value passes.
std::string RowProblem(const ProjectState& s, const RunParameters& params, int row) {
  const CatalogueRow& r = CatalogueEntry(kSheet, kKind, row);
  const DecForm form{DecStyle::FixedDecimal, static_cast<std::int16_t>(r.digits)};
  const double v = params.Value(kSheet, kKind, row);
  const std::string rule = ValidationMessage(r.code, form, v, s.UnitSystem);
  if (rule.empty()) return {};
  return "The economics cannot be calculated: \"" + TrimSpaces(r.caption) + "\" holds " +
         FormatValue(v, form) + ". " + rule;
}

}  // namespace

std::string ReadEconomicsInputs(const ProjectState& s, const RunParameters& params,
                                EconomicsInputs& in) {
  in = EconomicsInputs{};
  in.fuel = s.Results.Fuel;
  const int checked[] = {FuelInflationRow(in.fuel), kPeriod,       kMortgageRate,       kMortgageTerm,
                         kDiscountRate,             kMaintInsIncrease, kPropertyTaxIncrease};
  for (int row : checked)
    if (std::string problem = RowProblem(s, params, row); !problem.empty()) return problem;

  const auto value = [&](int row) { return params.Value(kSheet, kKind, row); };
  // D = choice + 1; a choice outside the list (a damaged project) computes nothing.
  const double level = RoundHalfEven(value(kDetail)) + 1;
  in.level = level >= 1 && level <= 4 ? static_cast<int>(level) : 0;
  in.costPerArea = value(kCostPerArea);
  in.fixedCost = value(kFixedCost);
  in.fuelInflation = value(FuelInflationRow(in.fuel));
  in.period = static_cast<int>(RoundToInt(value(kPeriod)));
  in.downPayment = value(kDownPayment);
  in.mortgageRate = value(kMortgageRate);
  in.term = static_cast<int>(RoundToInt(value(kMortgageTerm)));
  in.discount = value(kDiscountRate);
  in.maintIns = value(kMaintIns);
  in.maintInsIncrease = value(kMaintInsIncrease);
  in.taxRate = value(kTaxRate);
  in.propertyTax = value(kPropertyTax);
  in.propertyTaxIncrease = value(kPropertyTaxIncrease);
  in.resale = value(kResale);
  in.credit1 = value(kCredit1);
  in.tier1 = value(kTier1);
  in.credit2 = value(kCredit2);
  in.tier2 = value(kTier2);
  in.commercial = RoundToInt(value(kCommercial)) == 1;
  in.straightLine = value(kDepreciation) > 0;
  for (int y = 1; y <= 10; ++y)
    in.schedule[y] = Real6ToDouble(s.ExtraTables[kDepreciationTable][y]);

  in.area = s.Results.CollectorArea;
  in.costSolar = s.Results.FuelCostSolar;
  in.costNoSolar = s.Results.FuelCostNoSolar;
  // Only the four fuels of the system sheet have a unit; any other value
  // (a damaged project) counts as no fuel.
  if (in.fuel >= 1 && in.fuel <= 4)
    in.fuelUnits = kFuelUnitsPerEnergy[s.UnitSystem == 1 ? 1 : 0][in.fuel];
  in.taxFactor = in.commercial ? 1 - in.taxRate / 100 : 1;
  in.investment = in.costPerArea * in.area + in.fixedCost;
  return {};
}

}  // namespace solmon
