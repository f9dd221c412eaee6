/*
 * Reads a comma-separated table of monthly station statistics into MonthlyClimate entries.
 * ReadStationTable maps each header name to its column index and checks that the required columns
 * exist. It then wraps every data line in a StationRow, which looks fields up by name,
 * range-checks numbers and throws ClimateDataError naming the path, line and column. ClimateOf
 * builds one station from a row and rejects a dew point above the dry bulb.
 */
#include "core/weather/station_table.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "core/base/single_byte_text.h"
#include "core/base/visible_text.h"
#include "core/model/numbers.h"
#include "core/weather/text_fields.h"

namespace solmon {

namespace {

// Appends a two-digit month to a column prefix: "tdb_c_" with m = 3 gives "tdb_c_03". The buffer
// holds two digits and the terminator for months 1 to 12.
std::string MonthColumn(const std::string& prefix, int m) {
  char suffix[4];
  std::snprintf(suffix, sizeof suffix, "%02d", m);
  return prefix + suffix;
}

// Looks fields up by their column name and reports bad ones by line and column.
class StationRow {
 public:
  // The row keeps references to the path and the column map, so both must outlive it. In
  // ReadStationTable the row is a temporary of a single loop pass.
  StationRow(const std::string& path, int line, const std::map<std::string, std::size_t>& columns,
             std::vector<std::string> fields)
      : path_(path), line_(line), columns_(columns), fields_(std::move(fields)) {}

  // at throws std::out_of_range for a column the header lacks, so callers ask only for required
  // columns or check Has first. The index into fields_ is in range because ReadStationTable
  // accepts only lines with as many fields as the header.
  const std::string& Text(const std::string& column) const { return fields_[columns_.at(column)]; }
  bool Has(const std::string& column) const { return columns_.contains(column); }

  // Both bounds are inclusive: a latitude of 90 passes and 90.1 fails. An empty field is not a
  // number.
  double Number(const std::string& column, double lo, double hi) const {
    const auto value = FieldNumber(Text(column));
    if (!value) Fail(column, "\"" + Text(column) + "\" is not a number");
    if (*value < lo || *value > hi)
      Fail(column,
           Text(column) + " is outside " + FieldNumberText(lo) + " to " + FieldNumberText(hi));
    return *value;
  }

  // Only entries 1 to 12 are filled; entry 0 stays value-initialized. The months are read in
  // order, so the first bad month is the one reported.
  MonthlyValues Months(const std::string& prefix, double lo, double hi) const {
    MonthlyValues values{};
    for (int m = 1; m <= 12; ++m) values[m] = Number(MonthColumn(prefix, m), lo, hi);
    return values;
  }

  [[noreturn]] void Fail(const std::string& column, const std::string& why) const {
    throw ClimateDataError(path_ + " line " + std::to_string(line_) + ", column " + column + ": " +
                           why);
  }

 private:
  static std::string FieldNumberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  const std::string& path_;
  int line_;
  const std::map<std::string, std::size_t>& columns_;
  std::vector<std::string> fields_;
};

// The four fixed columns plus twelve each of irradiation, dry bulb and dew point make 40 names.
// Longitude is optional and is not among them.
std::vector<std::string> RequiredColumns() {
  std::vector<std::string> names = {"wea_name", "country", "latitude", "elevation_m"};
  for (const char* prefix : {"ghi_wh_m2_day_", "tdb_c_", "tdp_c_"})
    for (int m = 1; m <= 12; ++m) names.push_back(MonthColumn(prefix, m));
  return names;
}

// A monthly mean dew point above the mean dry bulb is no climate (the
// table's means are given to a tenth of a degree).
void CheckDewPoints(const StationRow& row, const MonthlyClimate& c) {
  // The 0.1 C margin allows for rounding to a tenth: with a dry bulb of 5.0, a dew point of 5.05
  // passes and 5.2 fails.
  for (int m = 1; m <= 12; ++m)
    if (c.dewPoint[m] > c.dryBulb[m] + 0.1)
      row.Fail(MonthColumn("tdp_c_", m), "the dew point " + row.Text(MonthColumn("tdp_c_", m)) +
                                             " is above the dry bulb temperature " +
                                             row.Text(MonthColumn("tdb_c_", m)));
}

MonthlyClimate ClimateOf(const StationRow& row) {
  MonthlyClimate c;
  // Control characters become spaces and the UTF-8 table's name takes the
  // single-byte form of weather files, as an EPW file's names do.
  c.name = Utf8ToSingleByte(ControlsAsSpaces(row.Text("wea_name")));
  // The length is checked on the converted single-byte text. A name of only spaces is rejected,
  // while spaces around a real name are kept and count toward the limit.
  if (TrimSpaces(c.name).empty() || c.name.size() > kLocationNameMax)
    row.Fail("wea_name", "the name must have 1 to 32 characters");
  // The country is taken as written, without any check.
  c.country = row.Text("country");
  c.latitude = row.Number("latitude", -90, 90);
  // The weather record has no place for it; it goes into the coordinates file.
  if (row.Has("longitude")) c.longitude = row.Number("longitude", -180, 180);
  c.elevation = row.Number("elevation_m", -500, 9000);
  c.globalHorizontal = row.Months("ghi_wh_m2_day_", 0, 15000);
  c.dryBulb = row.Months("tdb_c_", -90, 60);
  c.dewPoint = row.Months("tdp_c_", -100, 60);
  // This runs after all three monthly groups are read, so a range error in any column is reported
  // before a dew-point conflict.
  CheckDewPoints(row, c);
  return c;
}

}  // namespace

std::vector<MonthlyClimate> ReadStationTable(std::istream& in, const std::string& path) {
  std::string line;
  // A file without even a header line is reported as empty.
  if (!std::getline(in, line)) throw ClimateDataError(path + ": the file is empty");
  const std::vector<std::string> header = SplitFields(line);
  std::map<std::string, std::size_t> columns;
  // emplace keeps the first index of a repeated header name, so a duplicated column is read from
  // its first occurrence.
  for (std::size_t i = 0; i < header.size(); ++i) columns.emplace(header[i], i);
  for (const std::string& name : RequiredColumns())
    if (!columns.contains(name))
      throw ClimateDataError(path + " line 1: the column " + name + " is missing");
  std::vector<MonthlyClimate> stations;
  for (int number = 2; std::getline(in, line); ++number) {
    // Blank lines, including a lone carriage return left by CRLF text, are skipped. A line of
    // spaces is not skipped; it fails the field count.
    if (line.empty() || line == "\r") continue;
    std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != header.size())
      throw ClimateDataError(path + " line " + std::to_string(number) + ": " +
                             std::to_string(fields.size()) + " fields, the header has " +
                             std::to_string(header.size()));
    stations.push_back(ClimateOf(StationRow(path, number, columns, std::move(fields))));
  }
  if (stations.empty()) throw ClimateDataError(path + ": no stations; the table has only its header");
  return stations;
}

std::vector<MonthlyClimate> ReadStationTable(const std::string& path) {
  // The whole file is read into memory, capped at kMaxStationTableBytes. ReadClimateFile turns
  // read failures into ClimateDataError.
  std::istringstream in(ReadClimateFile(path, kMaxStationTableBytes, "station table"));
  return ReadStationTable(in, path);
}

}  // namespace solmon
