// Writes project files with plots for the checks of `solmon-cli plot`:
//   solmon_plot_projects DIR
// DIR/plots.SMN holds a study of three lines, a monthly plot, a plot on log
// axes and 20 plots whose records are random but valid; DIR/hostile.SMN the
// hostile plots a file from elsewhere may hold.

#include <iostream>
#include <random>

#include "core/files/project_file.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"
#include "support/project_fixtures.h"

namespace {

using namespace solmon;

void Write(ProjectState& s, const std::string& path) {
  WriteProject(s, path);
  std::cout << path << ": " << s.Plots.Count() << " plots\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: solmon_plot_projects DIR\n";
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  // The legends are measured as the program measures them (in a font wider
  // than they are drawn in), with the recorder's rule for a font's width.
  testing::RecordingPlotCanvas measure;
  ProjectState s = testing::RecognisableProject();
  s.Plots.DisposeAllPlots();
  testing::AddThreeLinePlot(s.Plots, measure);
  testing::AddMonthlyPlot(s.Plots, measure);
  testing::AddLogPlot(s.Plots, measure);
  std::mt19937 rng(17);
  for (int i = 0; i < 20; ++i) {
    s.Plots.MakeNewPlot(0);
    *s.Plots.MPtr() = testing::RandomValidPlot(rng);
  }
  Write(s, dir + "plots.SMN");
  s.Plots.DisposeAllPlots();
  for (const auto& h : testing::HostilePlots()) {
    if (!h.inFile) continue;
    s.Plots.MakeNewPlot(0);
    *s.Plots.MPtr() = h.plot;
  }
  Write(s, dir + "hostile.SMN");
  return 0;
}
