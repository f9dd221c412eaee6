#pragma once
// The monthly statistics of an hourly weather file (EPW and TMY3 alike):
// the hours of a whole year in, the monthly means out.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/weather/monthly_climate.h"

namespace solmon {

// The largest hourly weather file read: a year of hours is some 1.7 MB.
constexpr std::uintmax_t kMaxHourlyFileBytes = 64 * 1024 * 1024;

// True when `day` is a day of `month` in some year (February 29 included).
bool IsDayOfMonth(int month, int day);

// One hour of a file, as its reader checked it.
struct WeatherHour {
  int month = 1, day = 1, hour = 1;  // the hour ends at `hour` o'clock, 1..24
  double globalHorizontal = 0;       // Wh/m^2 in the hour
  double dryBulb = 0, dewPoint = 0;  // C
  double pressure = 0;               // station pressure, Pa
  std::optional<double> albedo;      // none where the file gives none
};

// Dew point and dry bulb are given to a tenth of a degree.
constexpr double kTemperatureRounding = 0.1;
// A file may have this share of its hours taken as saturated, no more.
constexpr double kMaxSaturatedShare = 0.05;

class HourlyStatistics {
 public:
  // `label` names the file and `kind` its format ("an EPW file") in messages.
  HourlyStatistics(std::string label, std::string kind);

  // Adds the hour given on line `line`. An hour whose dew point lies above
  // its dry bulb by more than the rounding is taken as saturated at its dry
  // bulb (counted for the month); an albedo of 0 is no value. Throws
  // ClimateDataError, naming the line, for an hour given twice or a dew point
  // that gives no humidity ratio at the station pressure.
  void Add(const WeatherHour& h, int line);

  // Daily global horizontal irradiation (the month's sum over its days), the
  // mean dry bulb and dew point, the mean of the hourly humidity ratios, the
  // mean albedo of the hours that give one and the saturated hours, into
  // `climate`. Throws ClimateDataError when an hour of the year is missing
  // (February 29 is all or nothing) or more than kMaxSaturatedShare of the
  // hours had to be taken as saturated.
  void Finish(MonthlyClimate& climate) const;

 private:
  struct MonthSums {
    int hours = 0;
    double global = 0, dryBulb = 0, dewPoint = 0, humidity = 0;
    int albedoHours = 0;
    double albedo = 0;
  };
  [[noreturn]] void Fail(int line, const std::string& why) const;
  void CheckComplete() const;
  void CheckSaturatedShare() const;

  std::string label_, kind_;
  std::array<MonthSums, 13> sums_{};
  std::array<int, 13> saturated_{};
  int firstSaturatedLine_ = 0;
  std::vector<int> lines_;  // [month][day][hour]: the line that gave it, or 0
};

// What the saturated hours of a climate were, for a person: "212 hours
// (December 212)"; empty when there were none.
std::string SaturatedHoursText(const MonthlyClimate& climate);

// The note an import gives about a file it corrected: "the dew point lay
// above the dry bulb temperature in 212 hours (December 212); they were
// taken as saturated"; empty when nothing was corrected.
std::string CorrectionNote(const MonthlyClimate& climate);

}  // namespace solmon
