/*
 * Turns a plot's points into tab-separated text for a spreadsheet. PlotDataText first checks with
 * SameX whether every line has the first line's X values. If so, one X column leads the table;
 * otherwise each line gets its own X and Y pair. Rows run to the longest line, and Cell leaves a
 * blank wherever a shorter line has ended or a value is not finite.
 */
#include "core/plot/plot_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace solmon {

namespace {

// The points a line holds: NPts, but never more than its columns.
std::size_t Points(const PlotLine& l) {
  // A negative NPts counts as 0 points.
  return std::min(
      {static_cast<std::size_t>(std::max<int>(l.Info.NPts, 0)), l.X.size(), l.Y.size()});
}

std::string Cell(const std::vector<double>& column, std::size_t i, std::size_t points) {
  if (i >= points || !std::isfinite(column[i])) return {};
  const double v = column[i];
  // Plain digits where they stay short, as a spreadsheet shows them.
  const double size = std::fabs(v);
  // Fixed notation for zero and for magnitudes from 1e-4 up to 1e15, general notation otherwise:
  // 0.5 is "0.5" and 1e20 is "1e+20". With no precision, to_chars writes the shortest round-trip
  // text.
  const auto format = size == 0 || (size >= 1e-4 && size < 1e15) ? std::chars_format::fixed
                                                                 : std::chars_format::general;
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, format).ptr;
  return std::string(buffer, end);
}

bool SameX(const PlotLine& a, const PlotLine& b) {
  const std::size_t n = Points(a);
  if (Points(b) != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!(a.X[i] == b.X[i] || (std::isnan(a.X[i]) && std::isnan(b.X[i])))) return false;
  return true;
}

void AddRow(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) text += '\t';
    text += cells[c];
  }
  text += "\r\n";
}

}  // namespace

std::string PlotDataText(const Plot& plot) {
  const std::vector<PlotLine>& lines = plot.Lines;
  if (lines.empty()) return {};
  const bool shared = std::all_of(lines.begin(), lines.end(),
                                  [&](const PlotLine& l) { return SameX(l, lines.front()); });
  std::vector<std::string> cells;
  // The header takes the X name once, or once per line, matching the row layout below.
  if (shared) cells.push_back(lines.front().Info.AxisName[1].Text());
  for (const PlotLine& l : lines) {
    if (!shared) cells.push_back(l.Info.AxisName[1].Text());
    cells.push_back(l.Info.AxisName[2].Text());
  }
  std::string text;
  AddRow(text, cells);
  std::size_t rows = 0;
  // The row count is the most points of any line.
  for (const PlotLine& l : lines) rows = std::max(rows, Points(l));
  for (std::size_t i = 0; i < rows; ++i) {
    cells.clear();
    if (shared) cells.push_back(Cell(lines.front().X, i, Points(lines.front())));
    for (const PlotLine& l : lines) {
      if (!shared) cells.push_back(Cell(l.X, i, Points(l)));
      cells.push_back(Cell(l.Y, i, Points(l)));
    }
    AddRow(text, cells);
  }
  return text;
}

}  // namespace solmon
