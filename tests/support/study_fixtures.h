#pragma once
// Plots as the study dialogs make them, for the benchmarks.

#include "core/model/numbers.h"
#include "core/plot/plot_make.h"
#include "core/study/monthly_plot.h"

namespace solmon::testing {

// The monthly plot of the location's ambient and mains temperatures, smoothed
// with grid lines, on the range the dialog proposes: the lines built, the
// plot made with its titles and legends.
inline Plot& AddMonthlyWeatherPlot(const ProjectState& s, PlotStore& store, PlotCanvas& measure) {
  const std::vector<MonthlyQuantity> weather = MonthlyQuantities(s, MonthlySource::Weather);
  MonthlyPlotChoice choice;
  choice.selected = {weather[1], weather[3]};
  const MonthlyRangeProposal range = ProposeMonthlyRange(choice.selected, true, "5", 2);
  choice.minText = FormatValue(range.min, range.form);
  choice.maxText = FormatValue(range.max, range.form);
  choice.intervalText = range.interval.value_or("5");
  choice.form = range.form;
  choice.grid = true;
  choice.smoothing = true;
  return MakeNewPlot(store, 1, BuildMonthlyLines(choice).lines, measure);
}

}  // namespace solmon::testing
