#pragma once
// Hourly weather files in the TMY3 layout: a header line (station number,
// quoted name, state, time zone, latitude, longitude, elevation), a line of
// column names, then one line per hour ("01/01/1995,01:00,..."). Columns are
// found by their names, so a file whose columns are reordered reads the same.

#include <string>
#include <string_view>

#include "core/weather/monthly_climate.h"

namespace solmon {

struct Tmy3Station {
  std::string station;        // the published station number
  std::string publishedName;  // as the header gives it (single-byte)
  std::string state;          // two letters
  MonthlyClimate climate;     // named by Tmy3LocationName, country "USA"
};

// The monthly statistics of a TMY3 file (HourlyStatistics), from its columns
// "Date (MM/DD/YYYY)", "Time (HH:MM)", "GHI (W/m^2)", "Dry-bulb (C)",
// "Dew-point (C)", "Pressure (mbar)" and, where the file has it,
// "Alb (unitless)" (0 is no value). Throws ClimateDataError naming the line
// and column of the first bad field, the first hour missing from the year or
// a missing column; `label` names the file in messages.
Tmy3Station ReadTmy3(std::string_view text, const std::string& label);
Tmy3Station ReadTmy3File(const std::string& path);

// True when the second line of `text` names the columns of a TMY3 file.
bool LooksLikeTmy3(std::string_view text);

}  // namespace solmon
