/*
 * Prints a plot at a page-width scale. The plot's lines are reserved on the job first, which may
 * start a new page. The top margin is then taken from the job's current line, so the plot is drawn
 * where its lines were reserved.
 */
#include "core/report/plot_print.h"

#include "core/plot/plot_display.h"
#include "core/plot/plot_geometry.h"

namespace solmon {

double PrintPlot(Plot& plot, const TRect& box, PlotCanvas& printer, PrintJobHooks& job,
                 const PlotPrintSetup& setup) {
  const double scale = PrintPlotScale(setup.pageWidth, setup.pageHeight, setup.landscape,
                                      setup.clientWidth, setup.clientHeight);
  const int lines = PlotPrintLines(box, scale, job.PrintLineHeight());
  job.AdvanceLines(lines);
  PlotPaint paint;
  paint.target = PlotPaintTarget::Printer;
  paint.scale = scale;
  paint.page = {setup.pageWidth, job.PageLeftMargin(),
                PlotTopMargin(job.PrintLineNo(), lines, job.PrintLineHeight()), box};
  return DisplayPlot(plot, printer, paint).scale;
}

}  // namespace solmon
