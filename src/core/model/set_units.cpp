#include "core/model/set_units.h"

#include <array>
#include <cmath>

#include "core/model/catalogue.h"
#include "core/model/units.h"

namespace solmon {

namespace {

double Convert(double v, int from, const Unit& unit) {
  return from == kSI ? ToEnglish(v, unit.factor, unit.offset) : ToSI(v, unit.factor, unit.offset);
}

// Rows of validation kind 16 and 17 stand for the angle tables, which have no units.
bool ConvertibleRow(int sheet, int row, int code) {
  return RowNatureOf(sheet, row, code) == RowNature::Numeric && code != 16 && code != 17;
}

// The slot of the monthly table a row's stored reference names, when the
// project holds it; 0 otherwise.
int MonthlySlotOf(const ProjectState& s, int code, double v) {
  if (!CodeCanBeMonthly(code)) return 0;
  const int tt = ValidationKind(code);
  if (tt >= 16 && tt <= 18) return 0;  // the extra tables: dimensionless
  const double n = -990.0 - std::nearbyint(v);
  if (!(n >= 1 && n <= kMonthlySlots) || !s.MonthlyTables[static_cast<int>(n)]) return 0;
  return static_cast<int>(n);
}

// Entries 1..12 of a table, each alone: an entry that cannot be held keeps its value.
void ConvertTable(ValueTable& table, int from, const Unit& unit) {
  for (int m = 1; m <= 12; ++m) {
    try {
      table[m] = DoubleToReal6(Convert(Real6ToDouble(table[m]), from, unit));
    } catch (const Real6Overflow&) {
    }
  }
}

}  // namespace

int SetUnits(const ProjectState& s, int sheet, int kind) {
  return s.ParamValue(sheet, kind, 0) != 0 ? kEnglish : kSI;
}

std::vector<int> ConvertSetUnits(ProjectState& s, int sheet, int kind, int from, int to) {
  std::vector<int> changed;
  if (from == to) return changed;
  s.SetParamValue(sheet, kind, 0, to);
  // A table two rows name (a damaged file) converts once.
  std::array<bool, kMonthlySlots + 1> tableDone{};
  for (int row = 1; row <= SheetRowCount(sheet, kind); ++row) {
    const CatalogueRow e = CatalogueEntry(sheet, kind, row);
    if (!ConvertibleRow(sheet, row, e.code)) continue;
    const Unit unit = UnitEntry(e.unit);
    const double v = s.ParamValue(sheet, kind, row);
    if (IsTableReference(v)) {
      if (const int slot = MonthlySlotOf(s, e.code, v); slot > 0 && !tableDone[slot]) {
        ConvertTable(*s.MonthlyTables[slot], from, unit);
        tableDone[slot] = true;
      }
      continue;
    }
    try {
      s.SetParamValue(sheet, kind, row, Convert(v, from, unit));
      changed.push_back(row);
    } catch (const Real6Overflow&) {
    }
  }
  return changed;
}

}  // namespace solmon
