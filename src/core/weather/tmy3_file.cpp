#include "core/weather/tmy3_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/model/numbers.h"
#include "core/weather/hourly_statistics.h"
#include "core/weather/text_fields.h"
#include "core/weather/tmy3_names.h"

namespace solmon {

namespace {

constexpr std::size_t kHeaderFields = 7;  // number, name, state, time zone, latitude, longitude, elevation

// The columns read, by their names, with the valid range of their values.
struct Column {
  const char* name;
  double lo, hi;
};
// The enum order is the order of kColumns and of the array Fields returns; kColumnCount is their
// count.
enum ColumnIndex { kDate, kTime, kGlobal, kDryBulb, kDewPoint, kPressure, kAlbedo, kColumnCount };
// Date and time have a range of 0 to 0 because Parts parses them and Value never reads them.
constexpr std::array<Column, kColumnCount> kColumns = {{
    {"Date (MM/DD/YYYY)", 0, 0},
    {"Time (HH:MM)", 0, 0},
    {"GHI (W/m^2)", 0, 1500},  // an hour on a horizontal surface, below the solar constant
    {"Dry-bulb (C)", -90, 70},    // the coldest air measured on Earth is -89.2 C
    {"Dew-point (C)", -100, 70},  // dry polar air has dew points far below its dry bulb
    {"Pressure (mbar)", 310, 1200},
    {"Alb (unitless)", 0, 1},
}};
// Marks a file column that is not read.
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  return quoted + '"';
}

// The lines of the text, numbered from 1, without their line ends.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  // The last line may lack a newline. A text ending in "\n" gives no extra empty line, because
  // rest_ is then empty.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    // A carriage return before the newline is dropped, so CRLF files read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

// The header's fields, a quoted field holding commas.
std::vector<std::string> HeaderFields(std::string_view line) {
  // The list starts with one field, so an empty line gives one empty field and n unquoted commas
  // give n + 1 fields. Quote characters only toggle quoting and are not kept: "X, Y",Z gives the
  // fields X, Y and Z.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

class Tmy3Reader {
 public:
  Tmy3Reader(std::string_view text, const std::string& label)
      : label_(label), lines_(text), hours_(label, "a TMY3 file") {}

  Tmy3Station Read() {
    std::string_view line;
    if (!lines_.Next(line)) Fail(1, "the file is empty");
    Tmy3Station station = Header(line);
    if (!lines_.Next(line)) Fail(2, "there is no line of column names");
    FindColumns(line);
    while (lines_.Next(line)) {
      // Blank hour lines are skipped but still count in line numbers.
      if (line.empty()) continue;
      // The hour goes with its line number so HourlyStatistics can name the line in its errors.
      hours_.Add(Hour(line), lines_.Number());
    }
    // Finish adds the monthly values to station.climate, whose name and coordinates Header already
    // set.
    hours_.Finish(station.climate);
    return station;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& why) const {
    throw ClimateDataError(label_ + " line " + std::to_string(line) + ": " + why);
  }
  // This uses the line Lines read last, which is the hour line being parsed.
  [[noreturn]] void FailColumn(ColumnIndex c, const std::string& why) const {
    Fail(lines_.Number(), std::string("column \"") + kColumns[c].name + "\": " + why);
  }

  double HeaderNumber(const std::vector<std::string>& fields, std::size_t i, const char* what, double lo,
                      double hi) const {
    // The index is always below 7, because Header checks the field count first.
    const auto v = FieldNumber(fields[i]);
    if (!v) Fail(1, "field " + std::to_string(i + 1) + " (" + what + ") \"" + fields[i] + "\" is not a number");
    if (*v < lo || *v > hi)
      Fail(1, "field " + std::to_string(i + 1) + " (" + what + ") " + fields[i] + " is outside " + NumberText(lo) +
                  " to " + NumberText(hi));
    return *v;
  }

  Tmy3Station Header(std::string_view line) const {
    const std::vector<std::string> f = HeaderFields(line);
    // There must be exactly seven fields; a comma inside an unquoted name gives eight and fails
    // here.
    if (f.size() != kHeaderFields)
      Fail(1, "has " + std::to_string(f.size()) +
                  " fields, expected 7 (station number, name, state, time zone, latitude, longitude, "
                  "elevation)");
    Tmy3Station s;
    s.station = TrimSpaces(f[0]);
    // After trimming, a station number may hold only digits and capital letters.
    if (s.station.empty() || s.station.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
      Fail(1, "field 1 (station number) \"" + f[0] + "\" is not a station number");
    // Control characters become spaces before trimming, so a name made only of them is empty and
    // rejected.
    s.publishedName = TrimSpaces(Utf8ToSingleByte(ControlsAsSpaces(f[1])));
    if (s.publishedName.empty()) Fail(1, "field 2 (name) is empty");
    s.state = TrimSpaces(f[2]);
    if (s.state.size() != 2 || s.state.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
      Fail(1, "field 3 (state) \"" + f[2] + "\" is not a state code of two capitals");
    // The time zone is range-checked (-12 to 14) but not stored.
    HeaderNumber(f, 3, "time zone", -12, 14);
    MonthlyClimate& c = s.climate;
    // The record name is derived from the published name and the state; the published name itself
    // is kept unchanged in the station.
    c.name = Tmy3LocationName(s.publishedName, s.state);
    c.country = "USA";
    c.latitude = HeaderNumber(f, 4, "latitude", -90, 90);
    c.longitude = HeaderNumber(f, 5, "longitude", -180, 180);
    c.elevation = HeaderNumber(f, 6, "elevation", -1000, 9999.9);
    return s;
  }

  void FindColumns(std::string_view line) {
    const std::vector<std::string> names = SplitFields(line);
    // columnCount_ fixes how many fields every hour line must have.
    columnCount_ = names.size();
    slotOf_.assign(columnCount_, kAbsent);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
      std::size_t i = 0;
      while (i < names.size() && names[i] != kColumns[c].name) ++i;
      if (i == names.size()) {
        if (c == kAlbedo) continue;  // the snow rule stands in
        Fail(2, std::string("the column \"") + kColumns[c].name + "\" is missing");
      }
      if (slotOf_[i] == kAbsent) slotOf_[i] = c;
    }
  }

  // The fields of the columns read, in kColumns order (empty where absent).
  std::array<std::string_view, kColumnCount> Fields(std::string_view line) const {
    // The fields are views into the caller's text, not copies, and are used only while the line is
    // parsed.
    std::array<std::string_view, kColumnCount> fields{};
    std::size_t count = 0, start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      // Fields past columnCount_ are counted but not read, so the count check below can report
      // them.
      if (count < columnCount_ && slotOf_[count] != kAbsent)
        fields[slotOf_[count]] = line.substr(start, comma == std::string_view::npos ? comma : comma - start);
      ++count;
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    // A trailing comma adds one empty field and fails this check, as does a missing field.
    if (count != columnCount_)
      Fail(lines_.Number(), "has " + std::to_string(count) + " fields, expected " + std::to_string(columnCount_));
    return fields;
  }

  double Value(const std::array<std::string_view, kColumnCount>& fields, ColumnIndex c) const {
    const auto v = FieldNumber(fields[c]);
    if (!v) FailColumn(c, Quoted(fields[c]) + " is not a number");
    if (*v < kColumns[c].lo || *v > kColumns[c].hi)
      FailColumn(c, std::string(fields[c]) + " is outside " + NumberText(kColumns[c].lo) + " to " +
                        NumberText(kColumns[c].hi));
    return *v;
  }

  // "NN" + separator + "NN"...: the whole numbers of a date or a time.
  template <std::size_t N>
  bool Parts(std::string_view text, char separator, std::array<int, N>& parts) const {
    // Each part except the last ends at the separator, and the last must fill the rest.
    // "01/05/1995" gives 1, 5 and 1995. "01//1995" fails on an empty part. "01:00:00" with two
    // parts fails because the last part, "00:00", does not parse whole.
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t end = i + 1 < N ? text.find(separator) : text.size();
      if (end == std::string_view::npos || end == 0) return false;
      const auto [p, ec] = std::from_chars(text.data(), text.data() + end, parts[i]);
      // from_chars must consume the whole part, so "1a" and "+1" fail. "-1" parses and is left to
      // the range checks that follow.
      if (ec != std::errc() || p != text.data() + end) return false;
      text.remove_prefix(i + 1 < N ? end + 1 : end);
    }
    return true;
  }

  WeatherHour Hour(std::string_view line) const {
    const auto fields = Fields(line);
    WeatherHour h;
    std::array<int, 3> date{};
    // The year is parsed but not used; only the month and day are checked.
    if (!Parts(fields[kDate], '/', date) || !IsDayOfMonth(date[0], date[1]))
      FailColumn(kDate, Quoted(fields[kDate]) + " is no date");
    std::array<int, 2> time{};
    // Only whole hours from 01:00 to 24:00 pass; 00:00 and 12:30 fail.
    if (!Parts(fields[kTime], ':', time) || time[0] < 1 || time[0] > 24 || time[1] != 0)
      FailColumn(kTime, Quoted(fields[kTime]) + " is no hour from 01:00 to 24:00");
    h.month = date[0];
    h.day = date[1];
    h.hour = time[0];
    h.globalHorizontal = Value(fields, kGlobal);
    h.dryBulb = Value(fields, kDryBulb);
    h.dewPoint = Value(fields, kDewPoint);
    // Converts mbar to Pa: 1013.25 mbar becomes 101325.
    h.pressure = Value(fields, kPressure) * 100;
    // A missing albedo column, or an empty albedo field, leaves h.albedo unset.
    if (!fields[kAlbedo].empty()) h.albedo = Value(fields, kAlbedo);
    return h;
  }

  // label_ is a reference, so the label must outlive the reader, as it does in ReadTmy3.
  const std::string& label_;
  Lines lines_;
  HourlyStatistics hours_;
  std::size_t columnCount_ = 0;
  std::vector<std::size_t> slotOf_;  // column of the file -> index into kColumns, or kAbsent
};

}  // namespace

Tmy3Station ReadTmy3(std::string_view text, const std::string& label) {
  // The reader is a temporary, so the text and label need to live only for this call.
  return Tmy3Reader(text, label).Read();
}

Tmy3Station ReadTmy3File(const std::string& path) {
  // The file is read whole, capped at kMaxHourlyFileBytes.
  return ReadTmy3(ReadClimateFile(path, kMaxHourlyFileBytes, "TMY3 file"), path);
}

bool LooksLikeTmy3(std::string_view text) {
  Lines lines(text);
  std::string_view line;
  // The text needs at least two lines. Any column line containing the dry-bulb name counts as
  // TMY3; the rest of the text is not checked.
  if (!lines.Next(line) || !lines.Next(line)) return false;
  for (const std::string& name : SplitFields(line))
    if (name == kColumns[kDryBulb].name) return true;
  return false;
}

}  // namespace solmon
