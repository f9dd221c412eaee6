/*
 * Print job items for reports and plots, each run against the job's device and its canvas.
 */
#include "ui/render/print_items.h"

#include <utility>

#include "ui/render/plot_export.h"

namespace solmon::ui {

PrintItem ReportItem(ReportOutput& out, ScreenMetrics metrics, ReportRenderer render) {
  // `out` is captured by reference and must outlive the item. The screen metrics apply only while
  // this item prints.
  return [&out, metrics, render = std::move(render)](PrintJob& job) {
    const ScopedScreenMetrics screen(out, metrics);
    PrintReport(out, job.Device().Canvas(), job, render);
  };
}

void PrintMeasuredPlot(Plot& plot, PrintJob& job, int clientWidth, int clientHeight) {
  const TRect box = MeasurePlot(plot);
  PrintPlot(plot, box, job.Device().PlotCanvasOf(), job, PlotPageSetup(job, clientWidth, clientHeight));
}

}  // namespace solmon::ui
