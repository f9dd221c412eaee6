// What solmon-cli weather list and show print.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/weather_commands.h"
#include "core/base/visible_text.h"
#include "core/model/numbers.h"
#include "core/model/units.h"
#include "core/weather/weather_file.h"

namespace solmon::cli {

namespace {

// Indexed by month number 1..12; entry 0 is not read by the month loop below.
const char* kMonthNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The six-byte real goes through double and is formatted in fixed form with `digits` decimals,
// narrowed to int16.
std::string Fixed(const Real6& value, int digits) {
  return FormatValue(Real6ToDouble(value),
                     DecForm{DecStyle::FixedDecimal, static_cast<std::int16_t>(digits)});
}

// The month left-aligned in 5 columns, the values right-aligned in 11.
void PrintRow(const std::vector<std::string>& cells) {
  // Pads by byte count; a first cell longer than 5 is kept whole, and the min keeps the unsigned
  // subtraction from wrapping.
  std::string line = cells[0] + std::string(5 - std::min<std::size_t>(5, cells[0].size()), ' ');
  for (std::size_t i = 1; i < cells.size(); ++i)
    line += std::string(11 - std::min<std::size_t>(11, DisplayWidth(cells[i])), ' ') + cells[i];
  std::printf("%s\n", line.c_str());
}

}  // namespace

std::size_t DisplayWidth(const std::string& text) {
  std::size_t width = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "°F" is 3 bytes and counts
  // 2.
  for (const unsigned char c : text) width += (c & 0xC0) != 0x80;
  return width;
}

void PrintLocationList(const std::string& path, int count) {
  std::printf("%4s  %-32s %9s\n", "No.", "Name", "Latitude");
  for (int n = 1; n <= count; ++n) {
    // Records are numbered from 1; `count` comes from the caller.
    const LocationRecord r = ReadLocation(path, n);
    std::printf("%4d  %-32s %9s\n", n, VisibleName(r.Name()).c_str(), Fixed(r.Latitude, 3).c_str());
  }
}

void PrintLocation(const ProjectState& s, const std::string& path, int n) {
  const bool english = s.UnitSystem == kEnglish;
  const std::string deg = english ? "°F" : "°C";
  const std::string temp = "[" + deg + "]";
  const LocationRecord& r = s.Location.Record;
  std::printf("Location %d of %s: %s\n", n, VisibleText(path).c_str(), VisibleName(r.Name()).c_str());
  std::printf(
      "Latitude %s°   Degree-day base %s %s   Mean temperature %s %s   "
      "Standard deviation %s %s\n",
      Fixed(r.Latitude, 3).c_str(), Fixed(r.DegDayBase, 1).c_str(), deg.c_str(),
      Fixed(s.Location.TMean, 1).c_str(), deg.c_str(), Fixed(s.Location.TSigma, 1).c_str(), english ? "°F" : "K");
  PrintRow({"Month", "Solar Rad.", "Temp.", "Humidity", "Mains", "Reflect.", deg + "-days",
            "Sky temp."});
  PrintRow({"", english ? "[Btu/ft^2]" : "[kJ/m^2]", temp, english ? "[lb/lb]" : "[kg/kg]", temp,
            "", "", temp});
  // The monthly arrays are read at 1..12, matching kMonthNames.
  for (int m = 1; m <= 12; ++m)
    PrintRow({kMonthNames[m], Fixed(r.HBar[m], 0), Fixed(r.TAmb[m], 1), Fixed(r.HumRatio[m], 4),
              Fixed(r.TMains[m], 1), Fixed(r.Reflect[m], 2), Fixed(s.Location.DegDays[m], 0),
              Fixed(s.Location.TSky[m], 1)});
}

}  // namespace solmon::cli
