/*
 * Keeps longitudes beside a weather file in a tab-separated .LOC text file and looks them up for
 * location records. Reading splits each line into name, latitude and longitude and skips
 * unreadable lines. A missing or unreadable file counts as empty. Writing replaces the file
 * atomically, and appending reads the parsed lines and rewrites the whole file. Names are UTF-8 on
 * disk and single-byte in memory, so FindLongitude compares them directly with a record's name.
 */
#include "core/weather/location_coordinates.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/base/single_byte_text.h"
#include "core/base/whole_file.h"

namespace solmon {

namespace {

// Some 60 bytes a line: far more lines than a weather file holds locations.
constexpr std::uintmax_t kMaxCoordinatesBytes = 8 * kMegabyte;

// The whole field must be a finite number within ±limit. Trailing text, as in 39.7N, rejects it,
// and so does 91 as a latitude.
std::optional<double> Degrees(std::string_view text, double limit) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || std::fabs(v) > limit)
    return std::nullopt;
  return v;
}

std::optional<LocationCoordinates> ParseLine(std::string_view line) {
  // Dropping a trailing carriage return lets files with CRLF line ends parse.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto tab1 = line.find('\t');
  // tab2 stays npos when there is no first tab, so a line with fewer than two tabs is refused
  // before any substr.
  const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
  if (tab2 == std::string_view::npos) return std::nullopt;
  const auto latitude = Degrees(line.substr(tab1 + 1, tab2 - tab1 - 1), 90);
  // The longitude runs to the end of the line, so a third tab makes it unparsable and the line is
  // dropped.
  const auto longitude = Degrees(line.substr(tab2 + 1), 180);
  // A line that starts with a tab has an empty name and is refused as well.
  if (!latitude || !longitude || tab1 == 0) return std::nullopt;
  return LocationCoordinates{Utf8ToSingleByte(line.substr(0, tab1)), *latitude, *longitude};
}

std::string Line(const LocationCoordinates& p) {
  std::ostringstream out;
  // Ten significant digits read back far inside FindLongitude's 0.005-degree tolerance.
  out.precision(10);
  out << SingleByteToUtf8(p.name) << '\t' << p.latitude << '\t' << p.longitude << '\n';
  return out.str();
}

}  // namespace

std::string CoordinatesPath(const std::string& weatherPath) {
  return std::filesystem::path(weatherPath).replace_extension(".LOC").string();
}

std::vector<LocationCoordinates> ReadCoordinates(const std::string& weatherPath) {
  std::vector<LocationCoordinates> places;
  const std::string path = CoordinatesPath(weatherPath);
  std::error_code ec;
  // A missing file, or an error while checking for it, yields no coordinates instead of an
  // exception.
  if (!std::filesystem::exists(path, ec)) return places;
  std::string text;
  try {
    text = ReadWholeTextFile(path, kMaxCoordinatesBytes, "coordinates file");
  } catch (const FileAccessError&) {
    return places;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    if (auto p = ParseLine(rest.substr(0, end))) places.push_back(std::move(*p));
    // The last line needs no newline: when none is left, the rest of the text is taken whole.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return places;
}

void WriteCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places) {
  std::string text;
  for (const LocationCoordinates& p : places) text += Line(p);
  WriteFileAtomically(CoordinatesPath(weatherPath), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void AppendCoordinates(const std::string& weatherPath, const std::vector<LocationCoordinates>& places) {
  // Only the lines that parsed are carried into the rewritten file.
  std::vector<LocationCoordinates> all = ReadCoordinates(weatherPath);
  all.insert(all.end(), places.begin(), places.end());
  WriteCoordinates(weatherPath, all);
}

std::optional<double> FindLongitude(const std::vector<LocationCoordinates>& places,
                                    const LocationRecord& record) {
  const std::string name = record.Name();
  const double latitude = Real6ToDouble(record.Latitude);
  for (const LocationCoordinates& p : places)
    if (p.name == name && std::fabs(p.latitude - latitude) < 0.005) return p.longitude;
  return std::nullopt;
}

}  // namespace solmon
