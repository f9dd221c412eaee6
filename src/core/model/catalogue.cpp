/*
 * Parses the built-in parameter tables, where each (sheet, kind) table is a list of "|"-separated
 * texts: row 0 is a header holding the title and the row count, and every later row describes one
 * parameter. Parsed() turns all rows into CatalogueRow values once, on first use. SheetRowCount,
 * CatalogueEntry and CatalogueRows all read from that cache, and ChoiceRowsOf keeps its own cache
 * of the rows whose code is a choice. The choice functions map a code's list number, with its sign
 * dropped, to item texts, stored values and the rows a selection switches on or off.
 */
#include "core/model/catalogue.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/model/catalogue_tables.h"

namespace solmon {

namespace {

// The largest SheetKindCount, fixing the size of the kind dimension of both caches.
constexpr int kKindsOfASheet = 9;

const CatalogueTable& Table(int sheet, int kind) {
  for (const auto& t : CatalogueTables())
    if (t.sheet == sheet && t.kind == kind) return t;
  throw std::out_of_range("no parameter table for sheet " + std::to_string(sheet) + ", kind " +
                          std::to_string(kind));
}

// Cuts the text at the first "|"; the rest stays in `text`.
std::string_view CutField(std::string_view& text) {
  // With no "|" the whole rest is the field and the text becomes empty, so "a|b" gives "a" and
  // leaves "b".
  const auto bar = text.find('|');
  std::string_view field = text.substr(0, bar);
  text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
  return field;
}

// An optional sign followed by decimal digits only. An empty field gives 0, and "1.5" throws
// std::invalid_argument.
int ToInt(std::string_view field) {
  int sign = 1;
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) sign = field[i++] == '-' ? -1 : 1;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') throw std::invalid_argument("bad catalogue number");
    value = value * 10 + (field[i] - '0');
  }
  return sign * value;
}

const std::vector<std::string> kYesNo = {"Yes", "No"};
const std::vector<std::string> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void Range(std::vector<RowSwitch>& out, int from, int to, SwitchTarget target, bool enable) {
  for (int off = from; off <= to; ++off) out.push_back({off, target, enable});
}

}  // namespace

bool SheetKindExists(int sheet, int kind) {
  return kind >= 1 && kind <= SheetKindCount(sheet);
}

int SheetKindCount(int sheet) {
  switch (sheet) {
    case kSystemSheet: return 9;
    case kCollectorSheet: return 5;
    case kEconomicsSheet: return 1;
    default: return 0;
  }
}

// The bound here is the table's real size, while SheetRowCount takes the count written in the
// header.
const std::string& SheetRowText(int sheet, int kind, int row) {
  const auto& t = Table(sheet, kind);
  if (row < 0 || row >= static_cast<int>(t.rows.size()))
    throw std::out_of_range("no row " + std::to_string(row) + " in parameter table " +
                            std::to_string(sheet * 10 + kind));
  return t.rows[row];
}

std::string SheetTitle(int sheet, int kind) {
  std::string_view text = SheetRowText(sheet, kind, 0);
  return std::string(CutField(text));
}

namespace {

// The second header field; for a header "Title|12" this gives 12.
int HeaderRowCount(int sheet, int kind) {
  std::string_view text = SheetRowText(sheet, kind, 0);
  CutField(text);
  return ToInt(CutField(text));
}

// [sheet][kind][row], row 0 empty: the tables are fixed, so they are parsed once.
using ParsedRows = std::vector<CatalogueRow>;
const std::array<std::array<ParsedRows, kKindsOfASheet + 1>, kSheets + 1>& Parsed() {
  // The function-local static is built on first call, once per run. A header that counts more rows
  // than its table holds throws std::out_of_range from SheetRowText at that point.
  static const auto parsed = [] {
    std::array<std::array<ParsedRows, kKindsOfASheet + 1>, kSheets + 1> all;
    for (int s = 1; s <= kSheets; ++s)
      for (int k = 1; k <= SheetKindCount(s); ++k)
        for (int r = 0; r <= HeaderRowCount(s, k); ++r)
          all[s][k].push_back(r == 0 ? CatalogueRow{} : ParseRow(SheetRowText(s, k, r)));
    return all;
  }();
  return parsed;
}

}  // namespace

int SheetRowCount(int sheet, int kind) {
  // SheetRowText is called only for its throw on a missing table.
  if (!SheetKindExists(sheet, kind)) SheetRowText(sheet, kind, 0);  // throws std::out_of_range
  return static_cast<int>(Parsed()[sheet][kind].size()) - 1;
}

// Field order: caption, unit, code, digits, an unused field, param. Missing fields parse as 0, so
// "Area|2|5|1|0|7" gives unit 2, code 5, digits 1 and param 7.
CatalogueRow ParseRow(std::string_view text) {
  CatalogueRow row;
  row.caption = std::string(CutField(text));
  row.unit = ToInt(CutField(text));
  row.code = ToInt(CutField(text));
  row.digits = ToInt(CutField(text));
  CutField(text);  // always "0"
  row.param = ToInt(CutField(text));
  return row;
}

const CatalogueRow& CatalogueEntry(int sheet, int kind, int row) {
  if (row < 1 || row > SheetRowCount(sheet, kind))
    throw std::out_of_range("no row " + std::to_string(row) + " in parameter table " +
                            std::to_string(sheet * 10 + kind));
  return Parsed()[sheet][kind][row];
}

const std::vector<int>& ChoiceRowsOf(int sheet, int kind) {
  // Built for all tables on the first call; system-sheet row 1 is always the location row and is
  // never listed.
  static const auto rows = [] {
    std::array<std::array<std::vector<int>, kKindsOfASheet + 1>, kSheets + 1> all;
    for (int s = 1; s <= kSheets; ++s)
      for (int k = 1; k <= SheetKindCount(s); ++k)
        for (int r = 1; r <= SheetRowCount(s, k); ++r)
          if (RowNatureOf(s, r, CatalogueEntry(s, k, r).code) == RowNature::Choice) all[s][k].push_back(r);
    return all;
  }();
  if (!SheetKindExists(sheet, kind)) throw std::out_of_range("no parameter table " + std::to_string(sheet * 10 + kind));
  return rows[static_cast<std::size_t>(sheet)][static_cast<std::size_t>(kind)];
}

const std::vector<CatalogueRow>& CatalogueRows(int sheet, int kind) {
  if (!SheetKindExists(sheet, kind)) throw std::out_of_range("no parameter table " + std::to_string(sheet * 10 + kind));
  return Parsed()[sheet][kind];
}

bool IsChoiceCode(int code) {
  // The sign is dropped, so -105 is a choice code just as 105 is.
  const int a = ValidationKind(code);
  return a >= 101 && a <= 199;
}

RowNature RowNatureOf(int sheet, int row, int code) {
  if (sheet == kSystemSheet && row == 1) return RowNature::Location;
  return IsChoiceCode(code) ? RowNature::Choice : RowNature::Numeric;
}

const std::vector<std::string>& ChoiceItems(int code) {
  static const std::vector<std::string> inOut = {"In", "Out", "Both"};
  static const std::vector<std::string> fuels = {"Elec", "Gas", "Oil", "Other"};
  static const std::vector<std::string> detail = {"Brief", "Detailed", "Cash Flow"};
  static const std::vector<std::string> orient = {"EW", "NS"};
  static const std::vector<std::string> iam = {"Glazings", "Constant", "Value(s)"};
  static const std::vector<std::string> cover = {"None", "Film", "Bubble"};
  static const std::vector<std::string> place = {"Indoor", "Outdoor"};
  static const std::vector<std::string> oneToFour = {"1", "2", "3", "4"};
  static const std::vector<std::string> zeroToFour = {"0", "1", "2", "3", "4"};
  static const std::vector<std::string> none;
  switch (ValidationKind(code)) {
    case 101: case 102: case 107: case 110: case 111: case 114: return kYesNo;
    case 103: return inOut;
    case 104: return fuels;
    case 105: return detail;
    case 106: return orient;
    case 108: return iam;
    case 112: return kMonths;
    case 113: return cover;
    case 115: return place;
    case 116: return oneToFour;
    case 117: return zeroToFour;
    default: return none;
  }
}

int ChoiceStoredValue(int code, int selection) {
  return ValidationKind(code) == 117 ? selection : selection + 1;
}

int ChoiceSelection(int code, double stored) {
  // A damaged file may hold any value; none far from the list is converted.
  const int count = static_cast<int>(ChoiceItems(code).size());
  // The negated test also rejects NaN. For list 112 a stored 3.0 gives selection 2 ("Mar"), while
  // a stored 0 gives -1; for list 117 a stored 0 gives selection 0.
  if (!(std::fabs(stored) <= count + 1)) return -1;
  const int value = static_cast<int>(std::nearbyint(stored));
  const int selection = ValidationKind(code) == 117 ? value : value - 1;
  return selection >= 0 && selection < count ? selection : -1;
}

std::vector<RowSwitch> ChoiceEnabling(int code, int selection) {
  std::vector<RowSwitch> out;
  // Item 0 is "Yes" in every yes/no list.
  const bool yes = selection == 0;
  switch (ValidationKind(code)) {
    case 101:
    case 102:
      // A Yes turns on both the edit field and the choice field of the four rows below; a No turns
      // them all off.
      for (int off = 1; off <= 4; ++off) {
        out.push_back({off, SwitchTarget::Edit, yes});
        out.push_back({off, SwitchTarget::Choice, yes});
      }
      break;
    case 107:
    case 110: Range(out, 1, 2, SwitchTarget::Edit, yes); break;
    case 111: Range(out, 1, 1, SwitchTarget::Edit, yes); break;
    case 113: Range(out, 1, 1, SwitchTarget::Edit, selection != 0); break;
    case 114: Range(out, 1, 6, SwitchTarget::Edit, yes); break;
    case 108:
      // All three rows are switched off first, then "Glazings" enables the choice field one row
      // down, "Constant" the edit field two rows down and "Value(s)" the edit field three rows
      // down.
      Range(out, 1, 3, SwitchTarget::Edit, false);
      out.push_back({1, SwitchTarget::Choice, selection == 0});
      if (selection == 1) out.push_back({2, SwitchTarget::Edit, true});
      if (selection == 2) out.push_back({3, SwitchTarget::Edit, true});
      break;
    case 115:
      // "Indoor" (selection 0) enables rows 3 and 4 below and disables rows 1 and 2; "Outdoor"
      // does the reverse.
      Range(out, 1, 2, SwitchTarget::Edit, selection != 0);
      Range(out, 3, 4, SwitchTarget::Edit, selection == 0);
      break;
    // Lists 103..106, 109, 112, 116 and 117 switch no rows.
    default: break;
  }
  return out;
}

ParametricRange ParametricDefaults(int signedCode) {
  // The sign is kept here, so every negative code takes the default range.
  switch (signedCode) {
    case 0: return {0.1, 0.5};
    case 2: return {1, 35};
    case 3: return {4, 25};
    case 4: case 12: case 14: return {0.5, 1};
    case 5: return {1, 1};
    case 8: case 20: return {10, 90};
    case 9: return {1, 12};
    case 10: case 11: case 21: return {0, 0};
    case 13: return {10, 80};
    case 15: return {5, 10};
    case 19: return {1, 24};
    case 22: return {100, 100};
    default: return {0.1, 0.9};  // 1, 6, 7, 16..18, negative codes, 23 and more
  }
}

}  // namespace solmon
