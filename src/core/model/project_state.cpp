/*
 * Implements the out-of-line parts of ProjectState: writing parameters into the packed six-byte
 * block, managing the monthly table slots by owner code, and resolving stored values that refer to
 * tables. Entry 0 of a monthly slot holds its owner code. Freeing a slot writes -1 there, so
 * AllocateMonthlyTable can reuse the slot's storage.
 */
#include "core/model/project_state.h"

#include <cmath>
#include <stdexcept>

#include "core/model/catalogue.h"
#include "core/model/numbers.h"

namespace solmon {

// The hooks Windows() returns while none are set, so callers need not test for null.
WindowHooks ProjectState::noWindows_;

void ProjectState::ThrowNoParameter(int sheet, int kind, int row) {
  throw std::out_of_range("no parameter at sheet " + std::to_string(sheet) + ", kind " +
                          std::to_string(kind) + ", row " + std::to_string(row));
}

void ProjectState::SetParamValue(int sheet, int kind, int row, double value) {
  // Offset throws before anything is written when the address is outside the block.
  const std::size_t at = Offset(sheet, kind, row);
  Real6ToBytes(DoubleToReal6(value), ParamBlock.data() + at);
}

double ProjectState::CurrentParamValue(int sheet, int row) const {
  return ParamValue(sheet, SheetKind.at(sheet), row);
}

int ProjectState::TableOwner(int table) const {
  const auto& slot = MonthlyTables.at(table);
  // Entry 0 is rounded: an empty slot reads 0 and a freed slot reads -1.
  return slot ? static_cast<int>(RoundToInt(Real6ToDouble((*slot)[0]))) : 0;
}

int ProjectState::AllocateMonthlyTable() {
  int n = 1;
  for (; n <= kMonthlySlots; ++n)
    if (!MonthlyTables[n] || TableOwner(n) <= 0) break;
  if (n > kMonthlySlots) n = kMonthlySlots;  // all owned: the last slot is handed out again
  // A reused slot keeps its old twelve values; only an empty slot gets a new value-initialized
  // table.
  if (!MonthlyTables[n]) MonthlyTables[n] = ValueTable{};
  return n;
}

void ProjectState::FreeMonthlyTable(int table) {
  // An empty slot stays empty; a filled slot keeps its storage and is only marked -1.
  if (auto& slot = MonthlyTables.at(table)) (*slot)[0] = DoubleToReal6(-1);
}

void ProjectState::ReleaseOtherOwners(int table, int ownerCode) {
  for (int n = 1; n <= kMonthlySlots; ++n)
    if (n != table && MonthlyTables[n] && TableOwner(n) == ownerCode) FreeMonthlyTable(n);
}

void ProjectState::ReleaseAllMonthlyTables() {
  for (auto& slot : MonthlyTables) slot.reset();
}

TableRef ProjectState::ResolveReference(int code, double value) {
  if (!IsTableReference(value)) return {};
  const int kind = ValidationKind(code);
  // Validation kinds 16..18 name extra tables 1..3, whatever the magnitude of the stored value.
  if (kind >= 16 && kind <= 18) return {TableFamily::Extra, kind - 15};
  if (code < 0) return {};  // a single-valued row holds no table
  // A value of -993 gives slot 3; -990 gives 0 and -1010 gives 20, and both of those are rejected.
  const long n = -990 - RoundToInt(value);
  if (n < 1 || n > kMonthlySlots) return {};
  return {TableFamily::Monthly, static_cast<int>(n)};
}

void ProjectState::InvalidateResults() {
  ResultsValid = false;
  // Report windows are hidden so they don't show figures from before the change.
  Windows()->HideReportWindows();
}

ParameterAddress DecodeOwnerCode(int code) {
  // This is the inverse of OwnerCode: 2307 decodes to sheet 2, kind 3, row 7.
  return {code / 1000, (code % 1000) / 100, code % 100};
}

}  // namespace solmon
