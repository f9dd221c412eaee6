/*
 * Gathers the hours of a year into monthly means for the hourly readers. Add checks each hour and
 * records in lines_ the source line that gave it, so a repeated hour is caught. It then adds the
 * hour's values into the month's sums, correcting a dew point that lies above the dry bulb.
 * Finish, called once after every Add, refuses a year with a gap or with too many corrected hours,
 * and only then divides the sums into the climate's means. SaturatedHoursText and CorrectionNote
 * word the corrected hours for a person.
 */
#include "core/weather/hourly_statistics.h"

#include <cmath>

#include "core/model/month_names.h"
#include "core/weather/psychrometrics.h"
#include "core/weather/text_fields.h"

namespace solmon {

namespace {

// Index 0 is unused; February has 28 days, and the leap day is added wherever February 29 is
// allowed.
constexpr int kYearDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::size_t HourIndex(int month, int day, int hour) {
  // Gives the slot of a month, day and hour in lines_. The largest, December 31 hour 24, is
  // (12·32+31)·25+24 = 10399, the last of the 13·32·25 entries, so the arguments must be checked
  // for range first.
  return static_cast<std::size_t>((month * 32 + day) * 25 + hour);
}

std::string HourText(int month, int day, int hour) {
  return "month " + std::to_string(month) + ", day " + std::to_string(day) + ", hour " +
         std::to_string(hour);
}

}  // namespace

bool IsDayOfMonth(int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= kYearDays[month] + (month == 2 ? 1 : 0);
}

HourlyStatistics::HourlyStatistics(std::string label, std::string kind)
    : label_(std::move(label)), kind_(std::move(kind)), lines_(13 * 32 * 25, 0) {}

void HourlyStatistics::Fail(int line, const std::string& why) const {
  throw ClimateDataError(label_ + " line " + std::to_string(line) + ": " + why);
}

void HourlyStatistics::Add(const WeatherHour& h, int line) {
  // A mean over a year with hours missing (a file cut short) would be
  // biased, and an hour given twice would count twice.
  if (!IsDayOfMonth(h.month, h.day) || h.hour < 1 || h.hour > 24)
    Fail(line, HourText(h.month, h.day, h.hour) + " is no hour of a year");
  int& first = lines_[HourIndex(h.month, h.day, h.hour)];
  if (first != 0)
    Fail(line, HourText(h.month, h.day, h.hour) + " is given twice, first on line " + std::to_string(first));
  first = line;
  double dewPoint = h.dewPoint;
  // The rounding is tolerated: at a dry bulb of 20.0, a dew point of 20.3 becomes 20.0 and counts
  // as saturated.
  if (dewPoint > h.dryBulb + kTemperatureRounding) {
    // Air holds no more water than saturation: the dew point was measured
    // wrong, the dry bulb is the better guess.
    dewPoint = h.dryBulb;
    ++saturated_[h.month];
    if (firstSaturatedLine_ == 0) firstSaturatedLine_ = line;
  }
  const double w = HumidityRatio(SaturationPressure(dewPoint), h.pressure);
  // Rejects a ratio that is not positive or not finite, NaN included.
  if (!(w > 0 && std::isfinite(w)))
    Fail(line, "the dew point " + NumberText(dewPoint) + " C at the station pressure " + NumberText(h.pressure) +
                   " Pa gives no humidity ratio");
  MonthSums& s = sums_[h.month];
  s.humidity += w;
  s.dryBulb += h.dryBulb;
  s.dewPoint += dewPoint;
  s.global += h.globalHorizontal;
  // No ground reflects nothing: an albedo of 0 stands for a missing value.
  if (h.albedo && *h.albedo > 0) {
    s.albedo += *h.albedo;
    ++s.albedoHours;
  }
  ++s.hours;
}

// Every hour of every month, February 29 all or nothing.
void HourlyStatistics::CheckComplete() const {
  bool leap = false;
  // A leap year is one in which any hour of February 29 appears; then all 24 of its hours are
  // required.
  for (int hour = 1; hour <= 24; ++hour) leap = leap || lines_[HourIndex(2, 29, hour)] != 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kYearDays[month] + (month == 2 && leap ? 1 : 0); ++day)
      for (int hour = 1; hour <= 24; ++hour)
        if (lines_[HourIndex(month, day, hour)] == 0)
          throw ClimateDataError(label_ + ": " + HourText(month, day, hour) + " is missing; " + kind_ +
                                 " must hold every hour of a whole year (8760 hours, 8784 with "
                                 "February 29)");
}

void HourlyStatistics::CheckSaturatedShare() const {
  int hours = 0, saturated = 0;
  for (int m = 1; m <= 12; ++m) {
    hours += sums_[m].hours;
    saturated += saturated_[m];
  }
  // For a year of 8760 hours the limit is 438 hours, so 439 saturated hours fail.
  if (saturated > kMaxSaturatedShare * hours)
    throw ClimateDataError(label_ + ": the dew point lies above the dry bulb temperature in " +
                           std::to_string(saturated) + " of " + std::to_string(hours) +
                           " hours, first on line " + std::to_string(firstSaturatedLine_) +
                           "; more than 5 % of the hours cannot be taken as saturated");
}

void HourlyStatistics::Finish(MonthlyClimate& c) const {
  // Both checks run before any write, so a refused year leaves the climate untouched;
  // CheckComplete also ensures that every month has hours to divide by.
  CheckComplete();
  CheckSaturatedShare();
  MonthlyValues humidity{};
  for (int m = 1; m <= 12; ++m) {
    const MonthSums& s = sums_[m];
    // The month's hourly sum times 24 over its hours is the mean daily sum: January's 744 hours
    // give the mean of its 31 days.
    c.globalHorizontal[m] = s.global * 24 / s.hours;
    c.dryBulb[m] = s.dryBulb / s.hours;
    c.dewPoint[m] = s.dewPoint / s.hours;
    humidity[m] = s.humidity / s.hours;
    c.albedo[m] = s.albedoHours > 0 ? std::optional<double>(s.albedo / s.albedoHours) : std::nullopt;
  }
  c.humidityRatio = humidity;
  c.saturatedHours = saturated_;
}

std::string SaturatedHoursText(const MonthlyClimate& c) {
  int total = 0;
  std::string months;
  for (int m = 1; m <= 12; ++m) {
    if (c.saturatedHours[m] == 0) continue;
    total += c.saturatedHours[m];
    months += std::string(months.empty() ? "" : ", ") + kMonthNames[m] + " " +
              std::to_string(c.saturatedHours[m]);
  }
  if (total == 0) return "";
  // A single hour reads "1 hour (March 1)", in the singular.
  return std::to_string(total) + (total == 1 ? " hour (" : " hours (") + months + ")";
}

std::string CorrectionNote(const MonthlyClimate& c) {
  const std::string hours = SaturatedHoursText(c);
  if (hours.empty()) return "";
  return "the dew point lay above the dry bulb temperature in " + hours +
         "; they were taken as saturated";
}

}  // namespace solmon
