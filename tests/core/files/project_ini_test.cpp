/*
 * Checks how ReadProjectIni loads the shipped defaults.ini into a ProjectState, and how it refuses
 * damaged copies of that file. ShippedDefaults reads the file from the source tree. Edited
 * replaces or deletes one line of that text. ReadText passes the text to the reader under the name
 * defaults.ini, so error messages carry that name. The good-path tests check project keys,
 * parameter sets, choice rows and tables. Each bad-source case expects a ProjectIniError that
 * names its line and leaves the earlier state unchanged.
 */
#include "core/files/project_ini.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/model/catalogue.h"

namespace solmon {
namespace {

// The stream buffer is copied whole into the string stream. If SOLMON_SOURCE_DIR does not lead to
// the file, nothing is inserted and the result is an empty string.
std::string ShippedDefaults() {
  std::ifstream in(std::string(SOLMON_SOURCE_DIR) + "/data/defaults.ini");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name passed here is what the reader puts before each error message, which the bad-source
// test matches as defaults.ini followed by a line number.
void ReadText(ProjectState& s, const std::string& text) {
  std::istringstream in(text);
  ReadProjectIni(s, in, "defaults.ini");
}

// The first line matching `pattern` replaced by `line` (or removed when empty).
std::string Edited(const std::string& pattern, const std::string& line) {
  std::string text = ShippedDefaults();
  std::smatch m;
  // Multiline mode lets ^ anchor at any line start. The match runs through the line's newline, so
  // the whole line, trailing comment included, is replaced. Patterns are regexes, which is why the
  // cases below escape parentheses and brackets.
  const std::regex re("^" + pattern + "[^\n]*\n", std::regex::multiline);
  // A pattern that no longer matches the shipped file is reported here with the pattern text.
  EXPECT_TRUE(std::regex_search(text, m, re)) << pattern;
  // An empty replacement deletes the newline too, so the next line moves up rather than leaving a
  // blank line.
  return text.replace(m.position(0), m.length(0), line.empty() ? "" : line + "\n");
}

TEST(DefaultsSource, FillsEveryParameterSet) {
  ProjectState s;
  ReadText(s, ShippedDefaults());
  EXPECT_EQ(s.UnitSystem, 0);
  EXPECT_EQ(s.SheetKind, (std::array<std::int16_t, 4>{0, 2, 1, 1}));
  EXPECT_EQ(s.WeatherFileName, "US.WEA");
  EXPECT_EQ(s.LocationIndex, 1);
  EXPECT_EQ(s.Layout.Sheets[2], (SheetPlacement{1, {560, 0, 1118, 330}}));
  // Every row of every set holds something; choices a valid item.
  for (int sheet = 1; sheet <= 3; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      for (int row = sheet == 1 ? 2 : 1; row <= SheetRowCount(sheet, kind); ++row) {
        const CatalogueRow r = CatalogueEntry(sheet, kind, row);
        const double v = s.ParamValue(sheet, kind, row);
        if (IsChoiceCode(r.code)) {
          // ChoiceSelection maps the stored number to an index into ChoiceItems and gives -1 when
          // nothing matches. The range check therefore catches both a missing selection and an
          // index past the list.
          const int i = ChoiceSelection(r.code, v);
          EXPECT_TRUE(i >= 0 && i < static_cast<int>(ChoiceItems(r.code).size()))
              << sheet << " " << kind << " " << row;
        }
      }
  EXPECT_EQ(s.ParamValue(1, 2, 4), 2);  // Fuel: Gas
  EXPECT_EQ(s.ParamValue(2, 1, 8), 1);  // one glass cover (list 117 stores the number itself)
  // Row 28 holds -1008 as its reference to an extra table, the same form the wrong_extra_table
  // case below expects.
  EXPECT_EQ(s.ParamValue(3, 1, 28), -1008);
  // The ICS test conditions exactly as a reader of an older file sets them,
  // so that the shipped file reads back unchanged in either.
  const double ics[] = {130.0 / 9, 130.0 / 9, 243.4, 43305, 16920};
  // Rows 21 to 25 of sheet 1 kind 8 are compared as Real6 encodings, not as doubles, because
  // stored reals keep only Real6 precision.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.ParamReal6(1, 8, 21 + i), DoubleToReal6(ics[i]));
  // Entry 2 of extra table 3 is read back through Real6ToDouble and compared within a tolerance.
  EXPECT_NEAR(Real6ToDouble(s.ExtraTables[3][2]), 32, 1e-9);
}

TEST(DefaultsSource, MonthlyTables) {
  // The monthly_reference case below shows -991 naming table 1, so -992 here names table 2. The
  // appended section supplies that table with owner 1.1.7 and twelve values.
  const std::string text = Edited("7 = 250  ; Daily hot water usage", "7 = -992  ; Daily hot water usage") +
                           "[monthly 2]\nowner = 1.1.7\nvalues = 1 2 3 4 5 6 7 8 9 10 11 12\n";
  ProjectState s;
  ReadText(s, text);
  EXPECT_EQ(s.ParamValue(1, 1, 7), -992);
  // The owner written as 1.1.7 is reported by TableOwner as 1107.
  EXPECT_EQ(s.TableOwner(2), 1107);
  // The twelfth value, 12, is found at index 12.
  EXPECT_EQ(Real6ToDouble((*s.MonthlyTables[2])[12]), 12);
  // No section supplied table 1, so it stays empty.
  EXPECT_FALSE(s.MonthlyTables[1].has_value());
}

// One damaged variant of the defaults. The name labels the test, the pattern is a regex for the
// line to change, and the message must appear somewhere in the error text.
struct BadSource {
  const char* name;
  const char* pattern;  // line to replace
  const char* line;     // replacement ("" removes it)
  const char* message;
};

class BadDefaultsSource : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadDefaultsSource, IsRefusedWithItsLine) {
  const BadSource& b = GetParam();
  ProjectState s;
  // UnitSystem is set to a value unlike the file's 0 and ParamBlock is copied. The checks at the
  // end then prove that a refused read leaves s untouched, so the reader must finish validating
  // before it writes anything.
  s.UnitSystem = 1;
  const auto before = s.ParamBlock;
  try {
    ReadText(s, Edited(b.pattern, b.line));
    // Reached only if ReadText returned without throwing.
    FAIL() << "accepted";
  } catch (const ProjectIniError& e) {
    EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    // Every message must start with the file name, a line number and a colon.
    EXPECT_TRUE(std::regex_search(std::string(e.what()), std::regex("^defaults\\.ini:\\d+: ")))
        << e.what();
  }
  EXPECT_EQ(s.UnitSystem, 1);
  EXPECT_EQ(s.ParamBlock, before);
}

// The final lambda turns each case's name into the test's suffix, so names must be unique and
// usable as gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDefaultsSource,
    ::testing::Values(
        BadSource{"rule", "5 = 80  ; Efficiency of fuel usage", "5 = 150  ; Efficiency of fuel usage",
                  "This parameter must be >= 0.00 and <= 100.00"},
        BadSource{"caption", "3 = 200  ; Building UA \\(0", "3 = 200  ; Collector area",
                  "must begin with \"Building UA (0 if only DHW)\""},
        BadSource{"missing_row", "17 = In  ; Leak location", "", "lacks row 17 \"Leak location\""},
        BadSource{"no_such_row", "17 = In  ; Leak location", "18 = In  ; Leak location",
                  "\"18\" is no row of Pebble Bed Storage System"},
        BadSource{"choice", "4 = Gas  ; Fuel", "4 = Coal  ; Fuel", "\"Coal\" is none of the choices Elec, Gas, Oil, Other"},
        BadSource{"choice_number", "4 = Gas  ; Fuel", "4 = 5  ; Fuel", "\"5\" is none of the choices"},
        BadSource{"monthly_reference", "3 = 200  ; Building UA \\(W", "3 = -991  ; Building UA",
                  "monthly table 1 does not belong to this row"},
        BadSource{"wrong_extra_table", "28 = -1008", "28 = -1006  ; Commercial depreciation schedule",
                  "refers to its table as -1008"},
        BadSource{"single_valued_row", "2 = 0.25", "2 = -991  ; Pebble bed volume / collector area",
                  "cannot hold a table"},
        BadSource{"weather_name", "weather_file", "weather_file = ../US.WEA", "holds a path"},
        BadSource{"unknown_key", "active_sheet", "active = 1", "[project] has no key \"active\""},
        BadSource{"unknown_section", "\\[extra 3\\]", "[extra 4]", "unknown section [extra 4]"},
        BadSource{"missing_set", "\\[sheet 2 kind 5\\]", "[sheet 2 kind 4]",
                  "[sheet 2 kind 4] is given twice"},
        BadSource{"window", "1 = 1 0 0 558 440", "1 = 1 0 0 558", "expected VISIBLE LEFT TOP"},
        // Values no integer or stored real can hold are refused before any conversion.
        BadSource{"huge_choice", "4 = Gas  ; Fuel", "4 = 1e30  ; Fuel", "\"1e30\" is none of the choices"},
        BadSource{"infinite_choice", "4 = Gas  ; Fuel", "4 = 1e999  ; Fuel", "\"1e999\" is none of the choices"},
        BadSource{"infinite_units", "units = 0  ; units marker", "units = 1e999",
                  "units must be a whole number from 0 to 1"},
        BadSource{"huge_window", "1 = 1 0 0 558 440", "1 = 1 0 0 558 1e10",
                  "window values are whole numbers from -32768 to 32767"},
        BadSource{"huge_row_key", "9 = 20  ; Environmental", "1e10 = 20  ; Environmental temperature (C)",
                  "\"1e10\" is no row of Pebble Bed Storage System"},
        BadSource{"huge_value", "9 = 20  ; Environmental", "9 = 1e39  ; Environmental temperature (C)",
                  "\"9\" holds a value too large to be stored"},
        BadSource{"infinite_table_value", "values = 1 1 0.995", "values = 1 1e999 0.995 0.99 0.98 0.96 0.92 0.84 0.6 0",
                  "\"values\" holds a value too large to be stored"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solmon
