/*
 * Checks PresentWorthFactor and RunEconomics. RunEconomics reads the economics sheet (sheet 3 kind
 * 1) together with the fuel, collector area and yearly fuel costs held in s.Results. It fills
 * s.Economics with present worths and life-cycle figures, and at the cash-flow level with a yearly
 * table of whole dollars. Most tests set those results by hand on SimpleProject, where zero rates
 * turn every figure into a plain sum. The others change one row and then compare against closed
 * formulas or check totals across many settings. Damaged values set kEconomicsErrorCode and leave
 * the economics empty, and the last test shows that such values stop a whole run.
 */
#include "core/calc/economics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "support/calc_fixture.h"
#include "core/calc/run_driver.h"

namespace solmon {
namespace {

// Economics sheet rows.
enum Row {
  kDetail = 1,
  kCostPerArea,
  kFixedCost,
  kElecInflation = 5,
  kOtherInflation = 11,
  kPeriod,
  kDown,
  kMortgageRate,
  kTerm,
  kDiscount,
  kMaint,
  kMaintIncrease,
  kTaxRate,
  kPropertyTax,
  kPropertyTaxIncrease,
  kResale,
  kCredit1,
  kTier1,
  kCredit2,
  kTier2,
  kCommercial,
  kDepreciation
};
// Detail choices: brief gives EconLevel 2 and cash flow gives EconLevel 4.
constexpr int kBrief = 1, kDetailed = 2, kCashFlowChoice = 3;
constexpr int kYes = 1, kNo = 2;

// A project whose figures are easy to follow by hand: every rate 0, an
// investment of 100 x 10 + 1000 = 2000 $, fuel "other" (one unit per GJ), a
// fuel bill of 100 $ with solar and 300 $ without.
ProjectState SimpleProject(int detail) {
  ProjectState s;
  // The economics rows belong to sheet 3 kind 1.
  s.SheetKind = {0, 2, 1, 1};
  const std::map<int, double> rows = {
      {kDetail, detail}, {kCostPerArea, 100}, {kFixedCost, 1000}, {kPeriod, 10},
      {kDown, 20},       {kTerm, 5},          {kMaint, 1},        {kTaxRate, 30},
      {kPropertyTax, 2}, {kResale, 10},       {kCredit1, 10},     {kTier1, 1000},
      {kCredit2, 5},     {kTier2, 3000},      {kCommercial, kNo}, {kDepreciation, -1008}};
  for (const auto& [row, v] : rows) s.SetParamValue(3, 1, row, v);
  s.Results.Fuel = 4;
  s.Results.CollectorArea = 10;
  s.Results.FuelCostSolar = 100;
  s.Results.FuelCostNoSolar = 300;
  return s;
}

TEST(PresentWorthFactor, FollowsTheSeriesFormula) {
  // With rates in percent, PresentWorthFactor(N, i, d) = 100 (1 - ((1 + i) / (1 + d))^N) / (d -
  // i), and N = 0 gives 0.
  EXPECT_DOUBLE_EQ(PresentWorthFactor(20, 0, 8), 100 * (1 - std::pow(1 / 1.08, 20)) / 8);
  EXPECT_DOUBLE_EQ(PresentWorthFactor(10, 5, 8), 100 * (1 - std::pow(1.05 / 1.08, 10)) / 3);
  EXPECT_DOUBLE_EQ(PresentWorthFactor(0, 3, 8), 0);
}

TEST(PresentWorthFactor, EqualRatesGiveNOverOnePlusRate) {
  // When i equals d, the series becomes N / (1 + d), here 20 / 1.06.
  EXPECT_DOUBLE_EQ(PresentWorthFactor(20, 6, 6), 20 / 1.06);
  EXPECT_DOUBLE_EQ(PresentWorthFactor(7, 0, 0), 7);
}

TEST(Economics, BriefLevelByHand) {
  ProjectState s = SimpleProject(kBrief);
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_EQ(s.ErrorCode, 0);
  EXPECT_EQ(e.EconLevel, 2);
  // 2000 = 100 x 10 + 1000. The down payment is 20 % of it, and the remaining 1600 is the
  // mortgage.
  EXPECT_DOUBLE_EQ(e.Investment, 2000);
  EXPECT_DOUBLE_EQ(e.DownPayment, 400);
  EXPECT_DOUBLE_EQ(e.MortgagePW, 1600);  // five payments of 320, undiscounted
  EXPECT_DOUBLE_EQ(e.InterestPW, 0);
  // Maintenance is 1 % of 2000 for 10 years, and the resale value is 10 % of 2000.
  EXPECT_DOUBLE_EQ(e.MaintInsPW, 200);
  EXPECT_DOUBLE_EQ(e.PropertyTaxPW, 280);  // 2 % a year for 10 years, 30 % deducted
  EXPECT_DOUBLE_EQ(e.ResalePW, 200);
  EXPECT_DOUBLE_EQ(e.TaxCredits, 150);  // 10 % of 1000 and 5 % of the next 1000
  EXPECT_DOUBLE_EQ(e.DepreciationPW, 0);
  // 400 + 1600 + 200 + 280 - 200 - 150 = 2130.
  EXPECT_DOUBLE_EQ(e.EquipmentPW, 2130);
  EXPECT_DOUBLE_EQ(e.FirstYearFuelCost, 100);
  EXPECT_DOUBLE_EQ(e.FirstYearFuelSavings, 200);
  // Fuel "other" counts one unit per GJ, so the first year costs 100 and saves 300 - 100 = 200. At
  // zero rates the present worths are ten times these: 1000 and 2000.
  EXPECT_DOUBLE_EQ(e.FuelPW, 1000);
  // The savings of 2000 less the equipment's 2130; the cost is 2130 + 1000 = 3130.
  EXPECT_DOUBLE_EQ(e.LifeCycleSavings, 2000 - 2130);
  EXPECT_DOUBLE_EQ(e.LifeCycleCost, 3130);
  for (const auto& row : e.CashFlow)
    for (int v : row) EXPECT_EQ(v, 0);  // no cash flow below the cash-flow level
}

TEST(Economics, CashFlowByHand) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_EQ(e.EconLevel, 4);
  EXPECT_EQ(e.Period, 10);
  EXPECT_EQ(e.MortgageTerm, 5);
  // The down payment of 400 less 150 in credits.
  EXPECT_DOUBLE_EQ(e.DownLessCredit, 250);
  EXPECT_DOUBLE_EQ(e.MortgagePayment, 320);
  EXPECT_DOUBLE_EQ(e.ResaleValue, 200);
  EXPECT_TRUE(e.AnnualizedPaymentDefined);
  // 3130 spread over 10 years at zero rates.
  EXPECT_DOUBLE_EQ(e.AnnualizedPayment, 313);
  using R = std::array<std::int32_t, kCashFlowColumns>;
  // MI, PT, FS, TS, NS, PW. Year 0: credits less the down payment; years 1 to 5
  // pay the mortgage; year 10 adds the resale value. Only interest and
  // property tax are deducted for a home system.
  EXPECT_EQ(e.CashFlow[0], (R{0, 0, 0, 150, -250, -250}));
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(e.CashFlow[y], (R{20, 40, 100, 12, -168, -168})) << y;
  // Without the payment a year nets 152, and year 10 adds the 200 resale.
  for (int y = 6; y <= 9; ++y) EXPECT_EQ(e.CashFlow[y], (R{20, 40, 100, 12, 152, 152})) << y;
  EXPECT_EQ(e.CashFlow[10], (R{20, 40, 100, 12, 352, 352}));
  // Row 11 holds the totals: 150 in credits plus 10 x 12 deducted gives 270, and NS sums to -130,
  // the life-cycle savings.
  EXPECT_EQ(e.CashFlow[11], (R{200, 400, 1000, 270, -130, -130}));
  EXPECT_EQ(e.CashFlow[12], (R{}));
}

struct TierCase {
  double investment, tier1, tier2, credits;
};

class TaxCreditTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(TaxCreditTiers, EarnTheRateOfEachTier) {
  // With 5000 invested and limits of 1000 and 3000, the credits are 10 % of 1000 + 5 % of 2000 =
  // 200. With the second limit at 500, below the first, only the 100 of tier 1 remains.
  const TierCase c = GetParam();
  ProjectState s = SimpleProject(kBrief);
  s.SetParamValue(3, 1, kCostPerArea, 0);
  s.SetParamValue(3, 1, kFixedCost, c.investment);
  s.SetParamValue(3, 1, kTier1, c.tier1);
  s.SetParamValue(3, 1, kTier2, c.tier2);
  RunEconomics(s);
  EXPECT_DOUBLE_EQ(s.Economics.TaxCredits, c.credits);
}

// 10 % in tier 1, 5 % in tier 2; the second limit bounds the tier, it is not its width.
INSTANTIATE_TEST_SUITE_P(Economics, TaxCreditTiers,
                         ::testing::Values(TierCase{800, 1000, 3000, 80},
                                           TierCase{2000, 1000, 3000, 150},
                                           TierCase{5000, 1000, 3000, 200},
                                           TierCase{5000, 1000, 500, 100}));

TEST(Economics, EqualFuelInflationAndDiscount) {
  ProjectState s = SimpleProject(kBrief);
  s.SetParamValue(3, 1, kOtherInflation, 6);
  s.SetParamValue(3, 1, kDiscount, 6);
  RunEconomics(s);
  // Equal inflation and discount give 100 x 10 / 1.06.
  EXPECT_DOUBLE_EQ(s.Economics.FuelPW, 100 * 10 / 1.06);
}

TEST(Economics, TheFuelChoosesItsUnitsAndItsInflation) {
  ProjectState s = SimpleProject(kBrief);
  s.Results.Fuel = 1;  // electricity: 278.9 kW-hr per GJ, 293 per 10^6 Btu
  s.SetParamValue(3, 1, kElecInflation, 5);
  s.SetParamValue(3, 1, kDiscount, 5);
  RunEconomics(s);
  // Electricity counts 278.9 units per GJ and uses the electricity inflation row; with UnitSystem
  // 1 it counts 293 per 10^6 Btu.
  EXPECT_DOUBLE_EQ(s.Economics.FirstYearFuelCost, 100 * 278.9);
  EXPECT_DOUBLE_EQ(s.Economics.FuelPW, 100 * 278.9 * PresentWorthFactor(10, 5, 5));
  s.UnitSystem = 1;
  RunEconomics(s);
  EXPECT_DOUBLE_EQ(s.Economics.FirstYearFuelCost, 100 * 293.0);
}

TEST(Economics, NoFuelGivesNoFuelResultsAndNoCashFlow) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  // With fuel 0 the equipment figures still come out, while the fuel figures, the savings, the
  // cash flow and the payment stay 0.
  s.Results.Fuel = 0;
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_DOUBLE_EQ(e.EquipmentPW, 2130);
  EXPECT_EQ(e.FirstYearFuelCost, 0);
  EXPECT_EQ(e.FuelPW, 0);
  EXPECT_EQ(e.LifeCycleSavings, 0);
  EXPECT_EQ(e.LifeCycleCost, 0);
  EXPECT_EQ(e.CashFlow[11][4], 0);
  EXPECT_EQ(e.MortgagePayment, 0);
}

TEST(Economics, MortgageTermOfZeroMeansNoMortgageAndNoInterest) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  s.SetParamValue(3, 1, kTerm, 0);
  // A rate of 10 % with no term still gives no payment and no interest.
  s.SetParamValue(3, 1, kMortgageRate, 10);
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_EQ(e.MortgagePW, 0);
  EXPECT_EQ(e.InterestPW, 0);
  EXPECT_EQ(e.MortgagePayment, 0);
  // No payment and no interest deduction in any year: TS is the property tax's.
  for (int y = 1; y <= 10; ++y) EXPECT_EQ(e.CashFlow[y][3], 12) << y;
  // 300 - 20 - 40 - 100 + 12 = 152, with no payment taken out.
  EXPECT_EQ(e.CashFlow[1][4], 300 - 20 - 40 - 100 + 12);
}

TEST(Economics, TermLongerThanPeriodCountsOnlyThePeriodsPayments) {
  ProjectState s = SimpleProject(kBrief);
  s.SetParamValue(3, 1, kTerm, 20);  // 1600 $ over 20 years, 10 of them in the period
  RunEconomics(s);
  // 80 a year for the 10 years of the period.
  EXPECT_DOUBLE_EQ(s.Economics.MortgagePW, 800);
}

TEST(Economics, LoanPaidOffEarlyPaysNothingAfterwards) {
  // A loan of 9 $ over 10 years at 0 %: 0.90 $ a year; after nine payments the
  // balance of 0.90 $ is below one dollar and the loan is closed.
  ProjectState s = SimpleProject(kCashFlowChoice);
  const int zero[] = {kCostPerArea, kDown,   kMaint,   kTaxRate,
                      kPropertyTax, kResale, kCredit1, kCredit2};
  for (int row : zero) s.SetParamValue(3, 1, row, 0);
  s.SetParamValue(3, 1, kFixedCost, 9);
  s.SetParamValue(3, 1, kTerm, 10);
  s.Results.FuelCostSolar = s.Results.FuelCostNoSolar = 0;
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_NEAR(e.MortgagePayment, 0.9, 1e-12);
  // -0.90 rounds to -1 in each of the nine paying years, and year 10 owes nothing.
  for (int y = 1; y <= 9; ++y) EXPECT_EQ(e.CashFlow[y][4], -1) << y;
  EXPECT_EQ(e.CashFlow[10][4], 0);
  EXPECT_EQ(e.CashFlow[11][4], -8);  // 9 x -0.90 rounded
}

// Any project: the present worths of the cash-flow years add up to the life
// cycle savings, whichever way the equipment is paid and taxed.
struct FlowCase {
  const char* name;
  std::map<int, double> rows;
};

std::ostream& operator<<(std::ostream& os, const FlowCase& c) {
  return os << c.name;
}

class CashFlowTotals : public ::testing::TestWithParam<FlowCase> {};

TEST_P(CashFlowTotals, PresentWorthColumnAddsUpToLifeCycleSavings) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  const std::map<int, double> realistic = {
      {kPeriod, 20},  {kOtherInflation, 5}, {kMortgageRate, 9},       {kTerm, 15},
      {kDiscount, 8}, {kMaintIncrease, 3},  {kPropertyTaxIncrease, 2}};
  for (const auto& [row, v] : realistic) s.SetParamValue(3, 1, row, v);
  for (const auto& [row, v] : GetParam().rows) s.SetParamValue(3, 1, row, v);
  // The depreciation schedule for years 1 to 10 sums to 100: 20 + 32 + 19.2 + 11.52 + 11.52 +
  // 5.76. Index 0 is unused.
  const double schedule[] = {0, 20, 32, 19.2, 11.52, 11.52, 5.76, 0, 0, 0, 0};
  for (int y = 1; y <= 10; ++y) s.ExtraTables[3][y] = DoubleToReal6(schedule[y]);
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  ASSERT_EQ(s.ErrorCode, 0) << s.ErrorMessage;
  // The total row sits at index N + 1, after years 0 to N.
  const int N = e.Period;
  // The PW total may differ from the life-cycle savings only by its own rounding.
  EXPECT_NEAR(e.CashFlow[N + 1][5], e.LifeCycleSavings, 0.5 + 1e-6);
  // Each total is the rounded sum of the unrounded years: within half a
  // dollar per year of the sum of the rounded cells.
  for (int c = 0; c < kCashFlowColumns; ++c) {
    double sum = 0;
    for (int y = 0; y <= N; ++y) sum += e.CashFlow[y][c];
    EXPECT_NEAR(e.CashFlow[N + 1][c], sum, 0.5 * (N + 2)) << "column " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Economics, CashFlowTotals,
    ::testing::Values(FlowCase{"Home", {}}, FlowCase{"CommercialSchedule", {{kCommercial, kYes}}},
                      FlowCase{"CommercialStraightLine",
                               {{kCommercial, kYes}, {kDepreciation, 1}, {kPeriod, 15}}},
                      FlowCase{"TermLongerThanPeriod", {{kTerm, 30}}},
                      FlowCase{"NoMortgage", {{kTerm, 0}}},
                      FlowCase{"EqualRates", {{kOtherInflation, 8}, {kMortgageRate, 8}}},
                      FlowCase{"NoPeriod", {{kPeriod, 0}}},
                      FlowCase{"AllDown", {{kDown, 100}, {kCommercial, kYes}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Economics, PeriodOfZeroHasNoAnnualizedPaymentAndNoNaN) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  s.SetParamValue(3, 1, kPeriod, 0);
  s.SetParamValue(3, 1, kCommercial, kYes);
  s.SetParamValue(3, 1, kDepreciation, 1);  // straight line over no years
  RunEconomics(s);
  const EconomicsResults& e = s.Economics;
  EXPECT_EQ(s.ErrorCode, 0);
  EXPECT_FALSE(e.AnnualizedPaymentDefined);
  EXPECT_EQ(e.AnnualizedPayment, 0);
  EXPECT_EQ(e.DepreciationPW, 0);
  EXPECT_TRUE(std::isfinite(e.LifeCycleSavings));
  // With N = 0 the total row is index 1, and it repeats year 0.
  EXPECT_EQ(e.CashFlow[1], e.CashFlow[0]);  // the total row of a single year
}

TEST(Economics, DamagedSheetValuesStopTheEconomicsWithAMessage) {
  struct Case {
    int row;
    double value;
    const char* caption;
  };
  const Case cases[] = {{kDiscount, -150, "Annual market discount rate"},
                        {kPeriod, 45, "Period of economic analysis"},
                        {kOtherInflation, -100, "Annual % increase in other fuel"}};
  for (const Case& c : cases) {
    ProjectState s = SimpleProject(kCashFlowChoice);
    s.SetParamValue(3, 1, c.row, c.value);
    RunEconomics(s);
    // Each damaged value stops the economics with the row's caption in the message and leaves
    // Investment and EconLevel at 0.
    EXPECT_EQ(s.ErrorCode, kEconomicsErrorCode) << c.caption;
    EXPECT_NE(s.ErrorMessage.find(c.caption), std::string::npos) << s.ErrorMessage;
    EXPECT_EQ(s.Economics.Investment, 0);
    EXPECT_EQ(s.Economics.EconLevel, 0);
  }
}

TEST(Economics, CashFlowBeyondItsRangeIsRefused) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  // Cash-flow cells are 32-bit integers, so a 1e12 investment is refused at the cash-flow level,
  // while the detailed level still computes it.
  s.SetParamValue(3, 1, kFixedCost, 1e12);
  RunEconomics(s);
  EXPECT_EQ(s.ErrorCode, kEconomicsErrorCode);
  s = SimpleProject(kDetailed);  // the present worths alone are fine
  s.SetParamValue(3, 1, kFixedCost, 1e12);
  RunEconomics(s);
  EXPECT_EQ(s.ErrorCode, 0);
  EXPECT_DOUBLE_EQ(s.Economics.Investment, 1e12 + 1000);
}

TEST(Economics, EveryRunStartsFromNothing) {
  ProjectState s = SimpleProject(kCashFlowChoice);
  RunEconomics(s);
  // Going back to brief must clear the cash flow and the payment left by the first run.
  s.SetParamValue(3, 1, kDetail, kBrief);
  RunEconomics(s);
  EXPECT_EQ(s.Economics.CashFlow[11][4], 0);
  EXPECT_EQ(s.Economics.MortgagePayment, 0);
}

TEST(Economics, ARunStopsAndSaysSoWhenTheEconomicsCannotBeCalculated) {
  ProjectState s = solmon::testing::SampleProject(0);
  s.SheetKind[3] = 1;
  solmon::testing::RecordingPrompts prompts;
  // The sample with economics sheet kind 1 completes at EconLevel 2, with positive savings.
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  EXPECT_EQ(s.Economics.EconLevel, 2);
  EXPECT_GT(s.Economics.FirstYearFuelSavings, 0);
  s.SetParamValue(3, 1, kDiscount, -150);  // only a damaged project holds this
  // The damaged discount now stops the whole run, and the one prompt quotes the row and its value.
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped);
  EXPECT_FALSE(s.ResultsValid);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].find("\"Annual market discount rate\" holds -150.0"),
            std::string::npos)
      << prompts.messages[0];
}

}  // namespace
}  // namespace solmon
