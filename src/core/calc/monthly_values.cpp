/*
 * Each month this writes entry `month` of every owned monthly table into its parameter row. It
 * skips a slot whose owner is the held parameter, whose owner decodes to a sheet not of its
 * current kind, or whose row is not in the catalogue or has validation kind 16 to 18.
 * FindDanglingReference checks the other direction before a run: every numeric row still holding a
 * table reference must have a slot that owns it.
 */
#include "core/calc/monthly_values.h"

#include "core/model/catalogue.h"

namespace solmon {

namespace {

int RowCode(int sheet, int kind, int row) { return CatalogueEntry(sheet, kind, row).code; }

bool IsExtraTableRow(int sheet, int kind, int row) {
  const int vk = ValidationKind(RowCode(sheet, kind, row));
  return vk >= 16 && vk <= 18;
}

bool IsCatalogueRow(int sheet, int kind, int row) {
  return SheetKindExists(sheet, kind) && row >= 1 && row <= SheetRowCount(sheet, kind);
}

// Only slots before `table` are searched, so when several slots share one owner the highest one
// survives. Each freed slot gets owner -1 and is skipped from then on.
bool FreeEarlierDuplicates(Calculation& c, int table, int owner) {
  bool found = false;
  for (int e = 1; e < table; ++e) {
    if (c.TableOwners[e] == owner) {
      c.s.FreeMonthlyTable(e);
      c.TableOwners[e] = -1;
      found = true;
    }
  }
  return found;
}

bool IsOwned(const Calculation& c, int ownerCode) {
  for (int t = 1; t <= kMonthlySlots; ++t)
    if (c.TableOwners[t] == ownerCode) return true;
  return false;
}

}  // namespace

void ApplyMonthlyValues(Calculation& c, int month) {
  // With no owned table the month needs no slot scan at all.
  if (!c.AnyOwnedTable) return;
  const ProjectState& s = c.s;
  for (int t = 1; t <= kMonthlySlots; ++t) {
    const int owner = c.TableOwners[t];
    if (owner <= 0) continue;
    if (FreeEarlierDuplicates(c, t, owner)) continue;  // applies from the next month on
    if (owner == c.HeldOwner) continue;
    const ParameterAddress a = DecodeOwnerCode(owner);
    if (a.sheet < 1 || a.sheet > kSheets || a.kind != s.SheetKind[a.sheet]) continue;
    if (!IsCatalogueRow(a.sheet, a.kind, a.row) || IsExtraTableRow(a.sheet, a.kind, a.row)) continue;
    c.Params.Set(a.sheet, a.kind, a.row, (*s.MonthlyTables[t])[month]);
    // The first bad choice value ends this month's pass, and the later slots are left unapplied.
    if (StopForChoiceOutsideList(c, a.sheet, a.kind, a.row, c.Params.Value(a.sheet, a.kind, a.row))) return;
  }
}

std::optional<ParameterAddress> FindDanglingReference(const Calculation& c) {
  return FindCurrentRow(c.s, [&](int sheet, int kind, int row, int code) {
    return c.s.HoldsTableReference(sheet, kind, row) &&  // the run has changed no row yet
           RowNatureOf(sheet, row, code) == RowNature::Numeric && !IsExtraTableRow(sheet, kind, row) &&
           !IsOwned(c, OwnerCode(sheet, kind, row));
  });
}

}  // namespace solmon
