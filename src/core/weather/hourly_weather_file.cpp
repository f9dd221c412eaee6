/*
 * Reads an hourly weather file of a given or detected format into monthly statistics. The file is
 * read whole under a size cap, and a ByContent request is then resolved from its text. The EPW or
 * TMY3 reader builds the MonthlyClimate, and a plausibility check can still refuse it. Detection
 * and plausibility failures are thrown as ClimateDataError naming the path.
 */
#include "core/weather/hourly_weather_file.h"

#include <sstream>
#include <string_view>

#include "core/weather/climate_plausibility.h"
#include "core/weather/epw_file.h"
#include "core/weather/hourly_statistics.h"
#include "core/weather/text_fields.h"
#include "core/weather/tmy3_file.h"

namespace solmon {

namespace {

// Gives the noun used in the read's messages. ByContent falls through to a generic name because
// the format is not known until the text has been read.
const char* FormatName(HourlyFormat format) {
  switch (format) {
    case HourlyFormat::Epw: return "EPW file";
    case HourlyFormat::Tmy3: return "TMY3 file";
    case HourlyFormat::ByContent: break;
  }
  return "hourly weather file";
}

// Tests for EPW first, by its literal "LOCATION," prefix, and leaves TMY3 detection to
// LooksLikeTmy3. Text that matches neither is refused rather than guessed.
HourlyFormat FormatOf(std::string_view text, const std::string& path) {
  if (text.starts_with("LOCATION,")) return HourlyFormat::Epw;
  if (LooksLikeTmy3(text)) return HourlyFormat::Tmy3;
  throw ClimateDataError(path +
                         " is neither an EPW file (whose first line begins with LOCATION) nor a TMY3 file "
                         "(whose second line names its columns)");
}

}  // namespace

MonthlyClimate ReadHourlyWeatherFile(const std::string& path, HourlyFormat format) {
  const std::string text = ReadClimateFile(path, kMaxHourlyFileBytes, FormatName(format));
  // Detection can only run once the text has been read. An explicit format skips it, so the text
  // goes straight to the named reader.
  if (format == HourlyFormat::ByContent) format = FormatOf(text, path);
  MonthlyClimate climate;
  if (format == HourlyFormat::Epw) {
    std::istringstream in(text);
    climate = ReadEpw(in, path);
  } else {
    climate = ReadTmy3(text, path).climate;
  }
  // An empty reason means the climate is plausible. Otherwise the reason is appended to the path.
  if (const std::string why = ImplausibleClimate(climate); !why.empty())
    throw ClimateDataError(path + ": " + why);
  return climate;
}

}  // namespace solmon
