/*
 * Helpers shared by the climate readers: splitting a comma line, reading a number field, printing
 * a number for messages, and reading a whole file with failures reported as ClimateDataError.
 */
#include "core/weather/text_fields.h"

#include <cmath>
#include <cstdio>

#include "core/base/whole_file.h"
#include "core/model/numbers.h"
#include "core/weather/monthly_climate.h"

namespace solmon {

std::vector<std::string> SplitFields(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    // At the last field, comma is npos and npos - start exceeds the rest, so substr takes the line
    // to its end. "a,,b" gives three fields with an empty middle one, and an empty line gives one
    // empty field.
    fields.emplace_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::optional<double> FieldNumber(std::string_view field) {
  const std::string text = TrimSpaces(field, field.size());
  if (text.empty()) return std::nullopt;
  const ParsedNumber p = ParseNumber(text);
  // A parsed value that is infinite or NaN counts as no number, like text.
  if (!p.ok() || !std::isfinite(p.value)) return std::nullopt;
  return p.value;
}

std::string NumberText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string ReadClimateFile(const std::string& path, std::uintmax_t maxBytes,
                            const std::string& what) {
  try {
    return ReadWholeTextFile(path, maxBytes, what);
  } catch (const FileAccessError& e) {
    throw ClimateDataError(e.what());
  }
}

}  // namespace solmon
