// The parametric study against the runs it is made of, and a monthly plot
// built from the dialog's choice and drawn on the recording canvas.

#include <benchmark/benchmark.h>

#include "core/plot/plot_display.h"
#include "core/study/parametric_study.h"
#include "support/calc_fixture.h"
#include "support/plot_recorder.h"
#include "support/study_fixtures.h"

namespace {

using namespace solmon;
using namespace solmon::testing;

constexpr int kPoints = 250;
constexpr int kPanelArea = 2;  // the flat plate's "Collector panel area"

// Water storage (kind 2) with a flat plate and economics.
ProjectState StudiedProject() {
  ProjectState s = SampleProject(0);
  s.SheetKind[3] = 1;
  PrepareCurrentSheets(s);
  return s;
}

// 250 points of the collector panel area, from 1 to 20 m^2.
void ParametricStudy(benchmark::State& state) {
  ProjectState s = StudiedProject();
  const ParametricRequest request{StudiedRowOf(SheetModel(s, 2), kPanelArea), 1, 20, kPoints};
  RecordingPrompts prompts;
  for (auto _ : state) {
    const ParametricResult r = RunParametricStudy(s, request, prompts);
    benchmark::DoNotOptimize(r.SolarFraction.data());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(ParametricStudy)->Unit(benchmark::kMillisecond);

// The same 250 runs, each after setting the area in the project.
void TwoHundredFiftyRuns(benchmark::State& state) {
  ProjectState s = StudiedProject();
  RecordingPrompts prompts;
  for (auto _ : state) {
    for (int i = 1; i <= kPoints; ++i) {
      s.SetParamValue(2, 1, kPanelArea, 1 + 19.0 / (kPoints - 1) * (i - 1));
      RunCalculation(s, false, prompts);
      benchmark::DoNotOptimize(s.Economics.LifeCycleSavings);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(TwoHundredFiftyRuns)->Unit(benchmark::kMillisecond);

void BuildAndDrawMonthlyPlot(benchmark::State& state) {
  const ProjectState s = StudiedProject();
  RecordingPlotCanvas canvas;
  for (auto _ : state) {
    PlotStore store;
    Plot& plot = AddMonthlyWeatherPlot(s, store, canvas);
    canvas.Clear();
    DisplayPlot(plot, canvas);
    benchmark::DoNotOptimize(canvas.ops.data());
  }
}
BENCHMARK(BuildAndDrawMonthlyPlot)->Unit(benchmark::kMicrosecond);

}  // namespace
