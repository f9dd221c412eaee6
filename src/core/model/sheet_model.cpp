/*
 * Builds one input sheet from the catalogue rows of its current kind and the project's stored
 * values, and changes the project through it. The constructor fills one SheetRow per catalogue
 * row, resolves table references, then converts the set if its units marker differs from the
 * project's unit system. GetValue checks and stores typed texts, and ChoiceChanged stores
 * selections and enables or disables the dependent rows. Every change goes to the shared
 * ProjectState; the rows only mirror it for display. PrepareCurrentSheets builds only the sheets
 * whose construction would alter the project, then stores their choices.
 */
#include "core/model/sheet_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/model/set_units.h"
#include "core/model/validation.h"

namespace solmon {

// For a choice row, Selection indexes ChoiceItems(Code); an out-of-range selection, including -1,
// yields an empty text.
std::string SheetRow::ValueText() const {
  if (Kind != RowKind::Choice) return Text;
  const auto& items = ChoiceItems(Code);
  return Selection >= 0 && Selection < static_cast<int>(items.size()) ? items[Selection]
                                                                        : std::string();
}

bool SheetRow::IsSurfaceAzimuth() const {
  // Window, wall, collector and tracking-axis azimuth.
  static constexpr std::array kAzimuths{35, 42, 105, 121};
  return Kind == RowKind::Numeric &&
         std::find(kAzimuths.begin(), kAzimuths.end(), ParamNo) != kAzimuths.end();
}

bool SheetModel::ZeroFacesNorth(int row) const {
  // Latitude 0 counts as the north, as the sun's azimuth does there.
  return Row(row).IsSurfaceAzimuth() && Real6ToDouble(s_.Location.Record.Latitude) < 0;
}

// Throws before touching the project when the catalogue has no such kind. Rows are built before
// any conversion because ConvertUnits rewrites the texts of rows already in info_.
SheetModel::SheetModel(ProjectState& s, int window) : s_(s), w_(window) {
  kind_ = s.SheetKind.at(window);
  if (!SheetKindExists(w_, kind_))
    throw std::out_of_range("no input sheet for sheet " + std::to_string(w_) + ", kind " +
                            std::to_string(kind_));
  title_ = SheetTitle(w_, kind_);
  const int n = SheetRowCount(w_, kind_);
  s.RowCount[w_][kind_] = static_cast<std::int16_t>(n);
  // Slot 0 stays unused so that a row number indexes info_ directly.
  info_.resize(n + 1);
  for (int i = 1; i <= n; ++i) BuildRow(i);
  const double marker = s.ParamValue(w_, kind_, 0);
  units_ = marker != 0 ? kEnglish : kSI;
  if (marker != s.UnitSystem) ConvertUnits(units_, s.UnitSystem);
}

void SheetModel::BuildRow(int i) {
  const CatalogueRow e = CatalogueEntry(w_, kind_, i);
  SheetRow& r = info_[i];
  r.ItemNo = i;
  r.Caption = e.caption;
  r.Code = e.code;
  r.ParamNo = e.param;
  // Help topics are numbered 1000 above the parameter number.
  r.HelpNo = e.param + 1000;
  r.UnitNo = e.unit;
  r.UnitText = UnitEntry(e.unit);
  r.UnitMult = r.UnitText.factor;
  r.UnitAdd = r.UnitText.offset;
  r.FWidth = e.digits;
  r.form = {DecStyle::FixedDecimal, static_cast<std::int16_t>(e.digits)};
  r.Parametric = ParametricDefaults(e.code);
  const double v = StoredValue(i);
  switch (RowNatureOf(w_, i, e.code)) {
    case RowNature::Location:
      r.Kind = RowKind::Location;
      r.Text = s_.LocationName;
      break;
    case RowNature::Choice: {
      r.Kind = RowKind::Choice;
      const int sel = ChoiceSelection(e.code, v);
      r.Selection = sel >= 0 && sel < static_cast<int>(ChoiceItems(e.code).size()) ? sel : -1;
      break;
    }
    case RowNature::Numeric:
      r.Kind = RowKind::Numeric;
      r.CanBeMonthly = CodeCanBeMonthly(e.code);
      if (!IsTableReference(v))
        r.Text = FormatValue(v, r.form);
      else
        ResolveTableValue(r, v);
      break;
  }
}

// Angle and schedule rows (kinds 16..18) always refer to their fixed extra table, so the stored
// reference is normalised, e.g. kind 17 becomes -1007. Otherwise the slot is -990 minus the
// rounded value: -993 names slot 3. The owner code goes into entry 0 of the table. A reference to
// a missing table leaves IsMonthly set but no EXNo, so the field shows empty.
void SheetModel::ResolveTableValue(SheetRow& r, double v) {
  r.IsMonthly = true;
  const int tt = r.TestType();
  if (tt >= 16 && tt <= 18) {
    r.Text = tt == 18 ? kScheduleText : kAngleTableText;
    r.EXNo = tt;
    s_.SetParamValue(w_, kind_, r.ItemNo, -990.0 - tt);
    return;
  }
  const double n = -990.0 - std::nearbyint(v);
  if (r.CanBeMonthly && n >= 1 && n <= kMonthlySlots && s_.MonthlyTables[static_cast<int>(n)]) {
    r.EXNo = static_cast<int>(n);
    r.Text = kMonthlyText;
    (*s_.MonthlyTables[r.EXNo])[0] = DoubleToReal6(OwnerCodeOf(r.ItemNo));
  } else {
    r.EXNo = 0;
    r.Text.clear();
  }
}

void SheetModel::Changed() {
  s_.InvalidateResults();
  s_.MarkModified();
}

// Choice rows never commit here. Location rows and table-backed rows clear any old error and
// return NotCommitted. The remaining checks run in order: empty text, unparsable text, ErrorCheck
// on the range, and then whether the value fits a six-byte real.
CommitOutcome SheetModel::GetValue(int row, std::uint32_t tick) {
  SheetRow& r = Row(row);
  if (r.Kind == RowKind::Choice) return CommitOutcome::NotCommitted;
  // The guard stops the same message coming back while the focus moves; a
  // text the user has changed since is a new entry and is checked at once.
  if (r.HasError && r.Text == r.RejectedText && WithinRepeatGuard(tick, r.LastErrorTime))
    return CommitOutcome::Swallowed;
  r.HasError = false;
  s_.ErrorMessage.clear();
  if (r.Kind == RowKind::Location || r.EXNo > 0) return CommitOutcome::NotCommitted;

  double value = 0;
  if (r.Text.empty()) {
    s_.ErrorMessage = kEmptyFieldMessage;
  } else if (const ParsedNumber p = ParseNumber(r.Text); !p.ok()) {
    s_.ErrorMessage = kIllegalCharactersMessage;
  } else {
    value = p.value;
    ErrorCheck(s_, r.Code, r.form, value);
  }
  Real6 stored;
  if (s_.ErrorMessage.empty()) {
    try {
      stored = DoubleToReal6(value);
    } catch (const Real6Overflow&) {
      s_.ErrorMessage = kTooLargeMessage;
    }
  }
  if (!s_.ErrorMessage.empty()) {
    r.HasError = true;
    r.RejectedText = r.Text;
    return CommitOutcome::Rejected;
  }
  // A field that stood for a missing table holds a plain number from now on.
  const bool wasReference = r.IsMonthly;
  r.IsMonthly = false;
  // The comparison is made on the six-byte form, so a typed value that rounds to the stored real
  // counts as Unchanged. A former reference is always stored, to replace the reference value.
  if (!wasReference && stored == s_.ParamReal6(w_, kind_, row)) return CommitOutcome::Unchanged;
  s_.SetParamValue(w_, kind_, row, Real6ToDouble(stored));
  Changed();
  return CommitOutcome::Stored;
}

// Table-backed fields and non-numeric rows keep their text; a reference to a missing table shows
// empty again.
void SheetModel::DiscardTyped(int row) {
  SheetRow& r = Row(row);
  if (r.Kind != RowKind::Numeric || r.EXNo > 0) return;
  const double v = StoredValue(row);
  r.Text = IsTableReference(v) ? std::string() : FormatValue(v, r.form);
  r.HasError = false;
  r.RejectedText.clear();
}

// Invalidation compares against the last selection seen, not the stored value. Storing only marks
// the project modified, so rewriting an unchanged choice's stored value does not invalidate
// results. An out-of-range selection still switches rows but stores nothing.
bool SheetModel::ChoiceChanged(int row, int selection) {
  SheetRow& r = Row(row);
  if (r.Kind != RowKind::Choice) return false;
  const bool invalidate = selection != r.LastItemIndex;
  if (invalidate) s_.InvalidateResults();
  r.Selection = selection;
  ApplyChoiceSwitches(r);
  if (selection >= 0 && selection < static_cast<int>(ChoiceItems(r.Code).size())) {
    const double value = ChoiceStoredValue(r.Code, selection);
    if (value != StoredValue(row)) {
      s_.SetParamValue(w_, kind_, row, value);
      s_.MarkModified();
    }
  }
  r.LastItemIndex = selection;
  return invalidate;
}

void SheetModel::ApplyAllChoices() {
  for (int i = 1; i <= NInfo(); ++i)
    if (info_[i].Kind == RowKind::Choice) ChoiceChanged(i, info_[i].Selection);
}

// Switch offsets are relative to the choice row; targets outside 1..NInfo are ignored.
void SheetModel::ApplyChoiceSwitches(const SheetRow& r) {
  for (const RowSwitch& sw : ChoiceEnabling(r.Code, r.Selection)) {
    const int t = r.ItemNo + sw.offset;
    if (t < 1 || t > NInfo()) continue;
    (sw.target == SwitchTarget::Edit ? info_[t].EditEnabled : info_[t].ChoiceEnabled) = sw.enable;
  }
}

void SheetModel::ConvertUnits(int oldUnits, int newUnits) {
  if (oldUnits == newUnits) return;
  units_ = newUnits;
  // The stored values convert, not the texts shown: a text rounded to the
  // row's digits would move the project's numbers at every switch. A typed
  // text not taken yet is dropped.
  for (int i : ConvertSetUnits(s_, w_, kind_, oldUnits, newUnits)) {
    SheetRow& r = info_[i];
    r.Text = FormatValue(StoredValue(i), r.form);
    r.HasError = false;
  }
}

void SheetModel::RefreshLocation() {
  for (int i = 1; i <= NInfo(); ++i)
    if (info_[i].Kind == RowKind::Location) info_[i].Text = s_.LocationName;
}

ValueTable* SheetModel::TableOf(const SheetRow& r) {
  // The const overload does the lookup; const_cast is sound because s_ is a non-const reference.
  return const_cast<ValueTable*>(std::as_const(*this).TableOf(r));
}

const ValueTable* SheetModel::TableOf(const SheetRow& r) const {
  const int tt = r.TestType();
  // Extra tables are indexed by kind minus 15: 16, 17 and 18 map to 1, 2 and 3.
  if (tt >= 16 && tt <= 18) return &s_.ExtraTables[tt - 15];
  if (r.EXNo >= 1 && r.EXNo <= kMonthlySlots && s_.MonthlyTables[r.EXNo])
    return &*s_.MonthlyTables[r.EXNo];
  return nullptr;
}

std::vector<double> SheetModel::TableEntries(int row) const {
  const SheetRow& r = Row(row);
  std::vector<double> out;
  if (r.Kind != RowKind::Numeric || !r.IsMonthly) return out;
  if (const ValueTable* t = TableOf(r)) {
    // The extra tables hold ten entries, the monthly tables twelve.
    const int entries = r.TestType() >= 16 && r.TestType() <= 18 ? 10 : 12;
    for (int k = 1; k <= entries; ++k) out.push_back(Real6ToDouble((*t)[k]));
  }
  return out;
}

namespace {

// The choice rows of every set, found once.
const std::vector<int>& ChoiceRows(int sheet, int kind) {
  // The function-local static builds the lists for every sheet and kind on first use; later calls
  // only index into them.
  static const auto rows = [] {
    std::array<std::array<std::vector<int>, kKindsPerSheet + 1>, kSheets + 1> all;
    for (int w = 1; w <= kSheets; ++w)
      for (int k = 1; k <= SheetKindCount(w); ++k)
        for (int row = 1; row <= SheetRowCount(w, k); ++row)
          if (RowNatureOf(w, row, CatalogueEntry(w, k, row).code) == RowNature::Choice)
            all[w][k].push_back(row);
    return all;
  }();
  return rows[sheet][kind];
}

// Building a sheet changes the project only where its set is in the other
// unit system, a row refers to a table, or a choice row holds no whole
// number; a run does not build the sheets that would change nothing.
bool SheetChangesTheProject(const ProjectState& s, int w) {
  const int kind = s.SheetKind[w];
  // The raw marker is compared with UnitSystem, as the constructor does, so any mismatch means
  // construction would convert.
  if (s.ParamValue(w, kind, 0) != s.UnitSystem) return true;
  const int rows = SheetRowCount(w, kind);
  for (int row = 1; row <= rows; ++row)
    if (s.HoldsTableReference(w, kind, row)) return true;
  for (int row : ChoiceRows(w, kind)) {
    const double v = s.ParamValue(w, kind, row);
    // A fractional stored choice value is rewritten when ApplyAllChoices stores the selection's
    // value.
    if (v != std::nearbyint(v)) return true;
  }
  return false;
}

}  // namespace

// Sheets whose current kind has no catalogue table are skipped, since the constructor would throw
// for them. ApplyAllChoices follows construction so that each choice is stored as its item's
// value.
void PrepareCurrentSheets(ProjectState& s) {
  for (int w = 1; w <= kSheets; ++w)
    if (SheetKindExists(w, s.SheetKind[w]) && SheetChangesTheProject(s, w))
      SheetModel(s, w).ApplyAllChoices();
}

}  // namespace solmon
