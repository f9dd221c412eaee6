// A repaint of the plot window: the three-line plot of 60 points each, with
// splines, symbols, grid lines and four text items, drawn through the
// painter canvas into an image of the window's client size, as the window
// paints it.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "core/plot/plot_display.h"
#include "support/plot_fixtures.h"
#include "ui/render/painter_plot_canvas.h"

namespace {

using namespace solmon;

void RepaintPlotWindow(benchmark::State& state) {
  ui::PainterPlotCanvas measure(nullptr);
  PlotStore store;
  Plot& plot = testing::AddThreeLinePlot(store, measure, 60);
  plot.Texts.resize(4);
  QImage window(600, 410, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    window.fill(Qt::lightGray);
    QPainter painter(&window);
    ui::PainterPlotCanvas canvas(&painter);
    DisplayPlot(plot, canvas);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(RepaintPlotWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);  // fonts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
