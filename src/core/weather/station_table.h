#pragma once
// The table of monthly station statistics the shipped weather files are
// built from (data/climate/stations.csv; its README describes the columns).

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "core/weather/monthly_climate.h"

namespace solmon {

// The largest table read: the library of U.S. stations is some 600 KB.
constexpr std::uintmax_t kMaxStationTableBytes = 4 * 1024 * 1024;

// One entry per station row, in file order; control characters in a name
// become spaces. The columns of every table: wea_name, country, latitude,
// elevation_m and the monthly ghi_wh_m2_day_MM, tdb_c_MM, tdp_c_MM; a table
// may add longitude, the monthly humidity ratios w_kg_kg_MM (else they follow
// from the dew points) and albedos albedo_MM (empty where none is known).
// Throws ClimateDataError naming the line and column of the first bad field
// (a dew point above the dry bulb among them), the line of a station whose
// statistics are implausible (ImplausibleClimate), or saying that the table
// holds no stations; `path` names it in messages.
std::vector<MonthlyClimate> ReadStationTable(std::istream& in, const std::string& path);
// The same of a regular file of at most kMaxStationTableBytes.
std::vector<MonthlyClimate> ReadStationTable(const std::string& path);

}  // namespace solmon
