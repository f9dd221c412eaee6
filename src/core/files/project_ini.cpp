/*
 * Turns the text source of a project into a ProjectState. IniReader splits the text into sections
 * of entries, keeping each line number and the text after ';' as the entry's comment. It also
 * parses values as numbers, whole numbers or stored six-byte reals, and fails with the source name
 * and line. ReadSections reads the project, windows and table sections in file order. It holds
 * back the parameter sets until every section is seen, so their table references can be checked,
 * and it demands every set of the catalogue.
 */
#include "core/files/project_ini.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "core/base/whole_file.h"
#include "core/files/project_file.h"
#include "core/model/catalogue.h"
#include "core/model/numbers.h"
#include "core/model/validation.h"
#include "core/model/weather_file_name.h"

namespace solmon {

namespace {

// One KEY = VALUE line: the trimmed key and value, the trimmed text after the first ';', and the
// line for messages.
struct Entry {
  std::string key, value, comment;
  int line = 0;
};

// A header with its line and the entries up to the next header, in file order. Duplicate keys are
// kept here and rejected by Keys.
struct Section {
  std::string name;
  int line = 0;
  std::vector<Entry> entries;
};

// Strips spaces, tabs and carriage returns at both ends, so CRLF lines read like LF ones. An
// all-blank string gives an empty one.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The whole stream is parsed in the constructor, so any syntax failure throws before a reader
// exists.
class IniReader {
 public:
  IniReader(std::istream& in, std::string name) : name_(std::move(name)) { Parse(in); }

  [[noreturn]] void Fail(int line, const std::string& problem) const {
    throw ProjectIniError(name_ + ":" + std::to_string(line) + ": " + problem);
  }

  const std::vector<Section>& Sections() const { return sections_; }

  double Number(const Entry& e) const {
    const ParsedNumber n = ParseNumber(e.value);
    if (!n.ok()) Fail(e.line, "\"" + e.value + "\" is not a number");
    return n.value;
  }

  // Goes through Number, so a non-numeric value fails with the number message before the range is
  // checked.
  int Integer(const Entry& e, int lo, int hi) const {
    const std::optional<int> v = WholeNumberIn(Number(e), lo, hi);
    if (!v)
      Fail(e.line, e.key + " must be a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi));
    return *v;
  }

  // A value the project stores as a six-byte real.
  Real6 Stored(const Entry& e, double v) const {
    // Real6Overflow becomes a line-numbered failure. Fail never returns, so no path falls off the
    // function's end.
    try {
      return DoubleToReal6(v);
    } catch (const Real6Overflow&) {
      Fail(e.line, "\"" + e.key + "\" holds a value too large to be stored (above 1.7e38)");
    }
  }

  // Words are separated by whitespace; an empty value gives an empty vector, which callers reject
  // by its count.
  std::vector<double> Numbers(const Entry& e) const {
    std::vector<double> out;
    std::istringstream words(e.value);
    for (std::string w; words >> w;) {
      const ParsedNumber n = ParseNumber(w);
      if (!n.ok()) Fail(e.line, "\"" + w + "\" is not a number");
      out.push_back(n.value);
    }
    return out;
  }

 private:
  void Parse(std::istream& in) {
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::string comment;
      // The first ';' starts the comment even inside a value, so no value can contain ';'.
      if (const auto semi = text.find(';'); semi != std::string::npos) {
        comment = Trim(text.substr(semi + 1));
        text.erase(semi);
      }
      text = Trim(text);
      if (text.empty()) continue;
      // Only the first and last characters mark a header; the name between the brackets is
      // trimmed.
      if (text.front() == '[') {
        if (text.back() != ']') Fail(line, "a section header must end with ]");
        sections_.push_back({Trim(text.substr(1, text.size() - 2)), line, {}});
        continue;
      }
      // Only the first '=' splits, so a value may itself contain '='.
      const auto eq = text.find('=');
      if (eq == std::string::npos) Fail(line, "expected KEY = VALUE");
      if (sections_.empty()) Fail(line, "a value before the first section");
      sections_.back().entries.push_back(
          {Trim(text.substr(0, eq)), Trim(text.substr(eq + 1)), comment, line});
    }
  }

  std::string name_;
  std::vector<Section> sections_;
};

// Keys of a section, each given once; `required` must all be there.
std::map<std::string, const Entry*> Keys(const IniReader& ini, const Section& sec,
                                         const std::vector<std::string>& required) {
  // Here `required` is also the allowed set: an unknown key fails at its own line, a repeated key
  // at its second line, and a missing key at the header's line. The pointers point into
  // sec.entries.
  std::map<std::string, const Entry*> keys;
  for (const Entry& e : sec.entries) {
    if (std::find(required.begin(), required.end(), e.key) == required.end())
      ini.Fail(e.line, "[" + sec.name + "] has no key \"" + e.key + "\"");
    if (!keys.emplace(e.key, &e).second) ini.Fail(e.line, "\"" + e.key + "\" is given twice");
  }
  for (const std::string& k : required)
    if (!keys.count(k)) ini.Fail(sec.line, "[" + sec.name + "] lacks \"" + k + "\"");
  return keys;
}

// Every key is required and range-checked. The weather file name is kept only when
// WeatherFileNameProblem returns an empty message.
void ReadProjectSection(const IniReader& ini, const Section& sec, ProjectState& p) {
  auto k = Keys(ini, sec,
                {"units", "system", "collector", "economics", "active_sheet", "weather_file",
                 "location"});
  p.UnitSystem = static_cast<std::uint8_t>(ini.Integer(*k["units"], 0, 1));
  p.SheetKind[1] = static_cast<std::int16_t>(ini.Integer(*k["system"], 1, 9));
  p.SheetKind[2] = static_cast<std::int16_t>(ini.Integer(*k["collector"], 0, 5));
  p.SheetKind[3] = static_cast<std::int16_t>(ini.Integer(*k["economics"], 0, 1));
  p.Layout.ActiveSheet = static_cast<std::int16_t>(ini.Integer(*k["active_sheet"], 1, 3));
  p.LocationIndex = static_cast<std::int16_t>(ini.Integer(*k["location"], 1, 32767));
  p.WeatherFileName = k["weather_file"]->value;
  const std::string problem = WeatherFileNameProblem(p.WeatherFileName);
  if (!problem.empty()) ini.Fail(k["weather_file"]->line, problem);
}

void ReadWindows(const IniReader& ini, const Section& sec, ProjectState& p) {
  auto k = Keys(ini, sec, {"1", "2", "3"});
  // Each sheet's value holds five numbers that must fit a short, and the first of them must be 0
  // or 1.
  for (int s = 1; s <= kSheets; ++s) {
    const Entry& e = *k[std::to_string(s)];
    const std::vector<double> v = ini.Numbers(e);
    if (v.size() != 5) ini.Fail(e.line, "expected VISIBLE LEFT TOP RIGHT BOTTOM");
    std::array<short, 5> w{};
    for (std::size_t i = 0; i < w.size(); ++i) {
      const auto x = WholeNumberIn(v[i], SHRT_MIN, SHRT_MAX);
      if (!x) ini.Fail(e.line, "window values are whole numbers from -32768 to 32767");
      w[i] = static_cast<short>(*x);
    }
    if (w[0] != 0 && w[0] != 1) ini.Fail(e.line, "the visible flag is 0 or 1");
    p.Layout.Sheets[s] = {static_cast<std::uint8_t>(w[0]), {w[1], w[2], w[3], w[4]}};
  }
}

// Values fill entries from 1. Entry 0 of a monthly table holds its owner code; entry 0 of an extra
// table is not written.
void ReadTable(const IniReader& ini, const Section& sec, ValueTable& table, bool monthly) {
  auto k = monthly ? Keys(ini, sec, {"owner", "values"}) : Keys(ini, sec, {"values"});
  const Entry& e = *k["values"];
  const std::vector<double> v = ini.Numbers(e);
  if (monthly ? v.size() != 12 : (v.size() != 10 && v.size() != 12))
    ini.Fail(e.line, monthly ? "expected twelve monthly values" : "expected ten or twelve values");
  for (std::size_t i = 0; i < v.size(); ++i) table[i + 1] = ini.Stored(e, v[i]);
  if (!monthly) return;
  const Entry& o = *k["owner"];
  int sheet = 0, kind = 0, row = 0;
  char dot1 = 0, dot2 = 0;
  std::istringstream code(o.value);
  // The owner is read as integer, character, integer, character, integer, with both characters
  // required to be dots. "1.2.5" gives sheet 1, kind 2, row 5, which must be a row of an existing
  // sheet and kind.
  if (!(code >> sheet >> dot1 >> kind >> dot2 >> row) || dot1 != '.' || dot2 != '.' ||
      !SheetKindExists(sheet, kind) || row < 1 || row > SheetRowCount(sheet, kind))
    ini.Fail(o.line, "the owner is SHEET.KIND.ROW of an existing row");
  table[0] = DoubleToReal6(OwnerCode(sheet, kind, row));
}

// A value at or below -990 refers to a table that must exist and belong to the row.
void CheckReference(const IniReader& ini, const Entry& e, const ProjectState& p, int code,
                    int owner, double v) {
  // Validation kinds 16 to 18 accept only -990 minus the kind (kind 17 must hold -1007). Any other
  // reference must resolve to a monthly table already read and owned by this row.
  const int kind = ValidationKind(code);
  if (kind >= 16 && kind <= 18) {
    if (v != -990 - kind) ini.Fail(e.line, "this row refers to its table as " + std::to_string(-990 - kind));
    return;
  }
  const TableRef ref = ProjectState::ResolveReference(code, v);
  if (ref.family != TableFamily::Monthly) ini.Fail(e.line, "this row cannot hold a table");
  if (p.TableOwner(ref.number) != owner)
    ini.Fail(e.line, "monthly table " + std::to_string(ref.number) + " does not belong to this row");
}

// Item text must match exactly and gives that item's stored value. Otherwise a whole number from
// -1 to 1000 that ChoiceSelection maps to an item is kept as the value itself; a failure lists all
// items.
double ChoiceValue(const IniReader& ini, const Entry& e, int code) {
  const std::vector<std::string>& items = ChoiceItems(code);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == e.value) return ChoiceStoredValue(code, static_cast<int>(i));
  const ParsedNumber n = ParseNumber(e.value);
  if (!n.ok() || !WholeNumberIn(n.value, -1, 1000) || ChoiceSelection(code, n.value) < 0) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
    ini.Fail(e.line, "\"" + e.value + "\" is none of the choices " + list);
  }
  return n.value;
}

void ReadParameterSet(const IniReader& ini, const Section& sec, ProjectState& p, int sheet,
                      int kind) {
  // Index 0 of `given` is unused, so rows index it directly.
  const int rows = SheetRowCount(sheet, kind);
  std::vector<bool> given(rows + 1, false);
  int marker = -1;
  for (const Entry& e : sec.entries) {
    if (e.key == "units") {
      marker = ini.Integer(e, 0, 1);
      p.SetParamValue(sheet, kind, 0, marker);
      continue;
    }
    const ParsedNumber rowNumber = ParseNumber(e.key);
    // A key that is no number, or lies outside 1..rows, becomes 0, which no row has.
    const int row = rowNumber.ok() ? WholeNumberIn(rowNumber.value, 1, rows).value_or(0) : 0;
    if (row == 0)
      ini.Fail(e.line, "\"" + e.key + "\" is no row of " + SheetTitle(sheet, kind) + " (1.." +
                           std::to_string(rows) + ")");
    if (given[row]) ini.Fail(e.line, "row " + e.key + " is given twice");
    given[row] = true;
    const CatalogueRow r = CatalogueEntry(sheet, kind, row);
    const std::string caption = TrimSpaces(r.caption);
    // Only the beginning of the comment is compared, so more text may follow the caption.
    if (e.comment.compare(0, caption.size(), caption) != 0)
      ini.Fail(e.line, "the comment of row " + e.key + " must begin with \"" + caption + "\"");
    // Checked per row because validation needs the marker, so "units" must precede every row.
    if (marker < 0) ini.Fail(e.line, "\"units\" must come before the rows");
    double v = 0;
    // Choice rows go through ChoiceValue, and table references through CheckReference. Numeric
    // rows are validated with the row's digits and the set's marker. Any other row is stored once
    // it parses.
    if (RowNatureOf(sheet, row, r.code) == RowNature::Choice) {
      v = ChoiceValue(ini, e, r.code);
    } else {
      v = ini.Number(e);
      if (IsTableReference(v)) {
        CheckReference(ini, e, p, r.code, OwnerCode(sheet, kind, row), v);
      } else if (RowNatureOf(sheet, row, r.code) == RowNature::Numeric) {
        const std::string problem = ValidationMessage(
            r.code, {DecStyle::FixedDecimal, static_cast<std::int16_t>(r.digits)}, v, marker);
        if (!problem.empty()) ini.Fail(e.line, "row " + e.key + " \"" + caption + "\": " + problem);
      }
    }
    // The value is rounded through a six-byte real and back, so the state holds what a project
    // file would.
    p.SetParamValue(sheet, kind, row, Real6ToDouble(ini.Stored(e, v)));
  }
  if (marker < 0) ini.Fail(sec.line, "[" + sec.name + "] lacks \"units\"");
  // On the system sheet row 1 may be absent; every other row of the set must be given.
  for (int row = sheet == kSystemSheet ? 2 : 1; row <= rows; ++row)
    if (!given[row])
      ini.Fail(sec.line, "[" + sec.name + "] lacks row " + std::to_string(row) + " \"" +
                             TrimSpaces(CatalogueEntry(sheet, kind, row).caption) + "\"");
}

// "sheet S kind K", "extra N", "monthly N".
bool SectionNumbers(const std::string& name, const char* word, int& a, int& b) {
  std::istringstream in(name);
  std::string w1, w2;
  // "sheet" needs exactly "sheet A kind B"; any other word needs WORD and one integer. The eof
  // test rejects a trailing word, as in "monthly 3 x".
  if (std::string(word) == "sheet") return (in >> w1 >> a >> w2 >> b) && w1 == "sheet" && w2 == "kind" && in.eof();
  return (in >> w1 >> a) && w1 == word && in.eof();
}

void ReadSections(const IniReader& ini, ProjectState& p) {
  bool project = false, windows = false;
  std::vector<const Section*> sets;
  for (const Section& sec : ini.Sections()) {
    int a = 0, b = 0;
    if (sec.name == "project") {
      ReadProjectSection(ini, sec, p);
      project = true;
    } else if (sec.name == "windows") {
      ReadWindows(ini, sec, p);
      windows = true;
    } else if (SectionNumbers(sec.name, "extra", a, b) && a >= 1 && a <= kExtraTables) {
      ReadTable(ini, sec, p.ExtraTables[a], false);
    } else if (SectionNumbers(sec.name, "monthly", a, b) && a >= 1 && a <= kMonthlySlots) {
      if (p.MonthlyTables[a]) ini.Fail(sec.line, "monthly table " + std::to_string(a) + " is given twice");
      p.MonthlyTables[a] = ValueTable{};
      ReadTable(ini, sec, *p.MonthlyTables[a], true);
    } else if (SectionNumbers(sec.name, "sheet", a, b) && SheetKindExists(a, b)) {
      // Parameter sets are read only after the loop, once every table they may refer to is known.
      sets.push_back(&sec);  // after the tables they may refer to
    } else {
      ini.Fail(sec.line, "unknown section [" + sec.name + "]");
    }
  }
  if (!project) ini.Fail(1, "there is no [project] section");
  if (!windows) ini.Fail(1, "there is no [windows] section");
  // Each set is marked at sheet*10+kind, which stays below 40 for three sheets and kinds below 10.
  std::vector<bool> done(40, false);
  for (const Section* sec : sets) {
    int sheet = 0, kind = 0;
    SectionNumbers(sec->name, "sheet", sheet, kind);
    if (done[sheet * 10 + kind]) ini.Fail(sec->line, "[" + sec->name + "] is given twice");
    done[sheet * 10 + kind] = true;
    ReadParameterSet(ini, *sec, p, sheet, kind);
  }
  // Every set of the catalogue must appear, so a source cannot leave a set at its defaults.
  for (int sheet = 1; sheet <= kSheets; ++sheet)
    for (int kind = 1; kind <= SheetKindCount(sheet); ++kind)
      if (!done[sheet * 10 + kind])
        ini.Fail(1, "there is no [sheet " + std::to_string(sheet) + " kind " +
                        std::to_string(kind) + "] (" + SheetTitle(sheet, kind) + ")");
}

}  // namespace

void ReadProjectIni(ProjectState& s, std::istream& in, const std::string& name) {
  const IniReader ini(in, name);
  // Parsing happens before this state exists, and fields move into `s` only after every section
  // was read, so any failure leaves `s` unchanged.
  ProjectState fresh;
  ReadSections(ini, fresh);
  TakeProjectFields(s, fresh);
}

void ReadProjectIniFile(ProjectState& s, const std::string& path) {
  std::istringstream in;
  try {
    // A file that cannot be read fails as ProjectIniError with the access error's message.
    in.str(ReadWholeTextFile(path, kMaxProjectIniBytes, "project source"));
  } catch (const FileAccessError& e) {
    throw ProjectIniError(e.what());
  }
  ReadProjectIni(s, in, path);
}

}  // namespace solmon
