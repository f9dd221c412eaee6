/*
 * Tests PlotDataText, which writes a plot's lines as tab-separated text with CRLF row ends: a
 * header of axis names, then one row per point. Lines over the same X values share one X column;
 * otherwise each line takes its own X and Y pair. A NaN point leaves empty cells in its row.
 */
#include "core/plot/plot_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/plot_fixtures.h"

namespace solmon {
namespace {

using testing::LineSpec;
using testing::MakeLine;

// Only the lines of the new plot are replaced; its Info stays as MakeNewPlot built it.
Plot PlotOf(std::vector<PlotLine> lines) {
  PlotStore store;
  Plot p = store.MakeNewPlot(2);
  p.Lines = std::move(lines);
  return p;
}

TEST(PlotData, LinesOverTheSameXShareOneColumn) {
  LineSpec sf, lcs;
  sf.xName = lcs.xName = "Collector panel area [m2]";
  sf.yName = "Solar Fraction";
  lcs.yName = "Life-Cycle Savings [$]";
  // Numbers print in shortest round-trip form: 1.0 / 3 gets 16 digits and 1e7 has no exponent.
  const Plot p = PlotOf({MakeLine(1, {1, 2.5, 4}, {0.1, 0.2, 1.0 / 3}, sf),
                         MakeLine(2, {1, 2.5, 4}, {-1250, 0, 1e7}, lcs)});
  EXPECT_EQ(PlotDataText(p),
            "Collector panel area [m2]\tSolar Fraction\tLife-Cycle Savings [$]\r\n"
            "1\t0.1\t-1250\r\n"
            "2.5\t0.2\t0\r\n"
            "4\t0.3333333333333333\t10000000\r\n");
}

TEST(PlotData, LinesOverOtherXStandInPairsAndBreaksLeaveEmptyCells) {
  constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();
  LineSpec a, b;
  a.xName = b.xName = "Month";
  a.yName = "f   [  ]  ";
  b.yName = "Amb. Temp. [C]";
  // The first line has four rows and the second three, so row four holds only the first line's
  // cells.
  Plot p = PlotOf({MakeLine(1, {1, 2, kBreak, 11}, {0.5, 0.6, kBreak, 0.4}, a),
                   MakeLine(2, {1, 2, 3}, {-2, 0, 5}, b)});
  EXPECT_EQ(PlotDataText(p),
            "Month\tf   [  ]  \tMonth\tAmb. Temp. [C]\r\n"
            "1\t0.5\t1\t-2\r\n"
            "2\t0.6\t2\t0\r\n"
            "\t\t3\t5\r\n"
            "11\t0.4\t\t\r\n");
  // NPts beyond the columns (a damaged file) reads only what is there.
  p.Lines[1].Info.NPts = 500;
  EXPECT_NE(PlotDataText(p).find("\t\t3\t5\r\n11\t0.4\t\t\r\n"), std::string::npos);
  // A plot without lines gives empty text, not even a header.
  EXPECT_EQ(PlotDataText(PlotOf({})), "");
}

}  // namespace
}  // namespace solmon
