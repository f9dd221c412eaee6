// A repaint of the plot window: the three-line plot of 60 points each, with
// splines, symbols, grid lines and four text items, drawn through the
// painter canvas into an image of the window's client size, as the window
// paints it; and a monthly plot built and painted.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "core/plot/plot_display.h"
#include "support/calc_fixture.h"
#include "support/plot_fixtures.h"
#include "support/study_fixtures.h"
#include "ui/render/painter_plot_canvas.h"

namespace {

using namespace solmon;

// Paints the plot `plot` gives, on each iteration, into a window of the
// client size of a new plot, as the window paints.
template <class MakePlot>
void PaintEachTime(benchmark::State& state, MakePlot plot) {
  QImage window(600, 410, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    Plot& p = plot();
    window.fill(Qt::lightGray);
    QPainter painter(&window);
    ui::PainterPlotCanvas canvas(&painter);
    DisplayPlot(p, canvas);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}

void RepaintPlotWindow(benchmark::State& state) {
  ui::PainterPlotCanvas measure(nullptr);
  PlotStore store;
  Plot& plot = testing::AddThreeLinePlot(store, measure, 60);
  plot.Texts.resize(4);
  PaintEachTime(state, [&plot]() -> Plot& { return plot; });
}
BENCHMARK(RepaintPlotWindow)->Unit(benchmark::kMillisecond);

// A monthly plot of two temperatures as the dialog's OK makes it, measured
// as the plot window measures its legends, then painted as the window does.
void BuildAndPaintMonthlyPlot(benchmark::State& state) {
  const ProjectState s = testing::SampleProject(0);
  ui::PainterPlotCanvas measure(nullptr);
  PlotStore store;
  PaintEachTime(state, [&]() -> Plot& {
    store = PlotStore();
    return testing::AddMonthlyWeatherPlot(s, store, measure);
  });
}
BENCHMARK(BuildAndPaintMonthlyPlot)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);  // fonts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
