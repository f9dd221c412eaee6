#pragma once
// Hourly weather files in the EPW format: a LOCATION line, more header lines
// up to DATA PERIODS, then one line of 35 comma-separated fields per hour.

#include <istream>
#include <string>

#include "core/weather/monthly_climate.h"

namespace solmon {

// The monthly statistics of an EPW file (HourlyStatistics; the file's
// latitude, longitude and elevation from its LOCATION line). Throws
// ClimateDataError naming the line and field of the first bad value: a value
// out of its range, a dew point that gives no humidity ratio at the station
// pressure, an hour given twice; or the first hour missing from the year, or
// too many hours with the dew point above the dry bulb. `label` names the
// file in messages.
MonthlyClimate ReadEpw(std::istream& in, const std::string& label);
MonthlyClimate ReadEpwFile(const std::string& path);

// The record name of an EPW location: the city (dots and underscores as
// spaces), then the region, or the country when the region is empty or "-";
// upper case, at most 32 characters (the city is shortened, the region kept).
// The fields are UTF-8; the name is in the single-byte form of weather files,
// a character that form cannot hold written as "?".
std::string EpwLocationName(const std::string& city, const std::string& region,
                            const std::string& country);

}  // namespace solmon
