/*
 * Tests the monthly plot path. MonthlyQuantities lists what a project can plot: the report's
 * columns from the performance results, or seven weather quantities. ProposeMonthlyRange suggests
 * bounds, an interval and a decimal form for a selection. BuildMonthlyLines turns a
 * MonthlyPlotChoice into plot lines, or names the dialog box whose text makes no axis, and
 * MakeNewPlot draws those lines. The helpers Quantity and Choice build inputs by hand, so the
 * range and line rules can be checked without running a calculation.
 */
#include "core/study/monthly_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/rows/pool_heating.h"
#include "core/plot/plot_make.h"
#include "support/calc_fixture.h"
#include "support/plot_recorder.h"

namespace solmon {
namespace {

using testing::RecordingPrompts;
using testing::SampleProject;

// Builds a quantity from twelve month values. The array is 0-based but values is read at 1..12, so
// months[0] goes to values[1] (January); values[0] is not set here.
MonthlyQuantity Quantity(int number, const std::string& text, std::array<double, 12> months,
                         const std::string& units = " [C]") {
  MonthlyQuantity q{number, text, units, {}};
  for (int m = 1; m <= 12; ++m) q.values[m] = months[m - 1];
  return q;
}

// Month values in degrees. kMains stays between 7 and 17, so the log-axis cases can use it;
// kAmbient starts at -2.
const std::array<double, 12> kAmbient = {-2, 0, 5, 10, 15, 20, 23, 22, 17, 11, 5, 0};
const std::array<double, 12> kMains = {7, 7, 8, 10, 12, 14, 16, 17, 15, 12, 10, 8};

// Wraps a selection and the texts of the minimum, maximum and interval boxes into a choice. The
// form is fixed decimals with 0 digits unless a test overrides it.
MonthlyPlotChoice Choice(std::vector<MonthlyQuantity> selected, const std::string& lo,
                         const std::string& hi, const std::string& interval = "5") {
  MonthlyPlotChoice c;
  c.selected = std::move(selected);
  c.minText = lo;
  c.maxText = hi;
  c.intervalText = interval;
  c.form = {DecStyle::FixedDecimal, 0};
  return c;
}

TEST(MonthlyPlot, TheListHoldsTheReportsColumnsOrTheSevenWeatherQuantities) {
  struct Case {
    int kind;
    std::vector<std::string> texts;
  };
  // The expected names depend on the kind stored in SheetKind[1]. Kind 9 gives four items, kind 6
  // gives six and the others five, and for every kind the first quantity is an energy in GJ.
  const std::vector<Case> cases = {
      {2, {"Solar", "Heat", "Dhw", "Aux", "f  "}},
      {9, {"Solar", "Dhw", "Aux", "f  "}},  // four report columns, four items
      {4, {"Solar", "Load", "Aux", "f  "}},
      {6, {"Q Coll", "Q Pool", "Load", "Aux", "f  ", "Pool T"}},
  };
  for (const Case& c : cases) {
    ProjectState s = SampleProject(0);
    s.SheetKind[1] = static_cast<std::int16_t>(c.kind);
    // Each item is numbered from 1 in list order, as checked by list[i].number.
    const auto list = MonthlyQuantities(s, MonthlySource::Performance);
    ASSERT_EQ(list.size(), c.texts.size()) << c.kind;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].number, static_cast<int>(i) + 1);
      EXPECT_EQ(list[i].text, c.texts[i]);
    }
    EXPECT_EQ(list[0].units, " [GJ]");
  }

  ProjectState s = SampleProject(0);
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  const auto results = MonthlyQuantities(s, MonthlySource::Performance);
  // After a completed run, the fifth quantity takes its twelve values straight from column 5 of
  // MonthlyResults, month by month.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(results[4].values[m], s.Results.MonthlyResults[m][5]);

  // The weather source gives seven quantities whatever the sheet kind; sample 0 labels them in SI,
  // and sample 1 in English units.
  const auto weather = MonthlyQuantities(s, MonthlySource::Weather);
  ASSERT_EQ(weather.size(), 7u);
  const std::vector<std::string> si = {" [kJ/m2]", " [C]",      " [kg/kg]", " [C]",
                                       " [ ]",     " [C-days]", " [C]"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(weather[i].units, si[i]) << weather[i].text;
  EXPECT_EQ(weather[0].text, "Hor. Solar");
  EXPECT_EQ(weather[6].text, "Sky Temp.");
  for (int m = 1; m <= 12; ++m) {
    // The weather values come from the location: ambient temperature through MonthValue of the
    // record, and degree-days and sky temperatures converted from their Real6 storage.
    EXPECT_EQ(weather[1].values[m], MonthValue(s.Location.Record.TAmb, m));
    EXPECT_EQ(weather[5].values[m], Real6ToDouble(s.Location.DegDays[m]));
    EXPECT_EQ(weather[6].values[m], Real6ToDouble(s.Location.TSky[m]));
  }
  const auto english = MonthlyQuantities(SampleProject(1), MonthlySource::Weather);
  EXPECT_EQ(english[0].units, " [Btu/ft2]");
  EXPECT_EQ(english[5].units, " [F-days]");
}

TEST(MonthlyPlot, TheProposedRangeIsRoundedWithAnIntervalThatDividesIt) {
  struct Case {
    std::string name;
    std::vector<std::array<double, 12>> selected;
    bool linear;
    long double min, max;
    int digits;
    std::optional<std::string> interval;
  };
  std::array<double, 12> fraction{}, large{}, flat{};
  for (int m = 0; m < 12; ++m) {
    // fraction runs from 0.23 to 0.87, large from 120000 to 980000, and flat is 4 in every month.
    fraction[m] = 0.23 + 0.64 * m / 11;
    large[m] = 120000 + 860000.0 * m / 11;
    flat[m] = 4;
  }
  // The bounds round outward to a step the interval divides. For example, ambient -2..23 becomes
  // -10..30 in steps of 5, and fraction 0.23..0.87 becomes 0..1 in steps of 0.2. A log axis keeps
  // the data's own 7 and 17 and offers no interval.
  const std::vector<Case> cases = {
      {"a fraction", {fraction}, true, 0, 1, 2, "0.200"},
      {"temperatures", {kAmbient}, true, -10, 30, 0, "5.000"},
      {"two quantities: the range of both", {kMains, kAmbient}, true, -10, 30, 0, "5.000"},
      {"a wide range keeps two digits", {large}, true, 100000, 1000000, 2, "100000.000"},
      {"log: no interval, no finer step", {kMains}, false, 7, 17, 0, std::nullopt},
      {"equal values are not rounded", {flat}, true, 4, 4, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<MonthlyQuantity> selected;
    for (const auto& months : c.selected) selected.push_back(Quantity(1, "q", months));
    const MonthlyRangeProposal p = ProposeMonthlyRange(selected, c.linear, "5", 2);
    ASSERT_TRUE(p.any) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(p.min), static_cast<double>(c.min)) << c.name;
    EXPECT_DOUBLE_EQ(static_cast<double>(p.max), static_cast<double>(c.max)) << c.name;
    EXPECT_EQ(p.form.Style, DecStyle::FixedDecimal) << c.name;
    EXPECT_EQ(p.form.Digits, c.digits) << c.name;
    EXPECT_EQ(p.interval, c.interval) << c.name;
  }
  // An empty selection, or one whose every month is kNoValue, proposes nothing: any stays false.
  EXPECT_FALSE(ProposeMonthlyRange({}, true, "5", 2).any);
  std::array<double, 12> none{};
  none.fill(kNoValue);
  EXPECT_FALSE(ProposeMonthlyRange({Quantity(1, "q", none)}, true, "5", 2).any);
}

// Both lines get the y range typed in the boxes. That gives 8 major ticks, since (30 - -10) / 5 =
// 8, and the x axis runs over months 1..12 with 11 ticks.
TEST(MonthlyPlot, LaterLinesShareTheFirstLinesRange) {
  MonthlyPlotChoice c =
      Choice({Quantity(2, "Amb. Temp.", kAmbient), Quantity(4, "Mains Temp.", kMains)}, "-10", "30",
             "5.000");
  c.grid = true;
  c.smoothing = true;
  c.form = {DecStyle::FloatDecimal, 1};
  const MonthlyPlotLines built = BuildMonthlyLines(c);
  ASSERT_TRUE(built.ok());
  ASSERT_EQ(built.lines.size(), 2u);
  for (int k = 1; k <= 2; ++k) {
    const PlotLine& line = built.lines[k - 1];
    const PlotInfoRec& l = line.Info;
    EXPECT_EQ(l.PlotNo, k);
    EXPECT_EQ(l.ColorNo, k);  // blue with symbol 1, red with symbol 2
    EXPECT_EQ(l.SymbolNo, k);
    EXPECT_FALSE(l.DoYScale);
    EXPECT_TRUE(l.DoSpline);
    EXPECT_EQ(l.NPts, 12);
    EXPECT_EQ(l.XYDataSize, 96);
    EXPECT_EQ(l.FirstRun, 1);
    EXPECT_EQ(l.LastRun, 12);
    EXPECT_EQ(l.AxisName[1].Text(), "Month");
    EXPECT_EQ(l.MajorTicks[1], 11);
    EXPECT_EQ(l.MinV[1].Value(), 1);
    EXPECT_EQ(l.MaxV[1].Value(), 12);
    EXPECT_EQ(l.Form[1].Digits, 0);
    EXPECT_EQ(l.MinV[2].Value(), -10);
    EXPECT_EQ(l.MaxV[2].Value(), 30);
    EXPECT_EQ(l.MajorTicks[2], 8);
    EXPECT_EQ(l.Form[2].Style, DecStyle::FloatDecimal);
    EXPECT_EQ(l.Form[2].Digits, 1);
    EXPECT_TRUE(l.GridLines[1]);  // the one box sets the grid of both axes
    EXPECT_TRUE(l.GridLines[2]);
    EXPECT_FALSE(l.LogLinear[2]);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(line.X[m - 1], m);
  }
  // Only the first line's axis carries the quantity's number and name; Y[6] of the second line is
  // July's mains value, 16.
  EXPECT_EQ(built.lines[0].Info.AxisVar[2], 2);
  EXPECT_EQ(built.lines[0].Info.AxisName[2].Text(), "Amb. Temp. [C]");
  EXPECT_EQ(built.lines[1].Y[6], 16);

  // The plot: both titles from the first line, a legend per line above the
  // plot, no right-hand scale title.
  PlotStore store;
  testing::RecordingPlotCanvas measure;
  // The plot has four texts: the two axis titles, then one legend for each line, whose
  // LegendPlotNo ties it to its line.
  const Plot& plot = MakeNewPlot(store, 1, built.lines, measure);
  EXPECT_EQ(plot.Info.PlotType, 1);
  ASSERT_EQ(plot.Texts.size(), 4u);
  EXPECT_EQ(plot.Texts[0].theText.Text(), "Month");
  EXPECT_EQ(plot.Texts[1].theText.Text(), "Amb. Temp. [C]");
  EXPECT_EQ(plot.Texts[2].LegendPlotNo, 1);
  EXPECT_EQ(plot.Texts[3].theText.Text(), "Mains Temp. [C]");
  EXPECT_EQ(plot.Texts[3].LegendPlotNo, 2);
}

// Each case names the box that keeps the focus, and lines are built only when no box does. The
// message stays empty because the focused box is the answer. Examples: "1,5" is not read as a
// number; "5" and "5.0" are equal bounds; a log axis needs a minimum above 0; an interval of 100
// is larger than the range of 40; blanks around the numbers are accepted.
TEST(MonthlyPlot, NumbersThatMakeNoAxisKeepTheDialogOpenOnTheirBox) {
  struct Case {
    std::string name, lo, hi, interval;
    bool log;
    MonthlyBox focus;
  };
  const std::vector<Case> cases = {
      {"no minimum", "", "30", "5", false, MonthlyBox::Minimum},
      {"a minimum that is no number", "1,5", "30", "5", false, MonthlyBox::Minimum},
      {"no maximum", "0", " ", "5", false, MonthlyBox::Maximum},
      {"equal bounds", "5", "5.0", "5", false, MonthlyBox::Maximum},
      {"a maximum below the minimum", "30", "-10", "5", false, MonthlyBox::Maximum},
      {"log from 0", "0", "100", "5", true, MonthlyBox::Minimum},
      {"log below 0", "-5", "-1", "5", true, MonthlyBox::Minimum},
      {"an interval that is no number", "-10", "30", "x", false, MonthlyBox::Interval},
      {"an interval of 0", "-10", "30", "0", false, MonthlyBox::Interval},
      {"an interval beyond the range", "-10", "30", "100", false, MonthlyBox::Interval},
      {"log hides the interval", "1", "100", "x", true, MonthlyBox::None},
      {"blanks around numbers", " -10 ", " 30", " 5 ", false, MonthlyBox::None},
  };
  // Every mains value is positive, so the log cases fail only on their typed bounds.
  std::array<double, 12> positive = kMains;
  for (const Case& c : cases) {
    MonthlyPlotChoice choice = Choice({Quantity(1, "q", positive)}, c.lo, c.hi, c.interval);
    choice.log = c.log;
    const MonthlyPlotLines built = BuildMonthlyLines(choice);
    EXPECT_EQ(built.focus, c.focus) << c.name;
    EXPECT_TRUE(built.message.empty()) << c.name;
    EXPECT_EQ(built.lines.empty(), c.focus != MonthlyBox::None) << c.name;
  }
}

// On a log axis the degree-days reach 0 first in July, point 7, and the message names that point;
// no lines are returned. The same selection on a linear axis from 0 builds.
TEST(MonthlyPlot, ALogAxisNamesTheFirstMonthItCannotShow) {
  std::array<double, 12> degreeDays = {700, 600, 450, 250, 90, 10, 0, 0, 40, 200, 420, 650};
  MonthlyPlotChoice c = Choice(
      {Quantity(2, "Amb. Temp.", kMains), Quantity(6, "Deg.-Days", degreeDays)}, "1", "1000");
  c.log = true;
  const MonthlyPlotLines built = BuildMonthlyLines(c);
  EXPECT_EQ(built.message, "Log of zero or negative number in point 7");
  EXPECT_TRUE(built.lines.empty());
  c.log = false;
  c.minText = "0";
  EXPECT_TRUE(BuildMonthlyLines(c).ok());
}

// summer has values only from May to September, and winter only from January to March and in
// November and December.
TEST(MonthlyPlot, MonthsWithoutValuesAreLeftOutOfTheLine) {
  std::array<double, 12> summer{}, winter{};
  for (int m = 1; m <= 12; ++m) {
    summer[m - 1] = m >= 5 && m <= 9 ? m : kNoValue;
    winter[m - 1] = m <= 3 || m >= 11 ? m : kNoValue;
  }
  MonthlyPlotChoice c =
      Choice({Quantity(1, "f  ", summer), Quantity(1, "f  ", winter)}, "1", "12", "2");
  c.log = true;  // the months without values are not refused
  const MonthlyPlotLines built = BuildMonthlyLines(c);
  ASSERT_TRUE(built.ok()) << built.message;
  // Months holding kNoValue are dropped from X and Y, and NPts and LastRun count only the points
  // kept.
  EXPECT_EQ(built.lines[0].X, (std::vector<double>{5, 6, 7, 8, 9}));
  EXPECT_EQ(built.lines[0].Y, (std::vector<double>{5, 6, 7, 8, 9}));
  EXPECT_EQ(built.lines[0].Info.NPts, 5);
  EXPECT_EQ(built.lines[0].Info.LastRun, 5);
  // A season over the year end: the line breaks between March and November.
  const std::vector<double>& x = built.lines[1].X;
  ASSERT_EQ(x.size(), 6u);
  EXPECT_EQ(x[2], 3);
  // A NaN pair is put between March and November, so the five winter months make six entries.
  EXPECT_TRUE(std::isnan(x[3]) && std::isnan(built.lines[1].Y[3]));
  EXPECT_EQ(x[4], 11);
  const std::array<double, 12> none = {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue,
                                       kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};
  // A quantity with no values at all still gives a line, with 0 points.
  EXPECT_EQ(BuildMonthlyLines(Choice({Quantity(1, "q", none)}, "0", "1", "0.2")).lines[0].Info.NPts,
            0);

  // A pool's results outside its season.
  ProjectState s = SampleProject(0);
  // Kind 6 leaves months outside the season as kNoValue: January of the first quantity, for
  // example, so the fifth quantity plots only May to September.
  s.SheetKind[1] = 6;
  RecordingPrompts prompts;
  ASSERT_EQ(RunCalculation(s, false, prompts), RunOutcome::Completed);
  const auto pool = MonthlyQuantities(s, MonthlySource::Performance);
  EXPECT_EQ(pool[0].values[1], kNoValue);
  const MonthlyPlotLines poolLines = BuildMonthlyLines(Choice({pool[4]}, "0", "1", "0.2"));
  ASSERT_TRUE(poolLines.ok());
  EXPECT_EQ(poolLines.lines[0].X, (std::vector<double>{5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace solmon
