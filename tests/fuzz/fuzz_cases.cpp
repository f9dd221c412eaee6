/*
 * Builds the inputs that the fuzz test feeds to each file reader. Seed inputs are built in memory
 * from sample projects, location records and generated hourly text, or read from files in the
 * source tree. Hostile cases edit those seeds at chosen places, and truncated cases are prefixes
 * of the first seed cut at field or real boundaries. Random cases apply one to four damages drawn
 * from a generator seeded by (seed, reader, number), so the same triple always rebuilds the same
 * case. Every damage appends its kind and position to the case name.
 */
#include "fuzz/fuzz_cases.h"

#include <array>
#include <fstream>
#include <sstream>

#include "core/base/byte_image.h"
#include "core/files/project_file.h"
#include "core/model/project_rules.h"
#include "core/weather/weather_file.h"
#include "support/calc_fixture.h"
#include "support/project_fixtures.h"

namespace solmon::fuzz {

namespace {

using Rng = std::mt19937_64;

// ---- Seeds ------------------------------------------------------------------

std::string SourceFile(const std::string& relative) {
  // The path is joined to the source directory and opened in binary mode, so bytes and line ends
  // arrive unchanged.
  std::ifstream in(std::string(SOLMON_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies each byte into a char, so the string has exactly the image's length.
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A published TMY3 file (the column names found by their names, 71 fields a line).
const char* const kTmy3File = "tests/data/CO-Denver_Centennial_Golden_Nrel.tmy3";

std::string ProjectText(const ProjectState& s) { return Text(ProjectImage(s)); }

// The sample project showing system kind `kind` (with the flat plate where it
// has a collector sheet) and the economics sheet.
ProjectState KindProject(int kind) {
  // kind % 2 picks the sample: odd kinds start from SampleProject(1), even ones from
  // SampleProject(0). SwitchSystemKind then sets the kind itself.
  ProjectState s = testing::SampleProject(kind % 2);
  SwitchSystemKind(s, kind);
  s.SheetKind[kEconomicsSheet] = 1;
  return s;
}

// The same project as a file of version 5.70: eight kinds per sheet.
std::string OldVersionText(const ProjectState& s) {
  std::string text = ProjectText(s);
  // Overwrites the first four bytes of the file with the version text.
  text.replace(0, 4, "5.70");
  // kSet is the byte size of one kind's set: kValuesPerSet six-byte reals.
  constexpr std::size_t kSet = kValuesPerSet * 6;
  std::string block;
  for (int sheet = 0; sheet < kSheets; ++sheet)
    block += text.substr(testing::kParamBlockAt + (sheet * kKindsPerSheet) * kSet, 8 * kSet);
  // The whole kParamBlockSize-byte block is swapped for the shorter one, so everything after it
  // moves forward by kSheets * (kKindsPerSheet - 8) * kSet bytes.
  return text.replace(testing::kParamBlockAt, kParamBlockSize, block);
}

std::string WeatherText(const std::vector<LocationRecord>& records) {
  // Zero-filled, one fixed-size slot per record; record i writes itself at i *
  // kLocationRecordSize. An empty list gives an empty string.
  std::string text(records.size() * kLocationRecordSize, '\0');
  for (std::size_t i = 0; i < records.size(); ++i)
    records[i].ToBytes(reinterpret_cast<std::uint8_t*>(text.data()) + i * kLocationRecordSize);
  return text;
}

std::vector<LocationRecord> SampleRecords() {
  // Three records, so damage and cuts can land in a record other than the first.
  return {testing::SampleLocationEnglish("ALPHA CITY", 43.1), testing::SampleLocationEnglish("BETA TOWN", -30),
          testing::SampleLocationEnglish("POLAR STATION", 89.9)};
}

// One line of a small hourly file; the other fields are zero.
std::string EpwHourLine(int month, int day, int hour, const std::string& dryBulb,
                        const std::string& dewPoint = "-8.0", const std::string& pressure = "101325") {
  // Fields in order: year, month, day, hour, 60, A, dry bulb, dew point, 70, pressure, two zeros,
  // 300 and hour * 20 (hour 12 gives 240).
  std::string line = "1999," + std::to_string(month) + "," + std::to_string(day) + "," +
                     std::to_string(hour) + ",60,A," + dryBulb + "," + dewPoint + ",70," + pressure +
                     ",0,0,300," + std::to_string(hour * 20);
  // Adds 18 zero fields after the first 14; the three final fields bring the line to 35 fields.
  for (int field = 15; field <= 32; ++field) line += ",0";
  return line + ",0.2,0,0\n";
}

// Index 0 is unused so months index 1 to 12 directly. With February at 28 days the year is 365 *
// 24 = 8760 hours.
constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Matches the eight lines EpwHeader writes, from LOCATION to DATA PERIODS.
constexpr int kEpwHeaderLines = 8;

std::string EpwHeader(const std::string& city = "Small.Town") {
  // The city goes in unescaped as the second field, so a city holding control characters passes
  // straight into the header.
  return "LOCATION," + city + ",ST,XYZ,SRC,123,45.5,-100,-6,300\n"
         "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
         "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,\nCOMMENTS 2,\n"
         "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
}

// The line of an hour of the year in the seed: winter and summer months.
std::string YearLine(int month, int day, int hour) {
  // Months 1 to 3 and 11 to 12 get -3.0 and the others 18.5; the dew point stays at its default
  // -8.0.
  return EpwHourLine(month, day, hour, month < 4 || month > 10 ? "-3.0" : "18.5");
}

// A year of hours up to hour `lastHour` of the year.
std::string EpwYear(const std::string& header = EpwHeader(), int lastHour = 8760) {
  std::string text = header;
  // n counts hours of the year from 1, and a line is added only while n <= lastHour. For example,
  // lastHour 8725 leaves out the final 35 hours of December 31.
  int n = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kMonthDays[m]; ++d)
      for (int h = 1; h <= 24; ++h)
        if (++n <= lastHour) text += YearLine(m, d, h);
  return text;
}

// The lines of a text, each with its line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    // A last piece without '\n' still counts as a line, and empty text gives no lines.
    // Joined(Lines(t)) always gives back t.
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(at, next - at));
    at = next;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l;
  return text;
}

// The text with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. If `from` is absent the text comes back unchanged, and
  // the case then equals its seed.
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// ---- Damage -----------------------------------------------------------------

const char* const kHostileTokens[] = {
    "1e30", "-1e30", "1e999", "-1e999", "nan", "inf", "-inf", "1e10", "-1e10",
    "99999999999999999999", "0", "-0", "0.5", "2.5", "-991", "-1008", "-999", "", " ",
    "\x1b]0;owned\x07\x1b[2J", "1,2", "2147483648", "-2147483649", "32768", "-32769",
    "1.7e38", "3.5e38", "4.9e-324", "1e-320", "0x10", "1e", "+", ".", "\t", "\r", "\xc2\x9b"};

template <std::size_t N>
const char* Pick(const char* const (&items)[N], Rng& rng) {
  // Draws by modulo over N, the array's length known at compile time.
  return items[rng() % N];
}

// Returns 0 for empty text. PutBytes and the line damages check sizes before writing.
std::size_t Position(const std::string& text, Rng& rng) { return text.empty() ? 0 : rng() % text.size(); }

// The six-byte reals no valid file holds in most places.
Real6 ExtremeReal(Rng& rng) {
  // Fixed values: huge magnitudes of either sign, fractions, negative whole numbers, values beyond
  // 16- and 32-bit integer ranges, and a tiny positive one.
  static const double values[] = {1e30, -1e30, 1.7e38, -1.7e38, 1e10, -1e10, 0.5, 2.5, -990,
                                  -991, -1005, -1008, -999, 32768, -2147483649.0, 3e-39};
  Real6 r{};
  // Each of the three forms is drawn with chance one in three.
  switch (rng() % 3) {
    case 0: return DoubleToReal6(values[rng() % std::size(values)]);
    case 1:  // the largest magnitude, either sign
      r.bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, static_cast<std::uint8_t>(rng() % 2 ? 0xFF : 0x7F)};
      return r;
    default:  // any bytes
      for (auto& b : r.bytes) b = static_cast<std::uint8_t>(rng());
      return r;
  }
}

// Where six-byte reals lie in the fixed part of a file: every real of a
// project's location record, derived tables and parameter block, or of a
// weather file's records.
std::size_t RealPosition(Reader reader, const std::string& text, Rng& rng) {
  if (reader == Reader::ProjectFile) {
    constexpr std::size_t first = testing::kLocationRecordAt + 35;
    // Reals run in six-byte steps from 35 bytes into the location record up to kMonthlyCountAt.
    // For example, a 600-byte span gives count 100 and results first + 6k for k from 0 to 99.
    const std::size_t count = (testing::kMonthlyCountAt - first) / 6;
    return first + 6 * (rng() % count);
  }
  // At least one record even when the text is shorter than a record. For example, record 2, real 3
  // gives 2 * kLocationRecordSize + 35 + 18. A position past the end is harmless because PutBytes
  // drops it.
  const std::size_t records = std::max<std::size_t>(1, text.size() / kLocationRecordSize);
  return (rng() % records) * kLocationRecordSize + 35 + 6 * (rng() % 70);
}

void PutBytes(std::string& text, std::size_t at, const std::uint8_t* bytes, std::size_t n) {
  // Stops at the end of text, so the string never grows. A position at or past the end writes
  // nothing.
  for (std::size_t i = 0; i < n && at + i < text.size(); ++i) text[at + i] = static_cast<char>(bytes[i]);
}

void DamageBinary(Reader reader, std::string& text, Rng& rng, std::string& what) {
  // Six damages, each equally likely; `what` is the case name, so the description builds up there.
  switch (rng() % 6) {
    case 0: {
      const std::size_t at = Position(text, rng);
      // Flips one of the byte's eight bits.
      text[at] = static_cast<char>(text[at] ^ (1 << (rng() % 8)));
      what += " bit flip at " + std::to_string(at);
      break;
    }
    case 1: {
      const std::size_t at = RealPosition(reader, text, rng);
      PutBytes(text, at, ExtremeReal(rng).bytes.data(), 6);
      what += " extreme real at " + std::to_string(at);
      break;
    }
    case 2: {  // a hostile count or number
      static const std::int64_t counts[] = {0, -1, 1, 7, 18, 19, 0x7FFF, -0x8000, 0xFFFF, 10001,
                                            0x7FFFFFFF, -0x7FFFFFFF - 1, 100000};
      std::uint8_t b[4];
      // Negative counts wrap on the cast to 32 bits, so -1 becomes 0xFFFFFFFF. Writing two bytes
      // keeps only b[0] and b[1].
      PutLE(static_cast<std::uint32_t>(counts[rng() % std::size(counts)]), b);
      const std::size_t at = Position(text, rng);
      PutBytes(text, at, b, rng() % 2 ? 2 : 4);
      what += " hostile count at " + std::to_string(at);
      break;
    }
    case 3: {  // a length byte of a name
      static const std::uint8_t lengths[] = {0, 15, 16, 32, 33, 80, 255};
      std::size_t at = Position(text, rng);
      // For projects, half the draws aim at the weather name or at offset 2 of the location
      // record. For weather files, every draw aims at offset 2 of some record.
      if (reader == Reader::ProjectFile && rng() % 2)
        at = rng() % 2 ? testing::kWeatherNameAt : testing::kLocationRecordAt + 2;
      else if (reader == Reader::WeatherFile)
        at = (rng() % std::max<std::size_t>(1, text.size() / kLocationRecordSize)) * kLocationRecordSize + 2;
      PutBytes(text, at, &lengths[rng() % std::size(lengths)], 1);
      what += " length byte at " + std::to_string(at);
      break;
    }
    case 4: {  // control characters in a name or anywhere
      const std::string esc = "\x1b]0;x\x07\x1b[2J\t\r\n";
      // In weather files the text always lands at byte 3 of the first record, just after the byte
      // that case 3 treats as a name length.
      const std::size_t at = reader == Reader::WeatherFile ? 3 : Position(text, rng);
      PutBytes(text, at, reinterpret_cast<const std::uint8_t*>(esc.data()), esc.size());
      what += " control characters at " + std::to_string(at);
      break;
    }
    default: {
      const std::size_t at = Position(text, rng);
      // Truncates to a random length below the current size; empty text stays empty.
      text.resize(at);
      what += " cut at " + std::to_string(at);
      break;
    }
  }
}

// Covers both CSV fields and the defaults' "key = value ; note" form. '\n' is included so a field
// never spans lines.
bool IsSeparator(char c) { return c == ',' || c == '=' || c == ' ' || c == ';' || c == '\n'; }

// A field of a text line: from after a separator to the next one.
void ReplaceField(std::string& text, Rng& rng, const std::string& with) {
  // Walks back to the start of the field holding the position, then forward to its end. For
  // example, in "1,23,4" position 3 selects "23". A position on a separator selects the field
  // before it.
  std::size_t at = Position(text, rng);
  while (at > 0 && !IsSeparator(text[at - 1])) --at;
  std::size_t end = at;
  while (end < text.size() && !IsSeparator(text[end])) ++end;
  text.replace(at, end - at, with);
}

// For the hourly file: a line of the header or of the hours, or any line.
std::size_t LineToDamage(Reader reader, const std::vector<std::string>& lines, Rng& rng) {
  if (lines.empty()) return 0;
  // Half the hourly-file draws hit the first 12 lines: the 8 header lines and the first 4 hours.
  if (reader == Reader::Epw && rng() % 2) return rng() % std::min<std::size_t>(lines.size(), 12);
  // Half the TMY3 draws hit the first four lines.
  if (reader == Reader::Tmy3 && rng() % 2) return rng() % std::min<std::size_t>(lines.size(), 4);
  return rng() % lines.size();
}

void DamageText(Reader reader, std::string& text, Rng& rng, std::string& what) {
  std::vector<std::string> lines = Lines(text);
  // Ensures lines[n] exists for every damage, even on empty text.
  if (lines.empty()) lines.push_back("");
  const std::size_t n = LineToDamage(reader, lines, rng);
  switch (rng() % 7) {
    case 0: {
      const std::string token = Pick(kHostileTokens, rng);
      ReplaceField(lines[n], rng, token);
      what += " field of line " + std::to_string(n + 1) + " := \"" + token + "\"";
      break;
    }
    case 1:
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(n));
      what += " line " + std::to_string(n + 1) + " removed";
      break;
    case 2:
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(n), lines[n]);
      what += " line " + std::to_string(n + 1) + " twice";
      break;
    case 3: {
      // A second, independent draw that may equal n, in which case the text is unchanged.
      const std::size_t other = LineToDamage(reader, lines, rng);
      std::swap(lines[n], lines[other]);
      what += " lines " + std::to_string(n + 1) + " and " + std::to_string(other + 1) + " swapped";
      break;
    }
    case 4: {
      const std::size_t at = Position(lines[n], rng);
      // Empty lines are left alone, but the damage is still named.
      if (!lines[n].empty()) lines[n][at] = static_cast<char>(lines[n][at] ^ (1 << (rng() % 8)));
      what += " bit flip in line " + std::to_string(n + 1);
      break;
    }
    case 5: {
      const std::string token = Pick(kHostileTokens, rng);
      lines[n].insert(Position(lines[n], rng), token);
      what += " \"" + token + "\" put into line " + std::to_string(n + 1);
      break;
    }
    default: {
      // Drops every line after n, then cuts line n at a random point; a cut at 0 leaves it empty.
      lines.resize(n + 1);
      lines[n].resize(Position(lines[n], rng));
      what += " cut in line " + std::to_string(n + 1);
      break;
    }
  }
  // Undamaged lines come back byte for byte.
  text = Joined(lines);
}

// Binary readers get mostly byte-level damage; all other readers get line damage.
bool IsBinary(Reader reader) { return reader == Reader::ProjectFile || reader == Reader::WeatherFile; }

// A year of hours whose January dew points lie above the dry bulb: 744 of
// 8760 hours, more than may be taken as saturated.
std::string EpwYearWithASaturatedJanuary() {
  std::string text = EpwHeader();
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kMonthDays[m]; ++d)
      for (int h = 1; h <= 24; ++h) text += m == 1 ? EpwHourLine(m, d, h, "-3.0", "5.0") : YearLine(m, d, h);
  return text;
}

// A TMY3 text with field `column` (0-based) of its lines [first, last]
// (1-based) set to `value`.
std::string Tmy3WithField(const std::string& text, std::size_t first, std::size_t last, std::size_t column,
                          const std::string& value) {
  std::vector<std::string> lines = Lines(text);
  // Lines are 1-based, so line n is lines[n - 1]. A range past the end stops at the last line.
  for (std::size_t n = first; n <= last && n <= lines.size(); ++n) {
    std::string& line = lines[n - 1];
    std::size_t at = 0;
    // Skipping `column` commas reaches the field's start. For example, in "a,b,c" column 1 starts
    // at offset 2 and "b" is replaced.
    for (std::size_t c = 0; c < column; ++c) at = line.find(',', at) + 1;
    line.replace(at, line.find(',', at) - at, value);
  }
  return Joined(lines);
}

}  // namespace

std::vector<FuzzCase> SeedCases(Reader reader) {
  switch (reader) {
    case Reader::ProjectFile: {
      // Eleven seeds in all: the recognisable project, kind 2 written as version 5.70, then kinds
      // 1 to 9. TruncatedCases uses the first.
      std::vector<FuzzCase> seeds = {{"recognisable project", ProjectText(testing::RecognisableProject())},
                                     {"version 5.70", OldVersionText(KindProject(2))}};
      for (int kind = 1; kind <= 9; ++kind)
        seeds.push_back({"kind " + std::to_string(kind), ProjectText(KindProject(kind))});
      return seeds;
    }
    case Reader::WeatherFile: {
      const std::vector<LocationRecord> records = SampleRecords();
      return {{"three locations", WeatherText(records)},
              {"one location and trailing bytes", WeatherText({records[0]}) + std::string(100, 'A')}};
    }
    case Reader::Epw: return {{"a year", EpwYear()}};
    case Reader::StationTable: return {{"shipped table", SourceFile("data/climate/stations.csv")}};
    case Reader::DefaultsSource: return {{"shipped defaults", SourceFile("data/defaults.ini")}};
    case Reader::Tmy3: return {{"a published year", SourceFile(kTmy3File)}};
  }
  // Reached only for a Reader value outside the listed ones.
  return {};
}

std::vector<FuzzCase> HostileCases(Reader reader) {
  // Cases marked true must be refused; Check calls Broken if one is accepted. Unmarked cases may
  // go either way.
  std::vector<FuzzCase> cases;
  switch (reader) {
    case Reader::ProjectFile: {
      constexpr int kFuel = 4;
      for (const char* v : {"1e30", "-1e30", "1.7e38", "0", "5"}) {
        // A fresh project per value, so each case differs from its seed in one value.
        ProjectState s = KindProject(2);
        s.SetParamValue(1, 2, kFuel, std::stod(v));
        cases.push_back({std::string("fuel ") + v, ProjectText(s)});
      }
      // s is reused, so the second case keeps the -1e30 and also changes the units marker.
      ProjectState s = KindProject(6);
      s.SetParamValue(1, 6, 3, -1e30);  // a table reference far below -990
      cases.push_back({"reference -1e30", ProjectText(s)});
      s.SetParamValue(1, 6, 0, 1);  // the set in English units: converted when shown
      cases.push_back({"reference -1e30 in other units", ProjectText(s)});
      std::string text = ProjectText(KindProject(2));
      // A name of length 1 whose only character is '.'.
      text[testing::kWeatherNameAt] = 1;
      text[testing::kWeatherNameAt + 1] = '.';
      cases.push_back({"weather file name .", text, true});
      break;
    }
    case Reader::WeatherFile: {
      std::vector<LocationRecord> records = SampleRecords();
      records[0].SetName("\x1b]0;owned\x07\x1b[2J\tTAB\r\n");
      // Odd months get 0 and even months -1e30.
      for (int m = 1; m <= 12; ++m) records[2].HumRatio[m] = DoubleToReal6(m % 2 ? 0 : -1e30);
      cases.push_back({"hostile names and humidity", WeatherText(records)});
      // records still hold the hostile name and humidity, so this case carries those as well.
      records[1].NameBytes[0] = 255;
      cases.push_back({"a name of 255 characters", WeatherText(records), true});
      break;
    }
    case Reader::Epw: {
      cases.push_back({"last 35 hours cut off", EpwYear(EpwHeader(), 8760 - 35), true});
      std::string sparse = EpwHeader();
      // Twelve lines, the first hour of each month's first day.
      for (int m = 1; m <= 12; ++m) sparse += YearLine(m, 1, 1);
      cases.push_back({"an hour a month", sparse, true});
      cases.push_back({"boiling at 31000 Pa",
                       Replaced(EpwYear(), YearLine(1, 1, 1), EpwHourLine(1, 1, 1, "70.0", "69.9", "31000")), true});
      cases.push_back({"an hour's dew point above dry bulb, taken as saturated",
                       Replaced(EpwYear(), YearLine(1, 1, 2), EpwHourLine(1, 1, 2, "-3.0", "5.0"))});
      cases.push_back({"a month's dew points above dry bulb", EpwYearWithASaturatedJanuary(), true});
      cases.push_back({"escape sequences in the city", EpwYear(EpwHeader("Evil\x1b]0;owned\x07\x1b[2J"))});
      cases.push_back({"an hour twice",
                       Replaced(EpwYear(), YearLine(1, 1, 2), YearLine(1, 1, 1)), true});
      cases.push_back({"half a February 29",
                       Replaced(EpwYear(), YearLine(3, 1, 1), YearLine(2, 29, 1) + YearLine(3, 1, 1)), true});
      break;
    }
    case Reader::StationTable: {
      const std::string table = SourceFile("data/climate/stations.csv");
      cases.push_back({"only the header", table.substr(0, table.find('\n') + 1), true});
      cases.push_back({"escape sequences in a name", Replaced(table, "PHOENIX AZ,", "PHOE\x1b]0;x\x07\x1b[2JNIX,")});
      cases.push_back({"dew point above dry bulb", Replaced(table, ",11.7,-2.2,", ",11.7,13.2,"), true});
      cases.push_back({"infinite radiation", Replaced(table, ",3287,", ",1e999,"), true});
      break;
    }
    case Reader::DefaultsSource: {
      const std::string ini = SourceFile("data/defaults.ini");
      cases.push_back({"choice 1e999", Replaced(ini, "4 = Gas  ; Fuel", "4 = 1e999  ; Fuel"), true});
      cases.push_back({"choice 1e30", Replaced(ini, "4 = Gas  ; Fuel", "4 = 1e30  ; Fuel"), true});
      cases.push_back({"units 1e999", Replaced(ini, "units = 0  ; units marker", "units = 1e999 ; units marker"), true});
      cases.push_back({"window 1e10", Replaced(ini, "1 = 1 0 0 558 440", "1 = 1 0 0 558 1e10"), true});
      cases.push_back({"row key 1e10", Replaced(ini, "9 = 20  ; Environmental", "1e10 = 20  ; Environmental"), true});
      cases.push_back({"table value 1e999", Replaced(ini, "values = 1 1 0.995", "values = 1 1e999 0.995"), true});
      break;
    }
    case Reader::Tmy3: {
      // 0-based columns, as Tmy3WithField counts them.
      constexpr std::size_t kDryBulb = 31, kDewPoint = 34, kPressure = 40;
      const std::vector<std::string> lines = Lines(SourceFile(kTmy3File));
      cases.push_back({"cut after 5000 lines", Joined({lines.begin(), lines.begin() + 5000}), true});
      std::vector<std::string> twice = lines;
      twice[3] = twice[2];
      cases.push_back({"an hour twice", Joined(twice), true});
      cases.push_back({"escape sequences in the name",
                       Replaced(SourceFile(kTmy3File), "DENVER/CENTENNIAL", "DEN\x1b]0;owned\x07\x1b[2JVER")});
      const std::string year = SourceFile(kTmy3File);
      cases.push_back({"an hour's dew point above dry bulb, taken as saturated",
                       Tmy3WithField(year, 3, 3, kDewPoint, "30.0")});
      cases.push_back({"a month's dew points above dry bulb", Tmy3WithField(year, 3, 746, kDewPoint, "30.0"), true});
      cases.push_back({"boiling at 310 mbar",
                       Tmy3WithField(Tmy3WithField(Tmy3WithField(year, 3, 3, kDryBulb, "70.0"), 3, 3, kDewPoint, "69.9"),
                                     3, 3, kPressure, "310"),
                       true});
      cases.push_back({"no pressure", Tmy3WithField(year, 3, 3, kPressure, ""), true});
      cases.push_back({"dry bulb 1e999", Tmy3WithField(year, 9, 9, kDryBulb, "1e999"), true});
      break;
    }
  }
  return cases;
}

// The first `lines` lines of a text.
std::string Head(const std::string& text, int lines) {
  // end moves past each '\n' in turn, so Head(text, 4) keeps four lines with their ends.
  std::size_t end = 0;
  for (int line = 0; line < lines && end < text.size(); ++line) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

std::vector<FuzzCase> TruncatedCases(Reader reader) {
  // Only the first seed is cut: the recognisable project, the three locations or the single seed
  // of a text reader.
  const FuzzCase seed = SeedCases(reader).front();
  // A cut is read up to where it ends: the table is cut within its first
  // stations, the hourly file within its header, first hours and last hour
  // (a cut there reads the whole year).
  std::string text = seed.input;
  if (reader == Reader::StationTable) text = Head(text, 4);
  // The eight header lines plus two hour lines.
  if (reader == Reader::Epw) text = Head(text, kEpwHeaderLines + 2);
  if (reader == Reader::Tmy3) text = Head(text, 4);
  std::vector<std::size_t> cuts;
  if (reader == Reader::ProjectFile) {
    // Every byte of the header, the tables and the plots; every real of the block.
    const auto inBlock = [](std::size_t at) {
      // The same range RealPosition draws from.
      return at >= testing::kLocationRecordAt + 35 && at < testing::kMonthlyCountAt;
    };
    // One cut per byte outside the block and one per real inside it.
    for (std::size_t at = 0; at < text.size(); at += inBlock(at) ? 6 : 1) cuts.push_back(at);
  } else if (reader == Reader::WeatherFile) {
    // Each of the first 35 bytes, then every sixth byte, up to the end of the second record.
    for (std::size_t at = 0; at < 2 * kLocationRecordSize; at += at < 35 ? 1 : 6) cuts.push_back(at);
  } else {
    // After every separator; in the defaults source, of its keys and values.
    for (std::size_t at = 0; at < text.size(); ++at) {
      const bool boundary =
          reader == Reader::DefaultsSource ? text[at] == '=' || text[at] == '\n' : IsSeparator(text[at]);
      // The cut falls after the boundary character, so for example "a,b" gives the prefix "a,".
      if (boundary) cuts.push_back(at + 1);
    }
  }
  std::vector<FuzzCase> cases;
  for (const std::size_t at : cuts)
    cases.push_back({seed.name + " cut at byte " + std::to_string(at), text.substr(0, at)});
  if (reader == Reader::Epw || reader == Reader::Tmy3)
    for (const std::size_t from_end : {1, 20, 60})
      cases.push_back({seed.name + " cut " + std::to_string(from_end) + " bytes before its end",
                       seed.input.substr(0, seed.input.size() - from_end)});
  return cases;
}

FuzzCase RandomCase(Reader reader, std::uint64_t seed, std::uint64_t number) {
  // ^ binds looser than *, so this is seed ^ ((reader + 1) * C1) ^ (number * C2). The + 1 lets
  // reader 0 still change the mix. The same triple gives the same generator, which --case relies
  // on.
  Rng rng(seed ^ (static_cast<std::uint64_t>(reader) + 1) * 0x9E3779B97F4A7C15ULL ^ number * 0xBF58476D1CE4E5B9ULL);
  // Seeds are built once per reader, on first use, and reused for every later number.
  static std::array<std::vector<FuzzCase>, kReaders> seeds;
  std::vector<FuzzCase>& mine = seeds[static_cast<int>(reader)];
  if (mine.empty()) mine = SeedCases(reader);
  const FuzzCase& from = mine[rng() % mine.size()];
  // The name opens with the seed's name; each damage appends its description, and the closing ')'
  // is added at the end.
  FuzzCase c{std::string(ReaderName(reader)) + " random case " + std::to_string(number) + " (" + from.name + ":", from.input};
  // One to four damages, each equally likely.
  const int damages = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < damages; ++i) {
    // Binary readers get byte damage seven times in eight and line damage otherwise; text readers
    // always get line damage.
    if (IsBinary(reader) && rng() % 8 != 0)
      DamageBinary(reader, c.input, rng, c.name);
    else
      DamageText(reader, c.input, rng, c.name);
  }
  c.name += ")";
  return c;
}

}  // namespace solmon::fuzz
