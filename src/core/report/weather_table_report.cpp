#include "core/report/weather_table_report.h"

#include <algorithm>
#include <string>

#include "core/base/single_byte_text.h"
#include "core/report/multi_location_file.h"
#include "core/weather/weather_grid.h"

namespace solmon {

namespace {

constexpr int kColumnChars = 15;
constexpr int kTableColumns = kGridColumns + 1;  // the month and six values

const char* const kHeadings[kTableColumns] = {"Month ",   "Solar Rad.", "Amb. Temp.", "Humidity",
                                              "Mains Temp.", "Reflect.", "Deg-days"};

int CharWidth(const ReportOutput& out) {
  if (out.Printing()) return std::max(1, out.PrintJob->PrintCharWidth());
  return std::max(1, out.ScreenGWidth);
}

// Columns of 15 average characters; on a page too narrow for them (A4 in
// a wide face) they shrink to fit between the margins.
int ColumnWidth(const ReportOutput& out, int left) {
  const int width = kColumnChars * CharWidth(out);
  const int right = out.Printing() ? out.PrintJob->PrintableRight() : 0;
  if (right <= left) return width;
  return std::max(1, std::min(width, (right - left) / kTableColumns));
}

// The grid's unit headings, which are UTF-8 for the screen, as the report
// output's single-byte text; the degree-days unit is the grid's heading.
std::string UnitOf(int c, int unitSystem) {
  if (c != kGridColumns) return Utf8ToSingleByte(GridHeading(c, 2, unitSystem));
  return '[' + Utf8ToSingleByte(GridHeading(c, 1, unitSystem)).append("]");
}

std::string WithoutCarets(std::string s) {
  std::erase(s, '^');
  return s;
}

// The table's columns on the output: the month and six values, each
// `width` wide from `left`.
class WeatherTable {
 public:
  WeatherTable(const ProjectState& state, ReportOutput& out)
      : out_(out), unitSystem_(state.UnitSystem), left_(out.ColumnX(0)), width_(ColumnWidth(out, left_)) {}

  void Title(const std::string& name) {
    out_.TextFace(TextFaceStyle::Bold);
    out_.CheckBottom(1);
    const std::string title = "Weather data for " + name;
    out_.DrawLeftAligned(left_ + (kTableColumns * width_ - out_.StringWidth(title)) / 2, title);
    out_.CheckBottom(1);
    out_.CheckBottom(1);
  }

  // From the current line: the headings and the units over a rule, then a
  // blank line. At the top of the table and again on every page it goes on
  // to.
  void Headings() {
    out_.TextFace(TextFaceStyle::Bold);
    for (int c = 0; c < kTableColumns; ++c) Centred(c, kHeadings[c]);
    out_.TextFace(TextFaceStyle::Plain);
    out_.CheckBottom(1);
    out_.DrawLeftAligned(left_, "");
    for (int c = 1; c < kTableColumns; ++c) {
      const std::string unit = UnitOf(c, unitSystem_);
      out_.DrawUnitString(CentredX(c, unit), out_.Y, unit);
    }
    if (out_.Mode == OutputMode::Canvas && out_.Canvas) {
      const int y = out_.Y + out_.LineHeight() - 2;
      out_.Canvas->FrameRect(left_, y, left_ + kTableColumns * width_, y + 1);
    }
    out_.CheckBottom(1);
  }

  void Month(const CurrentLocation& loc, int m) {
    const int page = out_.Page();
    out_.CheckBottom(1);
    if (out_.Page() != page) {
      Headings();
      out_.CheckBottom(1);
    }
    out_.DrawLeftAligned(left_, RecordLabel(m));
    for (int c = 1; c <= kGridColumns; ++c)
      out_.DrawRightAligned(ColumnLeft(c + 1) - width_ / 5, GridCellText(loc, m, c));
  }

 private:
  int ColumnLeft(int c) const { return left_ + c * width_; }
  int CentredX(int c, const std::string& text) const {
    return ColumnLeft(c) + (width_ - out_.StringWidth(WithoutCarets(text))) / 2;
  }
  // A heading wider than its column (on a narrowed page) is printed in a
  // narrower face, with a little room to each side.
  void Centred(int c, const std::string& text) {
    const int room = width_ - std::max(2, width_ / 15);
    if (out_.StringWidth(text) <= room)
      out_.DrawLeftAligned(CentredX(c, text), text);
    else
      out_.DrawFitted(ColumnLeft(c) + (width_ - room) / 2, text, room);
  }

  ReportOutput& out_;
  int unitSystem_;
  int left_, width_;
};

}  // namespace

void PrintWeatherTable(const ProjectState& state, ReportOutput& out) {
  CurrentLocation loc = state.Location;
  RecomputeDegreeDays(loc, state.UnitSystem);
  // The title, a blank line, the headings, the units, a blank line and
  // January start on the same page.
  out.KeepTogether(6);
  WeatherTable table(state, out);
  table.Title(loc.Record.Name());
  table.Headings();
  for (int m = 1; m <= kGridMonths; ++m) table.Month(loc, m);
}

}  // namespace solmon
