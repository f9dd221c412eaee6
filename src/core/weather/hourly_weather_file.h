#pragma once
// Hourly weather files of either format, EPW or TMY3, as an import reads them.

#include <string>

#include "core/weather/monthly_climate.h"

namespace solmon {

enum class HourlyFormat {
  Epw,
  Tmy3,
  ByContent,  // EPW when the first line is a LOCATION line, TMY3 when the second names its columns
};

// The monthly statistics of an hourly weather file of `format` (ReadEpw,
// ReadTmy3), refused when they are implausible (ImplausibleClimate). Throws
// ClimateDataError naming the file.
MonthlyClimate ReadHourlyWeatherFile(const std::string& path, HourlyFormat format);

}  // namespace solmon
