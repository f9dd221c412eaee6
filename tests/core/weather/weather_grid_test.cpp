/*
 * Tests the monthly weather grid that shows the current location as rows 1 to 12, one per month,
 * and columns 1 to 6, where column 6 holds the derived degree-days and cannot be edited. Edits
 * come through SetGridCell, SetBaseTemperature and PasteIntoGrid, each of which stores into the
 * location record and recomputes degree-days so the derived column follows at once. GridCellText
 * and GridCopyText render the values with rounding set per column and show -999 as blank, and
 * GridValue reads a cell back as a number.
 */
#include "core/weather/weather_grid.h"

#include <gtest/gtest.h>

#include "support/weather_fixtures.h"
#include "core/model/units.h"
#include "core/model/current_location.h"
#include "core/weather/weather_file.h"

namespace solmon {
namespace {

using testing::MakeRecord;

// A location with different values in every month, so that misplaced
// values show.
ProjectState Project(int units = kEnglish) {
  // Sheet kind 2 in the given units; January holds 900, 25, 0.001, 41 and 0.2, and each later
  // month adds 100, 5, 0.001 and 1 to the first four.
  ProjectState s;
  s.SheetKind[1] = 2;
  s.UnitSystem = static_cast<std::uint8_t>(units);
  LocationRecord r = MakeRecord("DENVER CO", 39.75);
  for (int m = 1; m <= 12; ++m) {
    r.HBar[m] = DoubleToReal6(800 + 100 * m);
    r.TAmb[m] = DoubleToReal6(20 + 5 * m);
    r.HumRatio[m] = DoubleToReal6(0.001 * m);
    r.TMains[m] = DoubleToReal6(40 + m);
    r.Reflect[m] = DoubleToReal6(0.2);
  }
  SetCurrentLocation(s, r);
  return s;
}

// Shorthand for the stored value at row r, column c, which is -999 when blank.
double Cell(const ProjectState& s, int r, int c) { return GridValue(s, r, c); }

TEST(WeatherGrid, HeadingsAndCellTexts) {
  // GridHeading takes the column, the heading line and the unit system: column 1 is in kJ/m^2 or
  // Btu/ft^2, column 2 is a temperature, and column 6 is degree-days.
  EXPECT_EQ(GridHeading(1, 2, kSI), "[kJ/m^2]");
  EXPECT_EQ(GridHeading(1, 2, kEnglish), "[Btu/ft^2]");
  EXPECT_EQ(GridHeading(2, 2, kSI), "[\u00B0C]");
  EXPECT_EQ(GridHeading(6, 1, kEnglish), "\u00B0F-days");
  EXPECT_EQ(GridHeading(6, 2, kEnglish), "");
  EXPECT_EQ(GridHeading(5, 2, kSI), "");
  const ProjectState s = Project();
  // Rounding differs by column: 900 with no decimals, 25.0 to one place, the humidity ratio 0.003
  // to four places and 0.2 to two.
  EXPECT_EQ(GridCellText(s, 1, 1), "900");
  EXPECT_EQ(GridCellText(s, 1, 2), "25.0");
  EXPECT_EQ(GridCellText(s, 3, 3), "0.0030");
  EXPECT_EQ(GridCellText(s, 1, 5), "0.20");
  EXPECT_FALSE(GridColumnEditable(6));
}

TEST(WeatherGrid, TypedTemperatureRecomputesItsDegreeDaysAtOnce) {
  ProjectState s = Project();
  ProjectState expected = s;
  // The expectation applies the same change by hand: 70 into January's temperature, then
  // degree-days for month 1 against base 65.
  StoreReal6(expected.Location.Record.TAmb[1], 70);
  ComputeDegreeDays(expected.Location, 1, 65, expected.UnitSystem);
  // Surrounding spaces are ignored, and storing the temperature recomputes January's degree-days
  // without any further call.
  EXPECT_EQ(SetGridCell(s, 1, 2, " 70 "), CellEdit::Changed);
  EXPECT_EQ(Cell(s, 1, 2), 70);
  EXPECT_EQ(Cell(s, 1, 6), Real6ToDouble(expected.Location.DegDays[1]));
  EXPECT_NE(Cell(s, 1, 6), Cell(Project(), 1, 6));
  EXPECT_TRUE(s.Modified);
}

TEST(WeatherGrid, ClearedCellHoldsMinus999AndShowsBlank) {
  ProjectState s = Project();
  // A cell holding only whitespace counts as blank.
  EXPECT_EQ(SetGridCell(s, 4, 1, "  "), CellEdit::Changed);
  EXPECT_EQ(Cell(s, 4, 1), -999);
  EXPECT_EQ(GridCellText(s, 4, 1), "");
  // A month without a temperature has no degree-days either.
  EXPECT_EQ(SetGridCell(s, 4, 2, ""), CellEdit::Changed);
  EXPECT_EQ(Cell(s, 4, 6), -999);
  EXPECT_EQ(GridCellText(s, 4, 6), "");
}

TEST(WeatherGrid, EditsThatStoreNothing) {
  ProjectState s = Project();
  StoreReal6(s.Location.Record.HumRatio[2], 0.00234567);
  const ProjectState before = s;
  // Malformed text and a number out of range are ignored; column 6 and row 0 cannot be edited.
  EXPECT_EQ(SetGridCell(s, 2, 3, "1.2.3"), CellEdit::Ignored);
  EXPECT_EQ(SetGridCell(s, 2, 3, "1e999"), CellEdit::Ignored);
  EXPECT_EQ(SetGridCell(s, 2, 6, "100"), CellEdit::NotEditable);
  EXPECT_EQ(SetGridCell(s, 0, 2, "100"), CellEdit::NotEditable);
  // Leaving a cell as shown keeps the value behind its rounded text.
  EXPECT_EQ(SetGridCell(s, 2, 3, "0.0023"), CellEdit::Unchanged);
  EXPECT_EQ(s.Location, before.Location);
  // None of these edits marks the project as modified.
  EXPECT_FALSE(s.Modified);
}

TEST(WeatherGrid, BaseTemperatureMovesEveryMonth) {
  ProjectState s = Project();
  const double january = Cell(s, 1, 6);
  // Text that is not a number is refused, and the degree-days stay as they were.
  EXPECT_FALSE(SetBaseTemperature(s, "sixty"));
  EXPECT_EQ(Cell(s, 1, 6), january);
  EXPECT_TRUE(SetBaseTemperature(s, "55"));
  EXPECT_EQ(Real6ToDouble(s.Location.Record.DegDayBase), 55);
  // January's 25 °F lies below both bases, and the lower base of 55 must give fewer degree-days
  // than 65.
  EXPECT_LT(Cell(s, 1, 6), january);
}

TEST(WeatherGrid, CopyGivesTabsAndCrLfAndStopsAtTheLastColumn) {
  const ProjectState s = Project();
  // The block is given as first row, first column, last row, last column, here rows 1 to 3 of
  // columns 1 and 2; tabs go between cells and CR LF between rows, with none after the last row.
  EXPECT_EQ(GridCopyText(s, {1, 1, 3, 2}), "900\t25.0\r\n1000\t30.0\r\n1100\t35.0");
  // Columns 5 to 9 are clipped to 5 and 6, the last column.
  const std::string wide = GridCopyText(s, {12, 5, 12, 9});
  EXPECT_EQ(wide, "0.20\t" + GridCellText(s, 12, 6));
}

struct PasteCase {
  const char* name;
  std::string text;
  int row, column;
  // Expected: cells (row, column, value) and cells that must keep their value.
  std::vector<std::tuple<int, int, double>> stored;
  std::vector<std::pair<int, int>> untouched;
};

class GridPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(GridPaste, StoresTheTokensWhereTheyBelong) {
  const PasteCase& p = GetParam();
  ProjectState s = Project();
  const ProjectState before = s;
  // Every case expects success and a modified project.
  const PasteResult r = PasteIntoGrid(s, p.text, p.row, p.column);
  EXPECT_TRUE(r.ok) << r.message;
  for (const auto& [row, col, v] : p.stored) EXPECT_EQ(Cell(s, row, col), v) << row << "," << col;
  for (const auto& [row, col] : p.untouched)
    EXPECT_EQ(Cell(s, row, col), Cell(before, row, col)) << row << "," << col;
  EXPECT_TRUE(s.Modified);
}

// n lines holding 1 to n, each followed by end.
std::string Lines(int n, const std::string& end) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + end;
  return t;
}

// A lone LF and CR LF split lines alike, a missing final line end still stores the last line, and
// every line starts again at the paste column. The token for read-only column 6 is skipped, and
// tokens past column 6 and lines past row 12 are dropped. A paste at row 0, column 0 starts at the
// first cell, and an empty token clears its cell to -999.
INSTANTIATE_TEST_SUITE_P(
    Tokens, GridPaste,
    ::testing::Values(
        PasteCase{"LfAlone", "1\t2\n3\t4\n", 1, 1, {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}},
                  {{3, 1}, {1, 3}}},
        PasteCase{"CrLf", "1\t2\r\n3\t4\r\n", 1, 1, {{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 4}},
                  {{3, 1}, {1, 3}}},
        PasteCase{"NoLineEnd", "7\t8", 5, 3, {{5, 3, 7}, {5, 4, 8}}, {{5, 2}, {5, 5}, {6, 3}}},
        // Columns 1..5 stored, the sixth value skipped, the seventh dropped.
        PasteCase{"ThreeBySeven",
                  "1\t2\t3\t4\t5\t6\t7\r\n11\t12\t13\t14\t15\t16\t17\r\n21\t22\t23\t24\t25\t26\t27\r\n",
                  1,
                  1,
                  {{1, 1, 1}, {1, 5, 5}, {2, 1, 11}, {2, 5, 15}, {3, 1, 21}, {3, 4, 24}},
                  {{4, 1}}},
        PasteCase{"FourteenLines", Lines(14, "\r\n"), 1, 1, {{1, 1, 1}, {12, 1, 12}}, {{1, 2}}},
        PasteCase{"FromTheHeadings", "5\n6", 0, 0, {{1, 1, 5}, {2, 1, 6}}, {}},
        PasteCase{"StartColumnOnEveryLine", "1\t2\n3\t4", 7, 4,
                  {{7, 4, 1}, {7, 5, 2}, {8, 4, 3}, {8, 5, 4}}, {{8, 1}, {8, 3}}},
        PasteCase{"EmptyTokenClears", "1\t\t3\n", 2, 1, {{2, 1, 1}, {2, 2, -999}, {2, 3, 3}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeatherGrid, PasteStopsAtTheFirstBadTokenKeepingWhatCameBefore) {
  ProjectState s = Project();
  const ProjectState before = s;
  // The x is the second token of the second line, which lands in grid column 3 because the paste
  // starts at column 2.
  const PasteResult r = PasteIntoGrid(s, "40\t0.005\r\n41\tx\t9\r\n42\r\n", 1, 2);
  EXPECT_FALSE(r.ok);
  // Row and column in the message are grid positions, not positions within the pasted text.
  EXPECT_EQ(r.message, "Unexpected character in row 2 column 3");
  EXPECT_EQ(Cell(s, 1, 2), 40);
  EXPECT_EQ(Cell(s, 2, 2), 41);
  // Nothing after the bad token is stored, neither the 9 on that line nor the whole third line.
  EXPECT_EQ(Cell(s, 2, 3), Cell(before, 2, 3));
  EXPECT_EQ(Cell(s, 3, 2), Cell(before, 3, 2));
  // The degree-days follow the temperatures pasted before the stop.
  EXPECT_NE(Cell(s, 1, 6), Cell(before, 1, 6));
  EXPECT_TRUE(s.Modified);
}

TEST(WeatherGrid, CopiedBlockPastesBackUnchanged) {
  ProjectState s = Project();
  SetGridCell(s, 2, 3, "");
  s.Modified = false;
  const ProjectState before = s;
  // The full copy includes the read-only degree-day column and a blank cell; pasting it back skips
  // column 6, keeps the blank as -999 and reproduces identical text.
  const PasteResult r = PasteIntoGrid(s, GridCopyText(s, {1, 1, 12, 6}), 1, 1);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(Cell(s, 2, 3), -999);
  EXPECT_EQ(GridCopyText(s, {1, 1, 12, 6}), GridCopyText(before, {1, 1, 12, 6}));
}

}  // namespace
}  // namespace solmon
