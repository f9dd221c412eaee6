#pragma once
// The items of a print job as both front ends print them: a report, an
// input sheet or the weather table through the shared report output, and a
// plot fitted to the page.

#include "core/model/plot_store.h"
#include "core/report/print_framework.h"
#include "core/report/report_output.h"

namespace solmon::ui {

// Renders through the shared output on the job's page, laid out with the
// screen metrics of the window it comes from.
PrintItem ReportItem(ReportOutput& out, ScreenMetrics metrics, ReportRenderer render);

// Measures the plot as its window paints it, then prints it scaled to a
// window of clientWidth x clientHeight and centred on the page.
void PrintMeasuredPlot(Plot& plot, PrintJob& job, int clientWidth, int clientHeight);

}  // namespace solmon::ui
