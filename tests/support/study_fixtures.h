#pragma once
// Plots as the study dialogs make them, for tests and benchmarks.

#include "core/model/numbers.h"
#include "core/plot/plot_make.h"
#include "core/study/monthly_plot.h"
#include "core/study/parametric_study.h"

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

// The plot of a study of a field shown with one decimal, from 1.25 to 4.75
// in five points (bounds its format cannot show exactly): the solar fraction
// with grid lines, the savings on their own scale, titles and legends.
inline Plot& AddParametricPlot(PlotStore& store, PlotCanvas& measure) {
  ParametricResult r;
  r.outcome = StudyOutcome::Completed;
  r.economics = true;
  r.X = {1.25, 2.125, 3.0, 3.875, 4.75};
  r.SolarFraction = {0.21, 0.37, 0.49, 0.58, 0.64};
  r.Savings = {-1234.5, -210.25, 512.75, 1033.5, 1398.25};
  ParametricRequest request;
  request.row.caption = "Collector panel area [m2]";
  request.row.form = {DecStyle::FixedDecimal, 1};
  request.first = r.X.front();
  request.last = r.X.back();
  request.points = static_cast<int>(r.X.size());
  return MakeNewPlot(store, 2, ParametricLines(r, request, {}), measure);
}

}  // namespace solmon::testing
