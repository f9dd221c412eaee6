/*
 * Draws the monthly results table for the project's system kind. ColumnsOf picks the column set
 * from SheetKind[1]. For kinds 6 and 8 it also reads the first and last month of a season from
 * parameter rows. DisplayThermal sets each column's decimals once, then draws a bold name row, a
 * unit row, one line per listed month and the year record. The heading functions and
 * ThermalMonthListed rebuild the same set, so they agree with the table on columns and months.
 */
#include "core/report/thermal_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/model/results.h"
#include "core/model/numbers.h"

namespace solmon {

namespace {

// Index 0 is the month label and 1..6 the value columns; kind 6 has the most columns (six), so n +
// 1 never exceeds these seven entries.
constexpr std::array<int, 7> kColumnPositions = {10, 120, 200, 280, 360, 440, 520};
// The empty entry at index 0 lets months 1..12 index the array directly.
constexpr const char* kMonthNames[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// How a column's decimals are chosen.
enum class Decimals { ByMagnitude, Fraction, PoolTemperature, Two };

struct Column {
  std::string name;
  std::string unit;
  Decimals decimals;
};

struct ColumnSet {
  std::vector<Column> columns;  // columns 1..n, showing fields 1..n
  int firstMonth = 1, lastMonth = 12;
};

// UnitSystem 1 selects English energy units and any other value SI; the season rows (4 and 5 for
// kind 6, 19 and 20 for kind 8) are rounded to whole months.
ColumnSet ColumnsOf(const ProjectState& s) {
  const int kind = s.SheetKind[1];
  const std::string energy = s.UnitSystem == 1 ? "[10^6 Btu]" : "[GJ]";
  const auto e = [&](const char* name) { return Column{name, energy, Decimals::ByMagnitude}; };
  const auto f = [](const char* unit) { return Column{"f  ", unit, Decimals::Fraction}; };
  // Takes the set by value and returns it with the months read from sheet 1, kind `kind`, rows
  // firstRow and lastRow.
  const auto season = [&](int firstRow, int lastRow, ColumnSet set) {
    set.firstMonth = static_cast<int>(RoundToInt(s.ParamValue(1, kind, firstRow)));
    set.lastMonth = static_cast<int>(RoundToInt(s.ParamValue(1, kind, lastRow)));
    return set;
  };
  switch (kind) {
    case 4:
    case 5:
      return {{e("Solar"), e("Load"), e("Aux"), f("[  ] ")}};
    case 6:
      return season(
          4, 5,
          {{e("Q Coll"), e("Q Pool"), e("Load"), e("Aux"), f("[  ] "),
            Column{"Pool T", s.UnitSystem == 1 ? "[F]" : "[C]", Decimals::PoolTemperature}}});
    case 7:
      return {{e("Solar"), e("Load"), e("QTank"), e("Aux"), f("[  ] ")}};
    case 8: {
      ColumnSet set{{e("Solar"), e("Load"), e("Loss"), e("Aux"), f("[  ] ")}};
      // Kind 8 shows every column, the fraction included, with two decimals, whatever the
      // magnitude.
      for (Column& c : set.columns) c.decimals = Decimals::Two;
      return season(19, 20, set);
    }
    case 9:
      return {{e("Solar"), e("Dhw"), e("Aux"), f("[  ]  ")}};
    default:
      return {{e("Solar"), e("Heat"), e("Dhw"), e("Aux"), f("[  ]  ")}};
  }
}

// A season that runs over the year end lists January to its last month and
// its first month to December.
bool Listed(const ColumnSet& set, int month) {
  // With first 5 and last 9, May to September are listed; with first 11 and last 3, January to
  // March and November to December; equal months list just that month.
  if (set.firstMonth <= set.lastMonth) return month >= set.firstMonth && month <= set.lastMonth;
  return month >= set.firstMonth || month <= set.lastMonth;
}

// `field` is 1-based. For ByMagnitude it scans only listed months, skipping kNoValue and ignoring
// the year record: a largest absolute value of 45.2 gives 2 decimals, 1234 gives 0, and no values
// at all gives 3.
int DecimalsOf(const ProjectState& s, const ColumnSet& set, int field) {
  switch (set.columns[field - 1].decimals) {
    case Decimals::Fraction:
      return 3;
    case Decimals::PoolTemperature:
      return 1;
    case Decimals::Two:
      return 2;
    case Decimals::ByMagnitude:
      break;
  }
  double largest = 0;
  for (int m = 1; m <= 12; ++m) {
    const double v = s.Results.MonthlyResults[m][field];
    if (Listed(set, m) && v != kNoValue) largest = std::max(largest, std::fabs(v));
  }
  return largest < 10 ? 3 : largest < 100 ? 2 : largest < 1000 ? 1 : 0;
}

std::string Fixed(double v, int decimals) {
  return FormatValue(v, {DecStyle::FixedDecimal, static_cast<std::int16_t>(decimals)});
}

// The label goes left-aligned at x[0] in bold; each field c is right-aligned at x[c], and a
// kNoValue cell is left blank.
void DrawRecord(const ProjectState& s, ReportOutput& out, const std::vector<int>& x,
                const std::vector<int>& decimals, int record, const std::string& label) {
  out.CheckBottom(1);
  out.TextFace(TextFaceStyle::Bold);
  out.DrawLeftAligned(x[0], label);
  out.TextFace(TextFaceStyle::Plain);
  for (std::size_t c = 1; c < x.size(); ++c) {
    const double v = s.Results.MonthlyResults[record][c];
    if (v != kNoValue) out.DrawRightAligned(x[c], Fixed(v, decimals[c]));
  }
}

}  // namespace

std::vector<ThermalHeading> ThermalColumnHeadings(const ProjectState& s) {
  std::vector<ThermalHeading> headings;
  for (const Column& c : ColumnsOf(s).columns) headings.push_back({c.name, c.unit});
  return headings;
}

void DisplayThermal(const ProjectState& s, ReportOutput& out) {
  const ColumnSet set = ColumnsOf(s);
  const std::size_t n = set.columns.size();
  std::vector<int> x(n + 1), decimals(n + 1);
  for (std::size_t c = 0; c <= n; ++c) x[c] = out.ColumnX(kColumnPositions[c]);
  for (std::size_t c = 1; c <= n; ++c) decimals[c] = DecimalsOf(s, set, static_cast<int>(c));

  out.TextFace(TextFaceStyle::Bold);
  out.CheckBottom(1);
  out.DrawRightAligned(x[0], "");
  for (std::size_t c = 1; c <= n; ++c) out.DrawRightAligned(x[c], set.columns[c - 1].name);
  out.TextFace(TextFaceStyle::Plain);
  out.CheckBottom(1);
  out.DrawRightAligned(x[0], "");
  for (std::size_t c = 1; c <= n; ++c) {
    // The unit is measured with its '^' removed, so "[10^6 Btu]" is right-aligned by the width of
    // "[106 Btu]" while DrawUnitString receives the caret form.
    std::string unit = set.columns[c - 1].unit, bare = unit;
    std::erase(bare, '^');
    out.DrawUnitString(x[c] - out.StringWidth(bare), out.Y, unit);
  }
  out.Y += 3;

  for (int m = 1; m <= 12; ++m)
    if (Listed(set, m)) DrawRecord(s, out, x, decimals, m, kMonthNames[m]);
  // The year record is drawn even when a season limits the months listed.
  DrawRecord(s, out, x, decimals, kYearRecord, "Year");

  // Kind 8 adds the ICS optical efficiency and loss coefficient, with two decimals, after two
  // CheckBottom calls at the left column.
  if (s.SheetKind[1] == 8) {
    const int left = out.ColumnX(0);
    out.CheckBottom(1);
    out.CheckBottom(1);
    out.DrawLeftAligned(left, "Optical Efficiency = " + Fixed(s.Results.ICSOpticalEfficiency, 2));
    out.CheckBottom(1);
    out.DrawLeftAligned(left,
                        "Energy Loss Coefficient = " + Fixed(s.Results.ICSLossCoefficient, 2));
  }
}

// "f  " becomes "f", "[  ] " an empty unit, and "[GJ]" becomes "GJ".
std::vector<ThermalHeading> ThermalHeadings(const ProjectState& s) {
  const auto bare = [](std::string text) {
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    return TrimSpaces(text);
  };
  std::vector<ThermalHeading> headings = ThermalColumnHeadings(s);
  for (ThermalHeading& h : headings) h = {bare(h.name), bare(h.unit)};
  return headings;
}

// Rebuilds the column set on each call, so the months follow the parameters as they stand.
bool ThermalMonthListed(const ProjectState& s, int month) { return Listed(ColumnsOf(s), month); }

}  // namespace solmon
