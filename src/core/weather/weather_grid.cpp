/*
 * Maps a grid of kGridMonths rows onto the current location's monthly values. Columns 1 to 5 are
 * fields of the record that can be edited; the last column is the derived degree-days, which are
 * only shown. Every read and write goes through CellOf, which checks the cell and picks the array.
 * Typed cells, pastes and base-temperature changes are parsed and stored as Real6. A change that
 * touches temperature or the base then recomputes degree-days. Copy produces TAB- and
 * CRLF-separated shown text, and paste reads TAB/LF tokens through TokenReader.
 */
#include "core/weather/weather_grid.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/model/numbers.h"
#include "core/model/units.h"
#include "core/model/current_location.h"

namespace solmon {

namespace {

struct Column {
  const char* heading;
  const char* unitSI;
  const char* unitEnglish;
  int decimals;
};

// Entry 0 is never used, so kColumns is indexed by the 1-based column. The last entry's heading is
// built in GridHeading instead.
const Column kColumns[kGridColumns + 1] = {
    {"", "", "", 0},
    {"Solar Rad.", "[kJ/m^2]", "[Btu/ft^2]", 0},
    {"Temp.", "[\u00B0C]", "[\u00B0F]", 1},
    {"Humidity", "[kg/kg]", "[lb/lb]", 4},
    {"Mains", "[\u00B0C]", "[\u00B0F]", 1},
    {"Reflect.", "", "", 2},
    {"", "", "", 0},
};

// Rows run from 1 to kGridMonths and columns from 1 to kGridColumns; anything else throws
// out_of_range.
void CheckCell(int r, int c) {
  if (r < 1 || r > kGridMonths || c < 1 || c > kGridColumns)
    throw std::out_of_range("no weather grid cell " + std::to_string(r) + "," + std::to_string(c));
}

// The month number r indexes each array directly. The default branch is the last column, whose
// degree-days live beside the record, not in it.
const Real6& CellOf(const CurrentLocation& loc, int r, int c) {
  CheckCell(r, c);
  const LocationRecord& record = loc.Record;
  switch (c) {
    case 1: return record.HBar[r];
    case 2: return record.TAmb[r];
    case 3: return record.HumRatio[r];
    case 4: return record.TMains[r];
    case 5: return record.Reflect[r];
    default: return loc.DegDays[r];
  }
}

Real6& CellOf(ProjectState& s, int r, int c) {
  // The const version returns a reference into s.Location, which is not const here, so writing
  // through the cast is valid.
  return const_cast<Real6&>(CellOf(static_cast<const CurrentLocation&>(s.Location), r, c));
}

// The number a cell text stands for; blanks trimmed, empty = no value.
std::optional<double> CellNumber(const std::string& text) {
  const std::string t = TrimSpaces(text);
  // A blank cell stands for kNoWeatherValue, so clearing a cell removes its value. Unparsable text
  // gives nullopt instead.
  if (t.empty()) return kNoWeatherValue;
  const ParsedNumber p = ParseNumber(t);
  if (!p.ok()) return std::nullopt;
  return p.value;
}

// Stores v in an editable cell; false when it is what the cell holds.
bool Store(ProjectState& s, int r, int c, double v) {
  Real6& cell = CellOf(s, r, c);
  // Comparing the Real6 before and after means a number that rounds to the same stored value
  // counts as unchanged.
  const Real6 before = cell;
  StoreReal6(cell, v);
  return !(cell == before);
}

std::string UnexpectedCharacter(int r, int c) {
  return "Unexpected character in row " + std::to_string(r) + " column " + std::to_string(c);
}

// The paste stream: a token ends at a TAB, at a line end (LF, a CR before
// it removed) or at the end of the text.
class TokenReader {
 public:
  explicit TokenReader(const std::string& text) : text_(text) {}
  // False at the end: nothing left, or an empty last token.
  bool Next(std::string& token, bool& endsLine) {
    // pos_ beyond the text's size marks the stream as used up. Both the last token and SkipLine
    // set it there.
    if (pos_ > text_.size()) return false;
    const std::size_t end = text_.find_first_of("\t\n", pos_);
    if (end == std::string::npos) {
      token = text_.substr(pos_);
      pos_ = text_.size() + 1;
      endsLine = true;
      // An empty final token returns false. So text ending in TAB or LF, such as "1\t2\n", yields
      // "1" and "2" and no extra empty cell.
      return !token.empty();
    }
    token = text_.substr(pos_, end - pos_);
    endsLine = text_[end] == '\n';
    // A CR is removed only right before an LF, so CRLF lines work.
    if (endsLine && !token.empty() && token.back() == '\r') token.pop_back();
    pos_ = end + 1;
    return true;
  }
  // Drops the rest of the current line.
  void SkipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string::npos ? text_.size() + 1 : end + 1;
  }

 private:
  // Only a reference is held, so the reader must not outlive the string it reads.
  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string GridHeading(int c, int line, int unitSystem) {
  if (c < 1 || c > kGridColumns) return {};
  const bool si = unitSystem == kSI;
  if (c == kGridColumns) return line == 1 ? (si ? "\u00B0C-days" : "\u00B0F-days") : "";
  const Column& col = kColumns[c];
  return line == 1 ? col.heading : (si ? col.unitSI : col.unitEnglish);
}

int GridDecimals(int c) {
  return c >= 1 && c <= kGridColumns ? kColumns[c].decimals : 0;
}

bool GridColumnEditable(int c) {
  return c >= 1 && c < kGridColumns;
}

double GridValue(const CurrentLocation& loc, int r, int c) { return Real6ToDouble(CellOf(loc, r, c)); }

double GridValue(const ProjectState& s, int r, int c) { return GridValue(s.Location, r, c); }

std::string GridCellText(const CurrentLocation& loc, int r, int c) {
  const double v = GridValue(loc, r, c);
  // The no-value marker shows as an empty cell, matching CellNumber, which reads an empty cell as
  // that marker.
  if (v == kNoWeatherValue) return {};
  return FormatValue(v, {DecStyle::FixedDecimal, static_cast<std::int16_t>(GridDecimals(c))});
}

std::string GridCellText(const ProjectState& s, int r, int c) { return GridCellText(s.Location, r, c); }

CellEdit SetGridCell(ProjectState& s, int r, int c, const std::string& typed) {
  if (r < 1 || r > kGridMonths || !GridColumnEditable(c)) return CellEdit::NotEditable;
  // Leaving a cell as shown keeps the full stored value.
  if (TrimSpaces(typed) == GridCellText(s, r, c)) return CellEdit::Unchanged;
  const std::optional<double> v = CellNumber(typed);
  // Unparsable text and a value too large for Real6 both leave the cell as it was.
  if (!v) return CellEdit::Ignored;
  bool changed = false;
  try {
    changed = Store(s, r, c, *v);
  } catch (const Real6Overflow&) {
    return CellEdit::Ignored;
  }
  // Degree-days are recomputed after any temperature store, even one that changed nothing, before
  // the unchanged case returns.
  if (c == 2) RecomputeDegreeDays(s);
  if (!changed) return CellEdit::Unchanged;
  s.MarkModified();
  return CellEdit::Changed;
}

bool SetBaseTemperature(ProjectState& s, const std::string& text) {
  const ParsedNumber p = ParseNumber(TrimSpaces(text));
  if (!p.ok()) return false;
  try {
    // A bad base leaves DegDayBase as it was. This function never marks the project modified.
    StoreReal6(s.Location.Record.DegDayBase, p.value);
  } catch (const Real6Overflow&) {
    return false;
  }
  RecomputeDegreeDays(s);
  return true;
}

void RecomputeDegreeDays(CurrentLocation& loc, int unitSystem) {
  const double base = Real6ToDouble(loc.Record.DegDayBase);
  for (int m = 1; m <= kGridMonths; ++m) {
    // A month without a temperature gets no-value degree-days, not a computed number.
    if (Real6ToDouble(loc.Record.TAmb[m]) == kNoWeatherValue)
      loc.DegDays[m] = DoubleToReal6(kNoWeatherValue);
    else
      ComputeDegreeDays(loc, m, base, unitSystem);
  }
}

void RecomputeDegreeDays(ProjectState& s) { RecomputeDegreeDays(s.Location, s.UnitSystem); }

std::string GridCopyText(const ProjectState& s, GridRange g) {
  // The range is clamped to the grid, so a selection reaching outside it copies only the overlap.
  // Rows are joined by CRLF with no final line end.
  g.top = std::max(g.top, 1);
  g.left = std::max(g.left, 1);
  g.bottom = std::min(g.bottom, kGridMonths);
  g.right = std::min(g.right, kGridColumns);
  std::string text;
  for (int r = g.top; r <= g.bottom; ++r) {
    if (r > g.top) text += "\r\n";
    for (int c = g.left; c <= g.right; ++c) {
      if (c > g.left) text += '\t';
      text += GridCellText(s, r, c);
    }
  }
  return text;
}

PasteResult PasteIntoGrid(ProjectState& s, const std::string& text, int row, int column) {
  PasteResult result;
  // Row and column are clamped to at least 1. Each new line starts again at the paste's first
  // column.
  const int startColumn = std::max(column, 1);
  int r = std::max(row, 1), c = startColumn;
  bool temperature = false;
  TokenReader tokens(text);
  std::string token;
  bool endsLine = false;
  // Pasting stops after the last month; any further lines are ignored.
  while (r <= kGridMonths && tokens.Next(token, endsLine)) {
    const std::optional<double> v = CellNumber(token);
    bool stored = false;
    if (v) {
      try {
        // A number that falls in the degree-days column is consumed but not stored, and it is not
        // an error.
        stored = GridColumnEditable(c) && Store(s, r, c, *v);
      } catch (const Real6Overflow&) {
        stored = false;
        result.ok = false;
      }
    } else {
      // A token that is not a number stops the paste at its cell and reports that cell's row and
      // column.
      result.ok = false;
    }
    if (!result.ok) {
      result.errorRow = r;
      result.errorColumn = c;
      result.message = UnexpectedCharacter(r, c);
      break;
    }
    result.changed = result.changed || stored;
    temperature = temperature || c == 2;
    if (endsLine) {
      ++r;
      c = startColumn;
    } else if (++c > kGridColumns) {
      tokens.SkipLine();
      ++r;
      c = startColumn;
    }
  }
  // The values pasted before a bad token stay; the degree-days follow them.
  if (temperature) RecomputeDegreeDays(s);
  if (result.changed) s.MarkModified();
  return result;
}

}  // namespace solmon
