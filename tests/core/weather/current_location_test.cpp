/*
 * Tests what SetCurrentLocation, MakeCurrentLocation, the degree-day functions and
 * ConvertLocationUnits derive from a LocationRecord: sky temperatures, the mean and spread of the
 * ambient temperature, clamped humidity ratios and degree days. Records come from MakeRecord with
 * English values in F, and an SI project gets Celsius results, as the (x - 32) / 1.8 expectations
 * show. The conversion tests require that loading in one system and converting gives what loading
 * in the other gives.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/weather_fixtures.h"
#include "core/model/units.h"
#include "core/model/current_location.h"
#include "core/weather/weather_file.h"

namespace solmon {
namespace {

using testing::MakeRecord;
using testing::RecordValues;

double V(const Real6& r) {
  return Real6ToDouble(r);
}

ProjectState Project(int unitSystem, int systemKind) {
  ProjectState s;
  s.UnitSystem = static_cast<std::uint8_t>(unitSystem);
  // Only the unit system and the first sheet kind are set; the tests pass kinds 1, 6 and 8
  // unchanged.
  s.SheetKind[1] = static_cast<std::int16_t>(systemKind);
  return s;
}

// Latitude 40: January 600 Btu/ft^2, 30 F, w 0.003; July 2000 Btu/ft^2, 75 F,
// w 0.012; the other months 1000 Btu/ft^2, 20 + 5 m F.
LocationRecord Denverish() {
  LocationRecord r = MakeRecord("TEST CO", 40);
  // Months other than January and July follow 20 + 5 m, e.g. April at 40 F; January and July are
  // then overwritten.
  for (int m = 1; m <= 12; ++m) r.TAmb[m] = DoubleToReal6(20 + 5 * m);
  r.HBar[1] = DoubleToReal6(600);
  r.TAmb[1] = DoubleToReal6(30);
  r.HumRatio[1] = DoubleToReal6(0.003);
  r.HBar[7] = DoubleToReal6(2000);
  r.TAmb[7] = DoubleToReal6(75);
  r.HumRatio[7] = DoubleToReal6(0.012);
  return r;
}

TEST(CurrentLocation, SkyTemperaturesMatchAHandCalculation) {
  ProjectState s = Project(kEnglish, 6);
  SetCurrentLocation(s, Denverish());
  // Worked out independently: January clearness 0.4561, July 0.5656.
  EXPECT_NEAR(V(s.Location.TSky[1]), -0.23635469350915628, 1e-9);
  EXPECT_NEAR(V(s.Location.TSky[7]), 58.17367977470275, 1e-9);
}

TEST(CurrentLocation, MeanAndSpreadOfTheAmbientTemperature) {
  LocationRecord r = MakeRecord("STEPS", 40);
  // TAmb runs from 25 to 80 F in steps of 5.
  for (int m = 1; m <= 12; ++m) r.TAmb[m] = DoubleToReal6(20 + 5 * m);
  ProjectState english = Project(kEnglish, 1);
  SetCurrentLocation(english, r);
  // (25 + 80) / 2 = 52.5.
  EXPECT_DOUBLE_EQ(V(english.Location.TMean), 52.5);
  // Squared deviations sum to 25 * 143 = 3575; divided by n - 1 = 11 this gives 325 = 25 * 13, the
  // spread with the n - 1 divisor.
  EXPECT_NEAR(V(english.Location.TSigma), 5 * std::sqrt(13.0), 1e-10);
  ProjectState si = Project(kSI, 1);
  SetCurrentLocation(si, r);
  // In SI the mean is shifted and scaled, while the spread is only scaled by 1/1.8.
  EXPECT_NEAR(V(si.Location.TMean), (52.5 - 32) / 1.8, 1e-10);
  EXPECT_NEAR(V(si.Location.TSigma), 5 * std::sqrt(13.0) / 1.8, 1e-10);
}

TEST(CurrentLocation, PolarMonthIsTwentyKelvinBelowTheAmbient) {
  // No irradiation and -20 F in every month; June then gets 2500.
  LocationRecord r = MakeRecord("RESOLUTE NU", 80, RecordValues{.hBar = 0, .tAmb = -20});
  r.HBar[6] = DoubleToReal6(2500);
  ProjectState s = Project(kEnglish, 6);
  SetCurrentLocation(s, r);
  // 36 F is 20 K: dark months take the ambient minus 36.
  for (const int m : {1, 11, 12}) EXPECT_NEAR(V(s.Location.TSky[m]), -20 - 36, 1e-9) << "month " << m;
  EXPECT_GT(V(s.Location.TSky[6]), -20 - 36);  // midnight sun: a real sky
  // The south: Halley in June.
  ProjectState south = Project(kSI, 8);
  // Halley's June is dark; -13 - 36 = -49 F, which the SI project holds as (-49 - 32) / 1.8 = -45
  // C.
  SetCurrentLocation(south, MakeRecord("HALLEY ATA", -75.6, RecordValues{.tAmb = -13}));
  EXPECT_NEAR(V(south.Location.TSky[6]), (-13 - 36 - 32) / 1.8, 1e-9);
}

TEST(CurrentLocation, CloudTermAtItsZeroGivesTheOvercastSky) {
  // January at latitude 40 has H0 = 600 / 0.45611636742274614 Btu/ft^2.
  const double h0 = 600 / 0.45611636742274614;
  LocationRecord r = Denverish();
  // Sets the clearness to ln(1.1) / 5.15, so exp(5.15 K) equals 1.1, the point this test takes as
  // the cloud term's zero.
  r.HBar[1] = DoubleToReal6(std::log(1.1) / 5.15 * h0);
  ProjectState s = Project(kEnglish, 6);
  SetCurrentLocation(s, r);
  // 30 F ambient minus 36 F; 1e-6 allows for the log and exp rounding.
  EXPECT_NEAR(V(s.Location.TSky[1]), 30 - 36, 1e-6);
}

TEST(CurrentLocation, NonPositiveHumidityBecomesOneThousandth) {
  LocationRecord r = Denverish();
  r.HumRatio[2] = DoubleToReal6(0);
  r.HumRatio[3] = DoubleToReal6(-0.5);
  ProjectState s = Project(kEnglish, 6);
  SetCurrentLocation(s, r);
  // The clamped values are written into the stored record, while April keeps its own value.
  EXPECT_EQ(s.Location.Record.HumRatio[2], DoubleToReal6(0.001));
  EXPECT_EQ(s.Location.Record.HumRatio[3], DoubleToReal6(0.001));
  EXPECT_EQ(s.Location.Record.HumRatio[4], r.HumRatio[4]);
}

TEST(DegreeDays, CorrelationAtAndAboveTheBase) {
  for (const int unit : {kEnglish, kSI}) {
    CurrentLocation loc;
    // Each unit system has its own constant and base temperature (65 F, 18.3 C).
    const double c = unit == kEnglish ? 3.537 : 1.45;
    const double base = unit == kEnglish ? 65 : 18.3;
    loc.TSigma = DoubleToReal6(10);
    loc.Record.TAmb[1] = DoubleToReal6(base);
    ComputeDegreeDays(loc, 1, base, unit);
    // English: 3.537 - 0.029 * 65 + 0.0664 * 10 = 2.316; times 31^1.5 (about 172.6) and 0.2041
    // gives about 81.6 degree days for a January at the base.
    const double sigma = c - 0.029 * base + 0.0664 * 10;
    EXPECT_NEAR(V(loc.DegDays[1]), sigma * std::pow(31, 1.5) * 0.2041, 1e-9);
    // 60 F (33.3 C) above the base gives exactly 0.
    loc.Record.TAmb[2] = DoubleToReal6(base + (unit == kEnglish ? 60 : 33.3));
    ComputeDegreeDays(loc, 2, base, unit);
    EXPECT_EQ(V(loc.DegDays[2]), 0);
  }
  CurrentLocation loc;
  loc.TSigma = DoubleToReal6(15);
  loc.Record.TAmb[1] = DoubleToReal6(30);
  EXPECT_NEAR(V(DegreeDays(loc, 1, 65, kEnglish)), 1085.542895884782, 1e-6);  // worked out independently
  EXPECT_EQ(loc.DegDays[1], Real6{});  // the value alone is no store
  // Month 13 throws rather than writing past the table.
  EXPECT_THROW(ComputeDegreeDays(loc, 13, 65, kEnglish), std::out_of_range);
}

void ExpectSameValues(const MonthlyReal6& a, const MonthlyReal6& b, double tolerance,
                      const char* what) {
  // The relative tolerance has a floor of 1, so values near zero are compared with an absolute
  // tolerance.
  for (int m = 1; m <= 12; ++m)
    EXPECT_NEAR(V(a[m]), V(b[m]), tolerance * std::max(1.0, std::fabs(V(b[m]))))
        << what << " " << m;
}

// A location loaded in SI and switched to English holds what the English load
// holds, and the other way round: the record and both derived tables.
TEST(CurrentLocation, SIAndEnglishLoadsConvertIntoEachOther) {
  const CurrentLocation english = MakeCurrentLocation(Denverish(), kEnglish);
  const CurrentLocation si = MakeCurrentLocation(Denverish(), kSI);
  CurrentLocation back = si;
  // Converts the SI load to English and the English load to SI, then compares each with the direct
  // load.
  ConvertLocationUnits(back, kSI, kEnglish);
  CurrentLocation there = english;
  ConvertLocationUnits(there, kEnglish, kSI);
  for (const auto& [a, b] : {std::pair{&back, &english}, std::pair{&there, &si}}) {
    ExpectSameValues(a->Record.HBar, b->Record.HBar, 1e-9, "HBar");
    ExpectSameValues(a->Record.TAmb, b->Record.TAmb, 1e-9, "TAmb");
    ExpectSameValues(a->Record.TMains, b->Record.TMains, 1e-9, "TMains");
    ExpectSameValues(a->TSky, b->TSky, 1e-9, "TSky");
    EXPECT_NEAR(V(a->TMean), V(b->TMean), 1e-10);
    EXPECT_NEAR(V(a->TSigma), V(b->TSigma), 1e-10);
    EXPECT_NEAR(V(a->Record.DegDayBase), V(b->Record.DegDayBase), 1e-10);
    // The SI correlation constant differs from the English one by 0.04 %,
    // which moves a mild month by 0.1 %.
    ExpectSameValues(a->DegDays, b->DegDays, 2e-3, "DegDays");
  }
  // The SI load holds the sky in C, not in F.
  EXPECT_NEAR(V(si.TSky[7]), (V(english.TSky[7]) - 32) / 1.8, 1e-9);
}

TEST(CurrentLocation, UnitSwitchOnlyBetweenTheTwoSystems) {
  CurrentLocation loc = MakeCurrentLocation(Denverish(), kEnglish);
  const CurrentLocation before = loc;
  // Converting to the same system or to an unknown one (7) leaves the location unchanged.
  ConvertLocationUnits(loc, kEnglish, kEnglish);
  EXPECT_EQ(loc, before);
  ConvertLocationUnits(loc, kEnglish, 7);
  EXPECT_EQ(loc, before);
  // kSI to kSI on an English-loaded location also changes nothing: only the from and to arguments
  // are compared, not the location's actual units.
  ConvertLocationUnits(loc, kSI, kSI);
  EXPECT_EQ(loc, before);
}

}  // namespace
}  // namespace solmon
