/*
 * Tests the storage-wall calculation, system kind 5 on sheet 1. It checks the conductance and
 * fraction helpers directly, then runs a sample project through RunCalculation. The monthly
 * records are compared with an independent hand recomputation built from the month's radiation on
 * the wall. Every record holds column 1 incident radiation, column 2 load, column 3 auxiliary
 * energy and column 4 solar fraction. The stop cases check that a bad parameter stops the run,
 * blanks the results and leaves the parameters untouched.
 */
#include "core/calc/storage_wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/calc_fixture.h"
#include "core/calc/building_steps.h"
#include "core/calc/radiation.h"
#include "core/calc/run_driver.h"
#include "core/model/solar_constants.h"
#include "core/model/current_location.h"
#include "core/weather/weather_file.h"
#include "results_checks.h"

namespace solmon {
namespace {

using testing::ExpectPassiveYearAddsUp;
using testing::RecordingPrompts;
using testing::ResultsAllBlank;
using testing::ResultsAllFinite;
using testing::SampleProject;
using testing::Set;

// Records are indexed by month 1..12, with kYearRecord holding the year totals.
const auto& Records(const ProjectState& s) {
  return s.Results.MonthlyResults;
}

TEST(StorageWallConductances, GlazingByCoversInBothUnits) {
  // Glazing conductance by cover count: 0, 3 and 4 covers all give 1.9, 1 gives 3.7 and 2 gives
  // 2.55. The English value is the SI one divided by 5.67, and the exact EXPECT_EQ shows both are
  // returned without rounding drift.
  const double expected[] = {1.9, 3.7, 2.55, 1.9, 1.9};
  for (int covers = 0; covers <= 4; ++covers) {
    EXPECT_EQ(StorageWallConductances(false, covers, 0.3, 1.7, 1).glazing, expected[covers])
        << covers;
    EXPECT_EQ(StorageWallConductances(true, covers, 1, 1, 1).glazing, expected[covers] / 5.67)
        << covers;
  }
  EXPECT_EQ(StorageWallConductances(false, 2, 0.3, 1.7, 1).inside, 8.335);
  EXPECT_EQ(StorageWallConductances(true, 2, 1, 1, 1).inside, 8.335 / 5.67);
}

TEST(StorageWallConductances, DayNightAndWall) {
  const WallConductances u = StorageWallConductances(false, 1, 0.3, 1.7, 1);
  // Day conductance is glazing 3.7 (one cover), inside film 8.335 and wall l/k = 0.3/1.7 in
  // series. Night adds the fifth argument as one more resistance. The wall term hi*k/(hi*l + k)
  // equals 1/(1/hi + l/k).
  EXPECT_DOUBLE_EQ(u.day, 1 / (1 / 3.7 + 1 / 8.335 + 0.3 / 1.7));
  EXPECT_DOUBLE_EQ(u.night, 1 / (1 / 3.7 + 1 / 8.335 + 0.3 / 1.7 + 1));
  EXPECT_DOUBLE_EQ(u.wall, 8.335 * 1.7 / (8.335 * 0.3 + 1.7));
  // Without night insulation the night conductance is the day one.
  const WallConductances bare = StorageWallConductances(false, 2, 0.3, 1.7, 0);
  EXPECT_EQ(bare.night, bare.day);
}

// Y is the third argument plus 0.047 times the second, over the fourth (dumped energy). When the
// dumped energy is 100 or less, Y is 1000 and P = 1, so fs = X clamped to 0..1.
TEST(StorageWallFraction, Thresholds) {
  const double x = 0.4;
  // Up to 100 dumped, Y stays 1000: P = 1 and fs = X.
  EXPECT_EQ(StorageWallFraction(x, 0, 1e4, 100), x);
  EXPECT_EQ(StorageWallFraction(1.7, 0, 1e4, 100), 1);
  EXPECT_EQ(StorageWallFraction(x, 0, 1e4, 99), x);
  // Y of exactly 100 keeps P = 1 too.
  EXPECT_EQ(StorageWallFraction(x, 0, 20000, 200), x);
  // Just below 100 the storage correlation takes over.
  const auto fraction = [&](double y) {
    const double p = std::pow(1 - std::exp(-0.144 * y), 0.53);
    return p * x + (1 - p) * 0.88 * (1 - std::exp(-1.26 * x));
  };
  // 19998/200 = 99.99 gives P < 1, so the result moves off X.
  EXPECT_NE(StorageWallFraction(x, 0, 19998, 200), x);
  EXPECT_NEAR(StorageWallFraction(x, 0, 19998, 200), fraction(99.99), 1e-15);
  // The wall storage term counts at 0.047.
  EXPECT_NEAR(StorageWallFraction(x, 1000 / 0.047, 1000, 200), fraction(10), 1e-15);
  // With X = -1 and Y = 0, P = 0 and the correlation goes negative, so the clamp returns 0.
  EXPECT_EQ(StorageWallFraction(-1, 0, 0, 200), 0);  // limited to 0 ... 1
}

class StorageWallTest : public ::testing::Test {
 protected:
  // Sheet 1 becomes the storage wall and sheet 2 is set to kind 0, the same setup the stop cases
  // use.
  StorageWallTest() {
    s.SheetKind[1] = 5;
    s.SheetKind[2] = 0;
  }
  RunOutcome Run() { return RunCalculation(s, false, prompts); }
  double YearF() const { return Records(s)[kYearRecord][4]; }
  ProjectState s = SampleProject(0);
  RecordingPrompts prompts;
};

TEST_F(StorageWallTest, EveryMonthFiniteAndTheYearAddsUp) {
  for (int units : {0, 1}) ExpectPassiveYearAddsUp(5, units, s, prompts);
}

TEST_F(StorageWallTest, SameWallInBothUnits) {
  Run();
  const auto si = s.Results.MonthlyResults[kYearRecord];
  ProjectState e = SampleProject(1);
  e.SheetKind[1] = 5;
  e.SheetKind[2] = 0;
  // Row 11 (night insulation R) is given the English equivalent of 1 m^2-C/W, so both projects
  // describe the same wall.
  Set(e, 1, 5, 11, 5.6783);  // 1 m^2-C/W in ft^2-hr-F/Btu
  RunCalculation(e, false, prompts);
  const auto& en = e.Results.MonthlyResults[kYearRecord];
  // The energy columns agree within 1% after scaling the English results by 1.055. The fraction,
  // column 4, agrees within 0.01.
  for (int f = 1; f <= 3; ++f) EXPECT_NEAR(en[f] * 1.055, si[f], 0.01 * si[f]) << f;
  EXPECT_NEAR(en[4], si[4], 0.01);
}

// Months recomputed from the radiation on the wall. With the sample building
// January's critical level lies above all of its radiation (nothing dumped:
// Y stays 1000); a smaller building makes the wall dump enough for the
// storage correlation.
TEST_F(StorageWallTest, HandCheckedMonths) {
  int stored = 0, unstored = 0;
  // UA 250 leaves months where nothing is dumped and Y stays 1000. UA 60 makes the wall dump
  // enough for the storage correlation, and the stored/unstored counts prove both branches were
  // reached.
  for (double uab : {250.0, 60.0})
    for (int m : {1, 3, 4, 10, 11}) {
      Set(s, 1, 5, 12, uab);
      ASSERT_EQ(Run(), RunOutcome::Completed);
      ProjectState w = SampleProject(0);
      w.SheetKind[1] = 5;
      // A separate Calculation on a fresh project supplies the month's radiation on the wall,
      // independent of the run being checked.
      Calculation c(w, prompts);
      c.SystemKind = 5;
      ASSERT_TRUE(SetupPassiveGlazing(c, {2, 3, 4, 5}));
      MonthlyRadiation(c, m);
      const int n = kMonthDays[m];
      // The test's own copies of the wall inputs; a run on the sample project must use the same
      // values for the comparison to hold.
      const double a = 15, fTau = 0.7, ug = 2.55, hi = 8.335, l = 0.3, k = 1.7, tLow = 20;
      const double sBar = c.Radiation.SBar * fTau, tar = c.Radiation.TauAlphaRatio;
      const double ta = Real6ToDouble(w.Location.Record.TAmb[m]), dd24 = 24 * 3.6;
      const double uDay = 1 / (1 / ug + 1 / hi + l / k), uNight = 1 / (1 / ug + 1 / hi + l / k + 1);
      // d is the daylight share of the day (sunset hour angle over pi) and weights the day and
      // night conductances into uw.
      const double d = c.Radiation.SunsetAngle / 3.1415927;
      const double uw = d * uDay + (1 - d) * uNight;
      // The degree-day base is lowered by the gain term divided by the total conductance uw*a +
      // uab.
      const double dd = Real6ToDouble(DegreeDays(w.Location, m, tLow - 15 * 1000 / (uw * a + uab) / 24, w.UnitSystem));
      const double lb = dd * uab * dd24, lw = dd * a * uw * dd24;
      const double uk = hi * k / (hi * l + k);
      // two is the outer wall temperature at which glazing exchange with ambient plus absorbed sun
      // balances conduction into the room. qn is the resulting net monthly gain.
      const double two = ((ug * ta + uk * tLow) * dd24 + sBar) / ((uk + ug) * dd24);
      const double qn = uk * a * (two - tLow) * dd24 * n;
      const double phi = DailyUtilizability(
          c.Radiation, (tLow - ta) * ((ug / uk + 1) * uab + ug * a) / (tar * fTau) / a * 3.6);
      // qd is the share of absorbed radiation above the utilizability critical level that passes
      // into the room.
      const double qd = uk * a / (ug + uk) * sBar * n * phi;
      const double x = (lw + qn) / (lb + lw);
      const double swall = qn * 2300 * 0.9 * l * l / (2 * k * dd24);
      const double y = qd > 100 ? (0.047 * swall + 20000 * 5 * n) / qd : 1000;
      const double p = y < 100 ? std::pow(1 - std::exp(-0.144 * y), 0.53) : 1;
      ++(y < 100 ? stored : unstored);
      const double fs = std::clamp(p * x + (1 - p) * 0.88 * (1 - std::exp(-1.26 * x)), 0.0, 1.0);
      // Keeps the comparison meaningful by requiring a load well above zero.
      ASSERT_GT(lb + lw, 10) << m;
      const auto& r = Records(s)[m];
      EXPECT_NEAR(r[1], Real6ToDouble(w.Location.Record.HBar[m]) * a * c.Radiation.RBar * n / 1e6, 1e-12)
          << m;
      EXPECT_NEAR(r[2], (lb + lw) / 1e6, 1e-12) << m;
      EXPECT_NEAR(r[4], fs, 1e-12) << m;
      EXPECT_NEAR(r[3], (1 - fs) * (lb + lw) / 1e6, 1e-12) << m;
    }
  EXPECT_GT(stored, 0);
  EXPECT_GT(unstored, 0);
}

TEST_F(StorageWallTest, NightInsulationSavesFuel) {
  // Row 11 set to 0 removes night insulation, making night conductance equal the day value.
  Set(s, 1, 5, 11, 0);
  Run();
  const auto bare = Records(s)[kYearRecord];
  Set(s, 1, 5, 11, 1);
  Run();
  EXPECT_LT(Records(s)[kYearRecord][2], bare[2]);  // less wall loss
  EXPECT_LT(Records(s)[kYearRecord][3], bare[3]);
}

TEST_F(StorageWallTest, InternalGainsAboveEveryLossNeedNoAuxiliary) {
  // Row 15 set to 2000 makes the gains exceed every monthly loss, so each month needs no auxiliary
  // energy and reaches fraction 1.
  Set(s, 1, 5, 15, 2000);
  ASSERT_EQ(Run(), RunOutcome::Completed);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(Records(s)[m][3], 0) << m;
    EXPECT_EQ(Records(s)[m][4], 1) << m;
  }
  EXPECT_EQ(YearF(), 1);
}

TEST_F(StorageWallTest, LocationKeepsItsOwnDegreeDays) {
  // Degree days for the run are computed into locals; the location's stored table must come back
  // unchanged.
  const auto degreeDays = s.Location.DegDays;
  Run();
  EXPECT_EQ(s.Location.DegDays, degreeDays);
}

struct StopCase {
  const char* what;
  int row;
  double value;
  const char* expected;
};

class StorageWallStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StorageWallStopTest, StopsNamingTheParameter) {
  // Each guard must return Stopped, leave ResultsValid false with blank results, quote the
  // parameter name, show exactly one prompt and keep ParamBlock as it was.
  const StopCase& t = GetParam();
  ProjectState s = SampleProject(0);
  s.SheetKind[1] = 5;
  s.SheetKind[2] = 0;
  Set(s, 1, 5, t.row, t.value);
  const auto before = s.ParamBlock;
  RecordingPrompts prompts;
  EXPECT_EQ(RunCalculation(s, false, prompts), RunOutcome::Stopped);
  EXPECT_FALSE(s.ResultsValid);
  EXPECT_TRUE(ResultsAllBlank(s));
  EXPECT_NE(s.ErrorMessage.find(t.expected), std::string::npos) << s.ErrorMessage;
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(s.ParamBlock, before);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, StorageWallStopTest,
    ::testing::Values(StopCase{"no_wall", 2, 0, "\"Wall area\""},
                      StopCase{"no_tau_alpha", 6, 0, "\"Tau-Alpha (at normal incidence)\""},
                      StopCase{"no_conduction", 8, 0, "\"Wall thermal conductivity\""},
                      StopCase{"negative_thickness", 7, -0.1, "\"Wall thickness\""},
                      StopCase{"negative_insulation", 11, -5, "\"Night insulation R-value\""},
                      StopCase{"five_glazings", 3, 5, "\"Number of glazings\""},
                      StopCase{"building_gains_heat", 12, -300, "\"Building UA\""},
                      StopCase{"fuel_burnt_for_nothing", 18, 0, "\"Efficiency of fuel usage\""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace solmon
