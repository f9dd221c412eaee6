#pragma once
// The table of monthly station statistics the shipped weather files are
// built from (data/climate/stations.csv; its README describes the columns).

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "core/weather/monthly_climate.h"

namespace solmon {

// The largest table read: the shipped one is some 15 KB.
constexpr std::uintmax_t kMaxStationTableBytes = 1024 * 1024;

// One entry per station row, in file order; control characters in a name
// become spaces. Throws ClimateDataError naming the line and column of the
// first bad field (a dew point above the dry bulb among them), or saying
// that the table holds no stations; `path` names it in messages.
std::vector<MonthlyClimate> ReadStationTable(std::istream& in, const std::string& path);
// The same of a regular file of at most kMaxStationTableBytes.
std::vector<MonthlyClimate> ReadStationTable(const std::string& path);

}  // namespace solmon
