/*
 * Checks plot output names and writes plot images, with two builds of the same two functions. With
 * SOLMON_PLOT_EXPORT they recognise .svg and .png names and render through Qt. Without it,
 * PlotOutputProblem always reports that plots cannot be drawn, and WritePlotImage throws. Callers
 * run PlotOutputProblem before their long work so a bad name is refused early, then call
 * WritePlotImage at the end.
 */
#include "cli/plot_output.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "cli/commands.h"
#include "core/base/safe_file.h"

#ifdef SOLMON_PLOT_EXPORT
#include "cli/headless_gui.h"
#include "ui/render/painter_plot_canvas.h"
#include "ui/render/plot_export.h"
#endif

namespace solmon::cli {

#ifdef SOLMON_PLOT_EXPORT

std::optional<int> PlotOutputProblem(const std::string& command, const std::string& out) {
  if (ui::PlotImageFormatOf(out)) return std::nullopt;
  std::cerr << "solmon-cli " << command << ": " << out
            << ": unknown image format; name the output FILE.svg or FILE.png\n";
  return kUsage;
}

void WritePlotImage(const std::function<Plot&(PlotCanvas& measure)>& plot, const std::string& out,
                    int scale) {
  const auto format = ui::PlotImageFormatOf(out);
  // Checked again because a caller may reach this without PlotOutputProblem; this throws rather
  // than returning an exit code.
  if (!format) throw std::invalid_argument(out + ": not an .svg or .png file");
  const auto gui = StartHeadlessGui();  // fonts, without a display
  ui::PainterPlotCanvas measure(nullptr);
  // The callback runs only after the headless GUI has started, so a plot it makes is laid out with
  // real font metrics.
  const QByteArray bytes = ui::PlotImageBytes(plot(measure), *format, scale);
  ReplaceFile(out, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size())});
}

#else

std::optional<int> PlotOutputProblem(const std::string& command, const std::string&) {
  std::cerr << "solmon-cli " << command
            << ": this solmon-cli was built without Qt and cannot draw plots\n";
  return kFailed;
}

void WritePlotImage(const std::function<Plot&(PlotCanvas&)>&, const std::string&, int) {
  // Callers are expected to have been stopped by PlotOutputProblem, which returns kFailed in this
  // build.
  throw std::logic_error("this solmon-cli was built without Qt and cannot draw plots");
}

#endif

}  // namespace solmon::cli
