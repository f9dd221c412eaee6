// solmon-cli plot PROJECT.SMN [--plot N] --out FILE.svg|FILE.png [--scale K]
//
// Draws a stored plot as the plot window does, headless, into an SVG (each
// drawn string a <text> element) or a PNG at K times its pixel size.

#include <cstdio>
#include <iostream>
#include <limits>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/base/safe_file.h"
#include "core/files/project_file.h"

#ifdef SOLMON_PLOT_EXPORT
#include "cli/headless_gui.h"
#include "ui/render/plot_export.h"
#endif

namespace solmon::cli {

const char* const kPlotUsage =
    "usage: solmon-cli plot PROJECT.SMN [--plot N] --out FILE.svg|FILE.png [--scale K]\n"
    "  N: the plot's tab number (default 1); K: 1 to 8 (default 2), the PNG's pixels per\n"
    "  window pixel, or the SVG's size\n";

namespace {

constexpr int kDefaultScale = 2;
constexpr int kMaxScale = 8;

// A whole number from 1 to `most`; `what` says which in the message.
int TakeCount(Args& args, const std::string& name, int fallback, int most, const std::string& what) {
  const auto text = TakeOption(args, name);
  if (!text) return fallback;
  const auto value = ParseInteger(*text);
  if (!value || *value < 1 || *value > most)
    throw UsageError(name + " takes " + what + ", not '" + *text + "'");
  return *value;
}

}  // namespace

int PlotCommand(Args args) {
  // No upper bound here; the number is checked against the project's plot count once it is read.
  const int number = TakeCount(args, "--plot", 1, std::numeric_limits<int>::max(),
                               "a plot number: 1 for the first");
  const int scale = TakeCount(args, "--scale", kDefaultScale, kMaxScale,
                              "a whole number from 1 to " + std::to_string(kMaxScale));
  const auto out = TakeOption(args, "--out");
  const std::string project = TakeProjectName(args);
  // Checked after TakeProjectName, so an unknown option or a bad project argument is reported
  // first.
  if (!out) throw UsageError("no output named (--out FILE.svg or FILE.png)");
#ifdef SOLMON_PLOT_EXPORT
  const auto format = ui::PlotImageFormatOf(*out);
  // An unsupported name is refused before the project is read.
  if (!format) {
    std::cerr << "solmon-cli plot: " << *out
              << ": unknown image format; name the output FILE.svg or FILE.png\n";
    return kUsage;
  }
  ProjectState s;
  ReadProject(s, project);
  // Plot numbers start at 1, so a number up to Count() is valid, and the index below is number -
  // 1.
  if (number > s.Plots.Count()) {
    std::cerr << "solmon-cli plot: " << project << " has no plot " << number << " (it holds "
              << s.Plots.Count() << (s.Plots.Count() == 1 ? " plot" : " plots") << ")\n";
    return kUsage;
  }
  // Held in `gui` until return, so drawing and text measuring have fonts without a display.
  const auto gui = StartHeadlessGui();
  Plot& plot = s.Plots.PlotList()[static_cast<std::size_t>(number - 1)];
  const QByteArray bytes = ui::PlotImageBytes(plot, *format, scale);
  ReplaceFile(*out, {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size())});
  std::printf("Wrote %s: plot %d \"%s\" of %s\n", out->c_str(), number,
              plot.Info.Title.Text().c_str(), project.c_str());
  return kOk;
#else
  (void)number;
  (void)scale;
  std::cerr << "solmon-cli plot: this solmon-cli was built without Qt and cannot draw plots\n";
  // The command line was valid, so this is a failure exit, not a usage one.
  return kFailed;
#endif
}

}  // namespace solmon::cli
