#pragma once
// Printing a plot as one item of a print job: it takes the lines of its
// height on the page and is drawn, scaled and centred, below what was
// printed before it.

#include "core/model/plot_store.h"
#include "core/plot/plot_canvas.h"
#include "core/report/print_job.h"

namespace solmon {

struct PlotPrintSetup {
  int pageWidth = 0, pageHeight = 0;  // in printer dots
  bool landscape = false;
  // The plot window's client size, which the page width is fitted to.
  int clientWidth = 0, clientHeight = 0;
};

// Draws the plot on the printer canvas; `box`, the bounding box of the plot
// as the window draws it (a screen paint's PlotDrawn::box), is the part of
// the window that goes on the page. The plot is left as it was. Returns the
// scale.
double PrintPlot(Plot& plot, const TRect& box, PlotCanvas& printer, PrintJobHooks& job,
                 const PlotPrintSetup& setup);

}  // namespace solmon
