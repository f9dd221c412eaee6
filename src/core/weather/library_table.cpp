/*
 * Builds the comma-separated station table of a TMY3 library. OrderLibrary sorts the stations by
 * state, then by record name, and makes duplicate names unique. LibraryTableText then writes a
 * header and one line per station, in the vector's order. Each line starts with the station number
 * and appends comma-prefixed fields. Text fields are converted to UTF-8 with their commas removed,
 * and numbers are printed through fixed printf formats.
 */
#include "core/weather/library_table.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "core/base/single_byte_text.h"
#include "core/model/month_names.h"
#include "core/weather/tmy3_names.h"

namespace solmon {

namespace {


// A text field: UTF-8, no comma to split it.
std::string Field(const std::string& singleByte) {
  // Commas become spaces instead of being quoted, so a reader that splits on commas sees the same
  // column count on every line.
  std::string text = SingleByteToUtf8(singleByte);
  std::replace(text.begin(), text.end(), ',', ' ');
  return text;
}

// snprintf truncates anything longer than the 48-byte buffer rather than writing past it.
std::string Formatted(const char* format, double v) {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

void AddField(std::string& line, const std::string& field) {
  line += ',';
  line += field;
}

// Months run from 1 to 12, so element 0 of MonthlyValues is never written.
void AddMonths(std::string& line, const char* format, const MonthlyValues& values) {
  for (int m = 1; m <= 12; ++m) AddField(line, Formatted(format, values[m]));
}

void AddHeaderMonths(std::string& header, const char* prefix) {
  // Month suffixes are always two digits: prefix tdb_c_ and month 3 give tdb_c_03. The order of
  // the header matches the order in which Line appends the values.
  for (int m = 1; m <= 12; ++m) AddField(header, prefix + std::string(m < 10 ? "0" : "") + std::to_string(m));
}

// "dew point above dry bulb taken as saturated: March 119 h; September 63 h"
std::string Corrections(const MonthlyClimate& c) {
  // Lists only the months that have saturated hours, joined by "; ". With none, the corrected
  // column is empty.
  std::string months;
  for (int m = 1; m <= 12; ++m)
    if (c.saturatedHours[m] > 0)
      months += std::string(months.empty() ? "" : "; ") + kMonthNames[m] + " " +
                std::to_string(c.saturatedHours[m]) + " h";
  return months.empty() ? "" : "dew point above dry bulb taken as saturated: " + months;
}

std::string Line(const LibraryStation& s) {
  const MonthlyClimate& c = s.tmy3.climate;
  std::string line = Field(s.tmy3.station);
  for (const std::string& text : {s.sourceFile, c.name, s.tmy3.publishedName, s.tmy3.state, c.country})
    AddField(line, Field(text));
  AddField(line, Formatted("%.10g", c.latitude));
  // A missing longitude leaves its column empty instead of printing 0, which would be a real
  // meridian.
  AddField(line, c.longitude ? Formatted("%.10g", *c.longitude) : "");
  AddField(line, Formatted("%.10g", c.elevation));
  AddMonths(line, "%.1f", c.globalHorizontal);
  AddMonths(line, "%.2f", c.dryBulb);
  AddMonths(line, "%.2f", c.dewPoint);
  // Without humidity ratios, each month prints as 0.0000000 from a value-initialized
  // MonthlyValues, not as an empty field.
  AddMonths(line, "%.7f", c.humidityRatio.value_or(MonthlyValues{}));
  for (int m = 1; m <= 12; ++m) AddField(line, c.albedo[m] ? Formatted("%.3f", *c.albedo[m]) : "");
  AddField(line, Corrections(c));
  return line + '\n';
}

}  // namespace

void OrderLibrary(std::vector<LibraryStation>& stations) {
  // The stable sort keeps input order among stations with equal state and name, so MakeNamesUnique
  // sees those duplicates adjacent and in input order.
  std::stable_sort(stations.begin(), stations.end(), [](const LibraryStation& a, const LibraryStation& b) {
    return std::tie(a.tmy3.state, a.tmy3.climate.name) < std::tie(b.tmy3.state, b.tmy3.climate.name);
  });
  std::vector<std::string> names;
  for (const LibraryStation& s : stations) names.push_back(s.tmy3.climate.name);
  // The names are gathered in sorted order and written back by index, so renaming never moves a
  // station.
  MakeNamesUnique(names);
  for (std::size_t i = 0; i < stations.size(); ++i) stations[i].tmy3.climate.name = names[i];
}

std::string LibraryTableText(const std::vector<LibraryStation>& stations) {
  std::string text = "usaf,source_file,wea_name,name,state,country,latitude,longitude,elevation_m";
  // The prefixes are in the same order as the AddMonths calls and the albedo loop in Line;
  // changing one order means changing the other.
  for (const char* prefix : {"ghi_wh_m2_day_", "tdb_c_", "tdp_c_", "w_kg_kg_", "albedo_"})
    AddHeaderMonths(text, prefix);
  text += ",corrected\n";
  for (const LibraryStation& s : stations) text += Line(s);
  return text;
}

}  // namespace solmon
