// Drawing a plot on the recording canvas: three lines of 60 points, each a
// spline with symbols, grid lines, and four text items.

#include <benchmark/benchmark.h>

#include "core/plot/plot_display.h"
#include "support/plot_fixtures.h"
#include "support/plot_recorder.h"

namespace {

using namespace solmon;

void DrawThreeLinePlot(benchmark::State& state) {
  testing::RecordingPlotCanvas canvas;
  PlotStore store;
  Plot& plot = testing::AddThreeLinePlot(store, canvas, 60);
  plot.Texts.resize(4);  // the two titles and two of the legends
  for (auto _ : state) {
    canvas.Clear();
    DisplayPlot(plot, canvas);
    benchmark::DoNotOptimize(canvas.ops.data());
  }
  state.counters["drawn"] = static_cast<double>(canvas.ops.size());
}
BENCHMARK(DrawThreeLinePlot)->Unit(benchmark::kMicrosecond);

}  // namespace
