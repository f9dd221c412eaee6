/*
 * Tests MonthlyRadiation and DailyUtilizability on a Calculation from the fixture's Calc. Each
 * test sets the collector geometry, runs one month and checks the RadiationRun fields: the sums
 * HBarT, RBar and SBar, TauAlphaRatio, and the eight StepKt/StepTilt steps. MonthlyRadiation takes
 * the month number and rewrites c.Radiation, so a second call on the same Calculation shows which
 * outputs it resets. The cases cover polar night, the equator, concentrators, trackers, surfaces
 * facing away from the sun and a stopped run.
 */
#include "core/calc/radiation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/calc_fixture.h"
#include "core/calc/collector.h"
#include "core/model/numbers.h"
#include "core/weather/weather_file.h"

namespace solmon {
namespace {

using testing::RecordingPrompts;
using testing::SampleLocationEnglish;
using testing::SampleProject;

class RadiationTest : public ::testing::Test {
 protected:
  // A run variable set for a surface of the given geometry, modifiers of one glass cover.
  Calculation Calc(int collectorKind, double latitude = 43.1) {
    // The location goes into the project before the Calculation is built from it, so the run sees
    // this latitude.
    SetCurrentLocation(s, SampleLocationEnglish("TEST", latitude));
    Calculation c(s, prompts);
    c.SystemKind = 2;
    c.CollectorKind = collectorKind;
    c.Collector.SurfaceSlope = 45;
    c.Collector.SurfaceAzimuth = 0;
    c.Collector.ConcentrationRatio = 1;
    c.Collector.AcceptanceAngle = 90;
    c.Collector.ReceiverOrientation = 1;
    FillIAMByGlazings(c.Collector, 1);
    // Row 2 of the modifier table gets row 1's one-glazing values, so both rows hold the same
    // modifiers.
    c.Collector.IAMTable[2] = c.Collector.IAMTable[1];
    return c;
  }
  // Only the scalar sums and steps 1 to 8 are checked; the step arrays are indexed from 1.
  static bool AllFinite(const RadiationRun& r) {
    bool ok = std::isfinite(r.HBarT) && std::isfinite(r.RBar) && std::isfinite(r.SBar) &&
              std::isfinite(r.TauAlphaRatio);
    for (int k = 1; k <= 8; ++k) ok = ok && std::isfinite(r.StepKt[k]) && std::isfinite(r.StepTilt[k]);
    return ok;
  }
  ProjectState s = SampleProject(0);
  RecordingPrompts prompts;
};

TEST_F(RadiationTest, PolarNightClearsEverythingOfTheMonthBefore) {
  // Running June first leaves non-zero values, so the December run must clear each one, not just
  // leave zeros already there.
  Calculation c = Calc(1, 75);
  MonthlyRadiation(c, 6);  // midsummer: t above 1 is limited to 0.9999
  // The sunset angle is the arccosine of the limited value -0.9999.
  EXPECT_DOUBLE_EQ(c.Radiation.SunsetAngle, ArcCos(-0.9999));
  EXPECT_GT(c.Radiation.HBarT, 0);
  MonthlyRadiation(c, 12);
  const RadiationRun& r = c.Radiation;
  EXPECT_EQ(r.RBar, 0);
  EXPECT_EQ(r.SBar, 0);
  EXPECT_EQ(r.TauAlphaRatio, 1);
  EXPECT_EQ(r.HBarT, 0);
  EXPECT_EQ(r.SunsetAngle, 0);
  EXPECT_EQ(r.SinSunsetAngle, 0);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(r.StepKt[k], 0);
    EXPECT_EQ(r.StepTilt[k], 0);
    // The step cosines still hold the slope's cosine, at 0.017453 radians per degree.
    EXPECT_DOUBLE_EQ(r.StepCosSlope[k], std::cos(45 * 0.017453));
  }
  EXPECT_EQ(DailyUtilizability(r, 100), 0);
}

TEST_F(RadiationTest, SymmetricDayUpToOneDegreeOfAzimuth) {
  for (double azimuth : {0.0, 1.0, 2.0}) {
    Calculation c = Calc(1);
    c.Collector.SurfaceAzimuth = azimuth;
    MonthlyRadiation(c, 3);
    // Only azimuth 2 sets FullDay; azimuths of 0 and 1 degree keep the symmetric day.
    EXPECT_EQ(c.Radiation.FullDay, azimuth > 1) << azimuth;
    EXPECT_GT(c.Radiation.RBar, 1) << azimuth;
  }
  // A south-facing surface computed over the full day gives the same sums.
  Calculation half = Calc(1);
  MonthlyRadiation(half, 3);
  Calculation full = Calc(1);
  full.Collector.SurfaceAzimuth = 1e-3;
  MonthlyRadiation(full, 3);
  // An azimuth of 1e-3 must match the south-facing sum within a relative 1e-4.
  EXPECT_NEAR(full.Radiation.HBarT, half.Radiation.HBarT, 1e-4 * half.Radiation.HBarT);
}

TEST_F(RadiationTest, NoHorizontalRadiation) {
  Calculation c = Calc(1);
  CurrentLocation dark = c.Location();
  // The month's horizontal radiation is stored as a Real6 zero, the form the location record
  // keeps.
  dark.Record.HBar[4] = DoubleToReal6(0);
  c.SetLocation(dark);
  MonthlyRadiation(c, 4);
  EXPECT_EQ(c.Radiation.HBarT, 0);
  // With nothing arriving, the ratio is 0.9 and RBar is 1.
  EXPECT_EQ(c.Radiation.TauAlphaRatio, 0.9);
  EXPECT_EQ(c.Radiation.RBar, 1);
}

// Latitude 0 continues the north: the noon sun is behind a south-facing
// surface in the northern summer.
TEST_F(RadiationTest, EquatorIsFiniteAndContinuous) {
  for (int m = 1; m <= 12; ++m) {
    Calculation c = Calc(1, 0);
    MonthlyRadiation(c, m);
    ASSERT_TRUE(AllFinite(c.Radiation)) << m;
    Calculation near = Calc(1, 1e-6);
    MonthlyRadiation(near, m);
    // Latitude 1e-6 must agree with latitude 0 within a relative 1e-3, so the equator makes no
    // jump.
    EXPECT_NEAR(c.Radiation.HBarT, near.Radiation.HBarT, 1e-3 * near.Radiation.HBarT) << m;
  }
}

TEST_F(RadiationTest, ConcentratorSeesOnlyItsShareOfDiffuseLight) {
  // With no acceptance only diffuse and ground-reflected light arrives, divided by C.
  Calculation one = Calc(3);
  // An acceptance of -1 is the no-acceptance case named above.
  one.Collector.AcceptanceAngle = -1;
  MonthlyRadiation(one, 5);
  Calculation two = Calc(3);
  two.Collector.AcceptanceAngle = -1;
  two.Collector.ConcentrationRatio = 2;
  MonthlyRadiation(two, 5);
  // Doubling the ratio C halves HBarT exactly, with no beam share to keep.
  EXPECT_DOUBLE_EQ(two.Radiation.HBarT * 2, one.Radiation.HBarT);
  // A narrow acceptance angle loses beam radiation.
  Calculation wide = Calc(3);
  MonthlyRadiation(wide, 5);
  Calculation narrow = Calc(3);
  narrow.Collector.AcceptanceAngle = 25;  // takes the hours around noon only
  MonthlyRadiation(narrow, 5);
  EXPECT_LT(narrow.Radiation.HBarT, wide.Radiation.HBarT);
  // Staying above the no-acceptance run shows that some beam still gets through.
  EXPECT_GT(narrow.Radiation.HBarT, one.Radiation.HBarT);
}

TEST_F(RadiationTest, TwoAxisTauAlphaLiesBetweenDiffuseAndBeamModifiers) {
  for (double latitude : {-35.0, 0.0, 43.1, 65.0}) {
    for (int m = 1; m <= 12; ++m) {
      Calculation c = Calc(5, latitude);
      MonthlyRadiation(c, m);
      // Months with no radiation are skipped.
      if (c.Radiation.HBarT == 0) continue;
      EXPECT_GE(c.Radiation.TauAlphaRatio, 0.88) << latitude << " " << m;
      EXPECT_LE(c.Radiation.TauAlphaRatio, 1.0) << latitude << " " << m;
    }
  }
}

TEST_F(RadiationTest, OneAxisTrackerWithALevelAxisIsTakenAsSlightlyTilted) {
  Calculation level = Calc(4);
  level.Collector.SurfaceSlope = 0;
  MonthlyRadiation(level, 7);
  // MonthlyRadiation writes the 0.1-degree slope back into the collector, so the level and tilted
  // runs must give the same HBarT.
  EXPECT_EQ(level.Collector.SurfaceSlope, 0.1);
  EXPECT_TRUE(AllFinite(level.Radiation));
  EXPECT_TRUE(level.Radiation.FullDay);
  Calculation tilted = Calc(4);
  tilted.Collector.SurfaceSlope = 0.1;
  MonthlyRadiation(tilted, 7);
  EXPECT_EQ(level.Radiation.HBarT, tilted.Radiation.HBarT);
}

TEST_F(RadiationTest, ConstantModifierGivesThatTauAlphaRatio) {
  for (int kind : {1, 4}) {
    Calculation c = Calc(kind);
    c.Collector.IAMConstant = 0.95;
    c.Collector.IAMRow = 1;
    // Both kinds must give exactly the modifier's 0.95.
    FillIAMConstant(c.Collector);
    MonthlyRadiation(c, 9);
    EXPECT_DOUBLE_EQ(c.Radiation.TauAlphaRatio, 0.95) << kind;
  }
}

TEST_F(RadiationTest, UtilizabilityFallsFromOneToZero) {
  Calculation c = Calc(1);
  MonthlyRadiation(c, 3);
  // A negative critical level gives 1 and a huge one gives 0; between them phi must not rise,
  // within 1e-12.
  EXPECT_EQ(DailyUtilizability(c.Radiation, -1), 1);
  EXPECT_EQ(DailyUtilizability(c.Radiation, 1e9), 0);
  double previous = 1;
  for (double ic : {0.0, 200.0, 500.0, 1000.0, 2000.0}) {
    const double phi = DailyUtilizability(c.Radiation, ic);
    EXPECT_LE(phi, previous + 1e-12) << ic;
    EXPECT_GE(phi, 0);
    previous = phi;
  }
}

// The diffuse and ground-reflected tilt factor of a step, from its clearness.
double DiffuseTilt(const RadiationRun& r, int k, double slope, double reflectance) {
  const double kt = r.StepKt[k];
  // The cubic in kt is clamped to 0..1. For kt 0.5: 1.317 - 1.5115 + 0.843 - 0.22 = 0.4285.
  const double fd = std::clamp(1.317 - 3.023 * kt + 3.372 * kt * kt - 1.76 * kt * kt * kt, 0.0, 1.0);
  const double cosSlope = std::cos(slope * 0.017453);
  // Ground term plus sky term. A wall (cos about 0) with rho 0.2 and kt 0.5 gives 0.1 + 0.21425 =
  // 0.31425.
  return reflectance * (1 - cosSlope) / 2 + (1 + cosSlope) / 2 * fd;
}

// Steps listed in withoutBeam must equal the diffuse-only tilt; steps in withBeam must exceed it
// by more than 0.05.
struct BehindCase {
  const char* what;
  double latitude;
  int month;
  double slope, azimuth;
  std::vector<int> withoutBeam, withBeam;
};

// A fixed flat surface takes beam radiation only from in front of it.
TEST_F(RadiationTest, FixedSurfaceTakesNoBeamFromBehind) {
  const BehindCase cases[] = {
      {"wall facing away from the winter sun", 45, 12, 90, 180, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      // Azimuths count from the equator side in both hemispheres.
      {"wall facing the pole in the southern winter", -45, 6, 90, 180, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      {"south wall at 45 N in June, mornings and evenings", 45, 6, 90, 2, {1, 8}, {4, 5}},
      {"south wall at 45 N in June, symmetric day", 45, 6, 90, 0, {1}, {4}},
  };
  for (const BehindCase& bc : cases) {
    // Kinds 0 and 1 must both behave as a fixed flat surface.
    for (int kind : {0, 1}) {
      Calculation c = Calc(kind, bc.latitude);
      c.Collector.SurfaceSlope = bc.slope;
      c.Collector.SurfaceAzimuth = bc.azimuth;
      MonthlyRadiation(c, bc.month);
      const RadiationRun& r = c.Radiation;
      // The month's ground reflectance, the same value the run uses in its tilt factors.
      const double rho = c.Reflectance(bc.month);
      for (int k : bc.withoutBeam)
        EXPECT_NEAR(r.StepTilt[k], DiffuseTilt(r, k, bc.slope, rho), 1e-12) << bc.what << ", step " << k;
      for (int k : bc.withBeam)
        EXPECT_GT(r.StepTilt[k], DiffuseTilt(r, k, bc.slope, rho) + 0.05) << bc.what << ", step " << k;
      EXPECT_TRUE(AllFinite(r)) << bc.what;
    }
  }
}

// In winter the sun is in front of an equator-facing plate all day: nothing moves.
TEST_F(RadiationTest, EquatorFacingPlateInWinterIsUnchanged) {
  struct Winter {
    double latitude, slope, azimuth;
    int month;
    double hBarT, sBar;
  };
  const Winter cases[] = {
      {40, 40, 0, 12, 7554.061977536443, 6940.6022473056964},
      {-33, 33, 0, 6, 32178.467930464991, 30055.765034759257},
  };
  for (const Winter& w : cases) {
    Calculation c = Calc(1, w.latitude);
    c.Collector.SurfaceSlope = w.slope;
    c.Collector.SurfaceAzimuth = w.azimuth;
    MonthlyRadiation(c, w.month);
    EXPECT_EQ(c.Radiation.HBarT, w.hBarT) << w.latitude;
    EXPECT_EQ(c.Radiation.SBar, w.sBar) << w.latitude;
  }
}

TEST_F(RadiationTest, StoppedRunLeavesTheOutputs) {
  Calculation c = Calc(1);
  MonthlyRadiation(c, 3);
  const double before = c.Radiation.HBarT;
  // With this error code, MonthlyRadiation leaves the March outputs as they were.
  s.ErrorCode = kCalcStopped;
  MonthlyRadiation(c, 7);
  EXPECT_EQ(c.Radiation.HBarT, before);
}

}  // namespace
}  // namespace solmon
