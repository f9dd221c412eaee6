/*
 * Tests the climate plausibility checks. MonthlyExtraterrestrialIrradiation is compared with an
 * independent minute-by-minute integration. ImplausibleClimate is run on a mild 40 N climate
 * changed in one way per case. It returns "" for an accepted climate, otherwise a reason naming
 * the month, the value and the bound. CheckPlausibleClimate throws a ClimateDataError holding that
 * reason after the station name.
 */
#include "core/weather/climate_plausibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace solmon {
namespace {

// The extraterrestrial irradiation summed minute by minute from the sun's
// height over each day of the month: another way to the same number.
double MinuteByMinute(double latitude, int month) {
  constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const double rad = std::numbers::pi / 180;
  // Day of the year of the month's first day: 1 for January, 60 for March.
  int first = 1;
  for (int m = 1; m < month; ++m) first += kDays[m];
  double sum = 0;
  for (int n = first; n < first + kDays[month]; ++n) {
    // Solar declination in radians for day number n.
    const double decl = 23.45 * std::sin(rad * 360.0 * (284 + n) / 365) * rad;
    // 1367 W/m^2 scaled by up to 3.3 % over the year.
    const double irradiance = 1367 * (1 + 0.033 * std::cos(rad * 360.0 * n / 365));
    for (int minute = 0; minute < 1440; ++minute) {
      // Hour angle at the middle of each minute, 4 minutes per degree, zero at minute 720.
      const double hourAngle = (minute + 0.5 - 720) / 4 * rad;
      const double sinHeight = std::sin(latitude * rad) * std::sin(decl) +
                               std::cos(latitude * rad) * std::cos(decl) * std::cos(hourAngle);
      // Only a sun above the horizon counts; W/m^2 over one minute is a sixtieth of a Wh/m^2, and
      // dividing the month's sum by its days gives the mean daily Wh/m^2.
      sum += std::max(0.0, sinHeight) * irradiance / 60;
    }
  }
  return sum / kDays[month];
}

TEST(ClimatePlausibility, ExtraterrestrialIrradiationOfEveryLatitude) {
  for (const double latitude : {-89.0, -75.6, -33.9, 0.0, 39.7, 66.9, 89.0})
    for (int m = 1; m <= 12; ++m)
      EXPECT_NEAR(MonthlyExtraterrestrialIrradiation(latitude, m), MinuteByMinute(latitude, m),
                  0.002 * MinuteByMinute(latitude, m) + 2)
          << latitude << " month " << m;
  // At 89 N in December the sun never rises, so the result must be exactly 0.
  EXPECT_EQ(MonthlyExtraterrestrialIrradiation(89, 12), 0);  // the polar night
}

// A plausible climate at 40 N: half the extraterrestrial irradiation, mild,
// moderately humid, grass.
MonthlyClimate Plausible() {
  MonthlyClimate c;
  c.name = "SOMEWHERE XY";
  c.latitude = 40;
  MonthlyValues w{};
  for (int m = 1; m <= 12; ++m) {
    // A clearness of 0.5 in every month.
    c.globalHorizontal[m] = 0.5 * MonthlyExtraterrestrialIrradiation(40, m);
    c.dryBulb[m] = 10;
    c.dewPoint[m] = 5;
    w[m] = 0.005;
    c.albedo[m] = 0.2;
  }
  // An explicit humidityRatio is checked in place of one from the dew point, until a case resets
  // it.
  c.humidityRatio = w;
  return c;
}

struct Fault {
  const char* label;
  std::function<void(MonthlyClimate&)> change;
  const char* why;  // part of the reason, or "" for a plausible climate
};

void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.label;
}

class Plausibility : public ::testing::TestWithParam<Fault> {};

TEST_P(Plausibility, RefusesWhatNoPlaceHas) {
  const Fault& f = GetParam();
  MonthlyClimate c = Plausible();
  f.change(c);
  const std::string why = ImplausibleClimate(c);
  // An empty `why` means the changed climate must be accepted.
  if (std::string(f.why).empty()) {
    EXPECT_EQ(why, "") << f.label;
  } else {
    EXPECT_NE(why.find(f.why), std::string::npos) << why;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Plausibility,
    ::testing::Values(
        Fault{"plausible", [](MonthlyClimate&) {}, ""},
        // The month of Hydaburg, Alaska, in the published files.
        Fault{"a hot July at 55 N",
              [](MonthlyClimate& c) {
                // At 55.2 N the ceiling is 33.6 C, so 37.8 in July is refused.
                c.latitude = 55.2;
                c.dryBulb[7] = 37.8;
              },
              "the mean dry bulb temperature of July, 37.8 C, is above the 33.6 C no month reaches at latitude 55.2"},
        // Death Valley's hottest July on record, 42.3 C at 36.5 N.
        Fault{"Death Valley",
              [](MonthlyClimate& c) {
                // 42.3 C at 36.5 N is accepted, so the ceiling there lies above it.
                c.latitude = 36.5;
                c.dryBulb[7] = 42.3;
              },
              ""},
        Fault{"the southern hemisphere alike",
              [](MonthlyClimate& c) {
                c.latitude = -55.2;
                // January in the south meets the same 55.2 ceiling as July in the north.
                c.dryBulb[1] = 37.8;
              },
              "of January, 37.8 C"},
        Fault{"colder than Antarctica", [](MonthlyClimate& c) { c.dryBulb[8] = -71; },
              "the mean dry bulb temperature of August, -71.0 C, is below -70 C"},
        Fault{"clearer than any sky",
              [](MonthlyClimate& c) { c.globalHorizontal[6] = 0.85 * MonthlyExtraterrestrialIrradiation(40, 6) + 101; },
              "the daily global horizontal irradiation of June"},
        Fault{"clear within the bound",
              [](MonthlyClimate& c) { c.globalHorizontal[6] = 0.85 * MonthlyExtraterrestrialIrradiation(40, 6) + 99; },
              ""},
        Fault{"no sun in March", [](MonthlyClimate& c) { c.globalHorizontal[3] = 0; },
              "the daily global horizontal irradiation of March, 0 Wh/m^2, is outside"},
        // Twilight months near the poles: a few Wh/m^2 above a tiny H0.
        Fault{"polar twilight",
              [](MonthlyClimate& c) {
                c.latitude = 71.3;
                for (int m = 1; m <= 12; ++m) c.globalHorizontal[m] = 0.5 * MonthlyExtraterrestrialIrradiation(71.3, m);
                // 60 Wh/m^2 in a 71.3 N December, with H0 near zero, is still accepted.
                c.globalHorizontal[12] = 60;
                c.dryBulb[12] = -25;
              },
              ""},
        Fault{"light in the polar night",
              [](MonthlyClimate& c) {
                c.latitude = 89;
                for (int m = 1; m <= 12; ++m) c.globalHorizontal[m] = 0.5 * MonthlyExtraterrestrialIrradiation(89, m);
                c.dryBulb.fill(-30);
                // At 89 N December has H0 = 0, leaving the range 0 to 100 Wh/m^2, so 150 is
                // refused.
                c.globalHorizontal[12] = 150;
              },
              "of December, 150 Wh/m^2, is outside 0 to 100 Wh/m^2"},
        Fault{"too humid", [](MonthlyClimate& c) { (*c.humidityRatio)[8] = 0.031; },
              "the mean humidity ratio of August, 0.0310 kg/kg, is outside 0 to 0.030"},
        Fault{"no humidity", [](MonthlyClimate& c) { (*c.humidityRatio)[2] = 0; }, "humidity ratio of February"},
        Fault{"a dew point of 40 C",
              [](MonthlyClimate& c) {
                // With no explicit ratio, the ratio comes from the dew point; 40 C gives one above
                // the 0.030 ceiling even though the dry bulb stays at 10 C.
                c.humidityRatio.reset();
                c.dewPoint[9] = 40;
              },
              "the mean humidity ratio of September"},
        Fault{"a black ground", [](MonthlyClimate& c) { c.albedo[4] = 0.02; },
              "the mean albedo of April, 0.020, is outside 0.05 to 0.95"},
        Fault{"a mirror", [](MonthlyClimate& c) { c.albedo[4] = 0.97; }, "the mean albedo of April"},
        Fault{"no albedo", [](MonthlyClimate& c) { c.albedo[4].reset(); }, ""}));

TEST(ClimatePlausibility, TheRefusalNamesTheStation) {
  MonthlyClimate c = Plausible();
  c.dryBulb[1] = -80;
  try {
    CheckPlausibleClimate(c);
    FAIL();
  } catch (const ClimateDataError& e) {
    // Station name, colon, reason; the temperature is printed to one decimal.
    EXPECT_EQ(std::string(e.what()), "SOMEWHERE XY: the mean dry bulb temperature of January, -80.0 C, is below -70 C");
  }
  EXPECT_NO_THROW(CheckPlausibleClimate(Plausible()));
}

}  // namespace
}  // namespace solmon
