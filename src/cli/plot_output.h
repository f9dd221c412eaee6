#pragma once
// Plots drawn headless into image files, as the plot window draws them:
// Qt on the offscreen platform (unless one is chosen), when solmon-cli was
// built with it.

#include <functional>
#include <optional>
#include <string>

#include "core/model/plot_store.h"
#include "core/plot/plot_canvas.h"

namespace solmon::cli {

// Nothing when this solmon-cli can write `out`; otherwise the exit code,
// after saying why on standard error (`command` begins the line): 2 for a
// name that is neither .svg nor .png, 1 for a solmon-cli without Qt.
std::optional<int> PlotOutputProblem(const std::string& command, const std::string& out);

// Gets the plot from `plot`, which may make it with the canvas it is given
// (a canvas that measures text as the plot window does), and writes it to
// `out` at `scale` window pixels per PNG pixel. Writes beside `out` and
// renames, so a failure leaves nothing there; throws then.
void WritePlotImage(const std::function<Plot&(PlotCanvas& measure)>& plot, const std::string& out,
                    int scale);

}  // namespace solmon::cli
