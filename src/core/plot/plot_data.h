#pragma once
// The numbers of a plot as text for a spreadsheet: its lines' columns.

#include <string>

#include "core/model/plot_store.h"

namespace solmon {

// A header line of axis names, then one line per point: the X column once
// when every line has the same X values (a study's lines, a monthly plot's
// months), otherwise each line's X beside its Y. Cells are separated by tabs
// and lines end with CR LF; numbers are written in full (the shortest text
// that reads back as the same double), a point that is no number or a line
// that has ended leaves its cell empty.
std::string PlotDataText(const Plot& plot);

}  // namespace solmon
