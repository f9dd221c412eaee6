#include "core/report/plot_print.h"

#include <gtest/gtest.h>

#include "core/plot/plot_display.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"

namespace solmon {
namespace {

// A page of 66 lines of 50 dots: a new page begins at line 63.
class PageJob : public PrintJobHooks {
 public:
  void AdvanceLines(int n) override {
    line += n;
    if (line >= 63) {
      ++pages;
      line = 6 + n;
    }
  }
  int PrintLineNo() const override { return line; }
  int PrintLineHeight() const override { return 50; }
  int PrintCharWidth() const override { return 25; }
  int PageLeftMargin() const override { return 225; }
  int line = 5;
  int pages = 1;
};

TEST(PrintPlot, ReservesItsLinesAndStandsBelowWhatCameBefore) {
  testing::RecordingPlotCanvas screen;
  PlotStore store;
  Plot& plot = testing::AddMonthlyPlot(store, screen);
  const TRect box = DisplayPlot(plot, screen).box;  // the window's paint
  const Plot shown = plot;
  PageJob job;
  job.line = 20;
  testing::RecordingPlotCanvas printer;
  const PlotPrintSetup portrait{2550, 3300, false, 600, 410};
  const double scale = PrintPlot(plot, box, printer, job, portrait);
  EXPECT_DOUBLE_EQ(scale, 3.75);
  const int lines = static_cast<int>(std::lrint((box.Bottom - box.Top) * 3.75 / 50 + 2));
  EXPECT_EQ(job.line, 20 + lines);
  // The top of the box two lines below where the job stood.
  const auto areaTop = [&](int topMargin) { return (plot.Info.VMax - box.Top) * 375 / 100 + topMargin; };
  EXPECT_EQ(printer.ops[0].rect.Top, areaTop(22 * 50));
  EXPECT_EQ(plot, shown);  // the window keeps its coordinates, and the file its bytes

  // No room left on the page: the plot goes to the top of the next one.
  job.line = 50;
  printer.Clear();
  PrintPlot(plot, box, printer, job, portrait);
  EXPECT_EQ(job.pages, 2);
  EXPECT_EQ(printer.ops[0].rect.Top, areaTop(8 * 50));
}

}  // namespace
}  // namespace solmon
