#pragma once
// Comma-separated text lines of climate tables and hourly weather files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solmon {

// The fields of one line, split at every comma (no quoting); a carriage
// return at the end of the line is dropped.
std::vector<std::string> SplitFields(std::string_view line);

// The number in a field (surrounding spaces allowed); nothing when the field
// is not a number.
std::optional<double> FieldNumber(std::string_view field);

// A number as messages show it ("%g": 31000, 69.9, 1e+30).
std::string NumberText(double v);

// The whole text of a regular file of at most `maxBytes` bytes; `what` names
// its kind in messages. Throws ClimateDataError when it cannot be read.
std::string ReadClimateFile(const std::string& path, std::uintmax_t maxBytes,
                            const std::string& what);

}  // namespace solmon
