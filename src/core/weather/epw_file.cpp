/*
 * Turns an EPW file into a station's monthly climate. ReadEpw reads the first line as the LOCATION
 * line for the name, country and coordinates. It then skips every line up to and including the one
 * that starts with DATA PERIODS, and hands each later non-blank line, as a checked WeatherHour, to
 * HourlyStatistics, whose Finish writes the monthly means. EpwLine splits a line into fields and
 * reads each numeric field against a FieldSpec giving its range and missing marker; each fault
 * throws ClimateDataError headed by the label and line number.
 */
#include "core/weather/epw_file.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/model/numbers.h"
#include "core/weather/hourly_statistics.h"
#include "core/weather/text_fields.h"

namespace solmon {

namespace {

constexpr std::size_t kLocationFields = 10;
constexpr std::size_t kHourFields = 35;

// A numeric field of an hour line: its 1-based number, valid range and the
// marker at and above which the file means "missing".
struct FieldSpec {
  std::size_t number;
  const char* name;
  double lo, hi, missing;
};

// With a marker of 1e300, these fields are read as required numbers, limited by their range.
constexpr FieldSpec kMonth{2, "month", 1, 12, 1e300};
constexpr FieldSpec kDay{3, "day", 1, 31, 1e300};
constexpr FieldSpec kHour{4, "hour", 1, 24, 1e300};
// The missing test comes before the range test, so 99.9 or more reads as missing, while a value
// between 70 and 99.9 is out of range.
constexpr FieldSpec kDryBulb{7, "dry bulb temperature", -70, 70, 99.9};
constexpr FieldSpec kDewPoint{8, "dew point temperature", -70, 70, 99.9};
constexpr FieldSpec kPressure{10, "station pressure", 31000, 120000, 999999};
constexpr FieldSpec kGlobal{14, "global horizontal radiation", 0, 9998, 9999};
constexpr FieldSpec kAlbedo{33, "albedo", 0, 1, 999};
// These three count fields of the LOCATION line, not of an hour line.
constexpr FieldSpec kLatitude{7, "latitude", -90, 90, 1e300};
constexpr FieldSpec kLongitude{8, "longitude", -180, 180, 1e300};
constexpr FieldSpec kElevation{10, "elevation", -1000, 9999.9, 1e300};

class EpwLine {
 public:
  EpwLine(const std::string& label, int number, const std::string& text)
      : label_(label), number_(number), fields_(SplitFields(text)) {}

  int Number() const { return number_; }
  std::size_t FieldCount() const { return fields_.size(); }
  // Fields are numbered from 1, as the specs count them; the field must exist, which is why
  // ExpectFields runs before any field is read.
  const std::string& Text(std::size_t field) const { return fields_[field - 1]; }

  [[noreturn]] void Fail(const std::string& why) const {
    throw ClimateDataError(label_ + " line " + std::to_string(number_) + ": " + why);
  }
  [[noreturn]] void Fail(const FieldSpec& f, const std::string& why) const {
    Fail("field " + std::to_string(f.number) + " (" + f.name + ") " + why);
  }

  void ExpectFields(std::size_t count) const {
    if (fields_.size() != count)
      Fail("has " + std::to_string(fields_.size()) + " fields, expected " + std::to_string(count));
  }

  // Nothing for a missing value (when allowed) or an empty optional field.
  std::optional<double> Value(const FieldSpec& f, bool mayBeMissing = false) const {
    const std::string& text = Text(f.number);
    // An optional field holding only spaces is no value, rather than a number fault.
    if (mayBeMissing && TrimSpaces(text, text.size()).empty()) return std::nullopt;
    const auto v = FieldNumber(text);
    if (!v) Fail(f, "\"" + text + "\" is not a number");
    if (*v >= f.missing) {
      if (mayBeMissing) return std::nullopt;
      Fail(f, "is missing (" + text + ")");
    }
    if (*v < f.lo || *v > f.hi)
      Fail(f, text + " is outside " + NumberText(f.lo) + " to " + NumberText(f.hi));
    return v;
  }
  double Required(const FieldSpec& f) const { return *Value(f); }
  int Whole(const FieldSpec& f) const {
    const double v = Required(f);
    if (v != std::floor(v)) Fail(f, Text(f.number) + " is not a whole number");
    return static_cast<int>(v);
  }

 private:
  // This is only a reference: a line must not outlive the label it was built with, and the
  // temporaries in ReadEpw do not.
  const std::string& label_;
  int number_;
  std::vector<std::string> fields_;
};

WeatherHour HourOf(const EpwLine& line) {
  line.ExpectFields(kHourFields);
  WeatherHour h;
  h.month = line.Whole(kMonth);
  h.day = line.Whole(kDay);
  h.hour = line.Whole(kHour);
  // Month and day can each be in range yet not match, as day 31 of month 4; February 29 passes
  // here.
  if (!IsDayOfMonth(h.month, h.day))
    line.Fail(kDay, std::to_string(h.day) + " is no day of month " + std::to_string(h.month));
  h.dryBulb = line.Required(kDryBulb);
  h.dewPoint = line.Required(kDewPoint);
  h.pressure = line.Required(kPressure);
  h.globalHorizontal = line.Required(kGlobal);
  h.albedo = line.Value(kAlbedo, true);
  return h;
}

// Dots and underscores as spaces, no runs of spaces, none at the end.
std::string Squeezed(const std::string& text) {
  // "St._Louis." becomes "St Louis": the dot and the underscore make one space, and the space from
  // the final dot is dropped.
  std::string out;
  for (char c : text) {
    if (c == '.' || c == '_') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A name field of an EPW file (UTF-8) in the single-byte form of weather
// files, its control characters as spaces, squeezed.
std::string NameField(const std::string& text) {
  return Squeezed(Utf8ToSingleByte(ControlsAsSpaces(text)));
}

MonthlyClimate ClimateFromLocation(const EpwLine& line) {
  // The first field is checked before the count, so a first line that is something else is
  // reported as such rather than by its number of fields.
  if (line.Text(1) != "LOCATION") line.Fail("is not the LOCATION line");
  line.ExpectFields(kLocationFields);
  MonthlyClimate c;
  c.name = EpwLocationName(line.Text(2), line.Text(3), line.Text(4));
  if (c.name.empty()) line.Fail("field 2 (city) is empty");
  c.country = TrimSpaces(line.Text(4));
  c.latitude = line.Required(kLatitude);
  c.longitude = line.Required(kLongitude);
  c.elevation = line.Required(kElevation);
  return c;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::string EpwLocationName(const std::string& city, const std::string& region,
                            const std::string& country) {
  std::string place = SingleByteUpperCase(NameField(city));
  const std::string regionText = NameField(region);
  std::string suffix =
      SingleByteUpperCase(regionText.empty() || regionText == "-" ? NameField(country) : regionText);
  // A suffix as long as the whole name is dropped. Otherwise the city gets the room left after the
  // suffix and a space: with a limit of 32 and the suffix "CA", the city keeps 29 characters,
  // squeezed again to lose a trailing space the cut may leave.
  if (suffix.size() >= kLocationNameMax) suffix.clear();
  const std::size_t room = kLocationNameMax - (suffix.empty() ? 0 : suffix.size() + 1);
  if (place.size() > room) place = Squeezed(place.substr(0, room));
  if (place.empty() || suffix.empty()) return place.empty() ? suffix : place;
  return place + " " + suffix;
}

MonthlyClimate ReadEpw(std::istream& in, const std::string& label) {
  std::string text;
  if (!std::getline(in, text)) throw ClimateDataError(label + ": the file is empty");
  MonthlyClimate climate = ClimateFromLocation(EpwLine(label, 1, text));
  // Every line read is counted, header and blank lines included, so messages name the line of the
  // file.
  int number = 1;
  bool inData = false;
  HourlyStatistics year(label, "an EPW file");
  while (std::getline(in, text)) {
    ++number;
    if (!inData) {
      // The DATA PERIODS line itself is skipped; only the lines after it are hours.
      inData = StartsWith(text, "DATA PERIODS");
      continue;
    }
    // A blank line, or one holding only the CR of a CR LF ending, is no hour.
    if (text.empty() || text == "\r") continue;
    year.Add(HourOf(EpwLine(label, number, text)), number);
  }
  if (!inData) throw ClimateDataError(label + ": there is no DATA PERIODS line");
  year.Finish(climate);
  return climate;
}

MonthlyClimate ReadEpwFile(const std::string& path) {
  // The whole file is read into memory within kMaxHourlyFileBytes, and its path names it in
  // messages.
  std::istringstream in(ReadClimateFile(path, kMaxHourlyFileBytes, "EPW file"));
  return ReadEpw(in, path);
}

}  // namespace solmon
