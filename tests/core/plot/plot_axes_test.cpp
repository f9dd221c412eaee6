/*
 * Tests the axis helpers. NiceAxisRange widens a range in place to multiples of a step. AxisTicks
 * walks an axis from its minimum to its maximum, and NextTick yields one tick at a time with its
 * value, pixel, label, showLabel and reachedMax. ValueToPixel maps a value onto the plot area, and
 * SplitExponentLabel breaks an exponent label into mantissa, times sign and exponent. Every tick
 * test uses a fresh plot area whose X axis spans pixels 100 to 450 and whose Y axis runs from 300
 * up to 50.
 */
#include "core/plot/plot_axes.h"

#include <gtest/gtest.h>

#include "support/plot_fixtures.h"

namespace solmon {
namespace {

using testing::LineSpec;
using testing::MakeLine;

TEST(NiceAxisRange, WidensToMultiplesOfItsStep) {
  // The ends as the builders hand them over: doubles (0.03 - 0.01 is then
  // a little short of 0.02, so 0.02 is a step that exceeds the range).
  struct Case {
    double min, max;
    // The expected ends are long double because NiceAxisRange rewrites long double ends in place.
    long double niceMin, niceMax;
  };
  const Case cases[] = {
      {0.23, 0.87, 0, 1},        // step 1
      {13, 87, 10, 90},          // step 10
      {0.01, 0.03, 0, 0.04L},    // step 0.02
      {0.15, 0.3, 0, 0.4L},      // step 0.2
      {-3.2, 7.9, -10, 10},      // step 10
      {250, 1830, 0, 2000},      // step 1000
      {0, 0, 0, 0},              // still no range after widening by 10 %
      {5, 5, 4, 6},              // widened to 4.5 .. 5.5, then step 1
      {1, 1 + 1e-11, 1, 1 + 1e-11L},  // narrower than 1E-10: unchanged
  };
  for (const Case& c : cases) {
    // The double ends widen to long double before the call, so NiceAxisRange sees the inexact
    // binary values of the cases.
    long double lo = c.min, hi = c.max;
    NiceAxisRange(lo, hi);
    // Both sides are narrowed to double first, so the 1e-15 tolerance absorbs any long double
    // digits beyond double precision.
    EXPECT_NEAR(static_cast<double>(lo), static_cast<double>(c.niceMin), 1e-15) << c.min << " " << c.max;
    EXPECT_NEAR(static_cast<double>(hi), static_cast<double>(c.niceMax), 1e-15) << c.min << " " << c.max;
  }
}

// A width of 1e3 on values near 1e18 is only checked to stay enclosed. A NaN low end must leave
// the high end untouched.
TEST(NiceAxisRange, EndsOnRangesFarNarrowerThanTheirValues) {
  long double lo = 1e18L, hi = 1e18L + 1e3L;
  NiceAxisRange(lo, hi);
  EXPECT_LE(lo, 1e18L);
  EXPECT_GE(hi, 1e18L + 1e3L);
  long double nanLo = NAN, nanHi = 1;
  NiceAxisRange(nanLo, nanHi);
  EXPECT_EQ(nanHi, 1);
}

// The store is local, so only the returned Info of the new plot outlives the call.
TPlotWInfo NewPlotArea() {
  PlotStore store;
  return store.MakeNewPlot(0).Info;  // X 100..450, Y 300 up to 50
}

std::vector<double> TickValues(const std::vector<AxisTick>& ticks) {
  std::vector<double> v;
  for (const auto& t : ticks) v.push_back(static_cast<double>(t.value));
  return v;
}

// Only ticks with showLabel are kept, so skipped labels leave no gaps in the list.
std::vector<std::string> Labels(const std::vector<AxisTick>& ticks) {
  std::vector<std::string> v;
  for (const auto& t : ticks)
    if (t.showLabel) v.push_back(t.label);
  return v;
}

TEST(AxisTicks, LogAxisOfThreeDecadesTicksEveryDigitAndLabelsDecades) {
  LineSpec s;
  testing::SetLogAxis(s, 2, 1, 1000, {DecStyle::FixedDecimal, 0});
  const PlotLine l = MakeLine(1, {}, {}, s);
  // The axis argument 2 selects Y, which runs from pixel 300 up to 50.
  const auto ticks = AxisTicks(l.Info, NewPlotArea(), 2);
  std::vector<double> expected;
  for (double decade : {1.0, 10.0, 100.0})
    for (int t = 1; t <= 9; ++t) expected.push_back(t * decade);
  // Nine ticks per decade times three decades, plus the closing 1000, gives 28 ticks.
  expected.push_back(1000);
  const auto values = TickValues(ticks);
  ASSERT_EQ(values.size(), expected.size());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9 * expected[i]);
  EXPECT_EQ(Labels(ticks), (std::vector<std::string>{"1", "10", "100", "1000"}));
  EXPECT_TRUE(ticks.back().reachedMax);
  EXPECT_EQ(ticks.front().pixel, 300);
  EXPECT_EQ(ticks.back().pixel, 50);
  // ticks[9] is 10, one decade of three on a 250-pixel axis, so 300 - 83 = 217.
  EXPECT_EQ(ticks[9].pixel, 300 - 250 / 3);  // 10 is a third of the way up
}

TEST(AxisTicks, LogAxisOfFourDecadesTicksOnlyDecadesWithExponentLabels) {
  LineSpec s;
  // FloatDecimal with no digits turns the decade labels into exponent form.
  testing::SetLogAxis(s, 1, 0.1L, 1000, {DecStyle::FloatDecimal, 0});
  const PlotLine l = MakeLine(1, {}, {}, s);
  const auto ticks = AxisTicks(l.Info, NewPlotArea(), 1);
  const auto values = TickValues(ticks);
  ASSERT_EQ(values.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(values[i], std::pow(10.0, static_cast<int>(i) - 1), 1e-12);
  EXPECT_EQ(Labels(ticks), (std::vector<std::string>{"1E-01", "1E+00", "1E+01", "1E+02", "1E+03"}));
  // 1 to 10000 is also four decades and again gives five ticks.
  s.xMin = 1;
  s.xMax = 10000;
  EXPECT_EQ(AxisTicks(MakeLine(1, {}, {}, s).Info, NewPlotArea(), 1).size(), 5u);
}

TEST(AxisTicks, LinearAxisOfFiveIntervals) {
  LineSpec s;
  s.xMin = 0;
  s.xMax = 1;
  s.formX = {DecStyle::FixedDecimal, 1};
  const PlotInfoRec l = MakeLine(1, {}, {}, s).Info;
  const auto ticks = AxisTicks(l, NewPlotArea(), 1);
  ASSERT_GE(ticks.size(), 6u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(static_cast<double>(ticks[i].value), 0.2 * i, 1e-15);
    // With five intervals over 350 pixels, each step is 70 pixels.
    EXPECT_EQ(ticks[i].pixel, 100 + 70 * i);
  }
  EXPECT_EQ(ticks.back().value, 1.0L);
  EXPECT_TRUE(ticks.back().reachedMax);
  EXPECT_EQ(ticks.back().label, "1.0");
  // A step that lands just below the end gives one more tick, clamped to it.
  const AxisTick shortOf = NextTick(l, NewPlotArea(), 1, 6, 0.8L - 1e-17L, 0);
  EXPECT_LT(shortOf.value, 1.0L);
  EXPECT_FALSE(shortOf.reachedMax);
  const AxisTick last = NextTick(l, NewPlotArea(), 1, 7, shortOf.value, 0);
  EXPECT_EQ(last.value, 1.0L);
  EXPECT_TRUE(last.reachedMax);
  // NoShow hides every label; a negative MajorTicks counts as its size.
  PlotInfoRec hidden = l;
  hidden.Form[1] = {{DecStyle::NoShow, 0}};
  hidden.MajorTicks[1] = -5;
  const auto h = AxisTicks(hidden, NewPlotArea(), 1);
  // The count matches the plain axis, so -5 ticks like 5.
  EXPECT_EQ(h.size(), ticks.size());
  EXPECT_TRUE(Labels(h).empty());
}

TEST(AxisTicks, AnAxisThatCannotBeTickedHasNoTicks) {
  const auto area = NewPlotArea();
  const auto ticksOf = [&](auto change) {
    LineSpec s;
    change(s);
    return AxisTicks(MakeLine(1, {}, {}, s).Info, area, 1).size();
  };
  // These cases give no ticks: a log axis with a zero or negative minimum, an empty range, zero
  // major ticks, or a NaN or infinite end.
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.logX = true; s.xMin = 0; }), 0u);
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.logX = true; s.xMin = -1; s.xMax = 10; }), 0u);
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.xMax = s.xMin; }), 0u);
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.majorX = 0; }), 0u);
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.xMax = NAN; }), 0u);
  EXPECT_EQ(ticksOf([](LineSpec& s) { s.xMin = -INFINITY; }), 0u);
  // Steps too fine to change the values end the walk.
  EXPECT_LE(ticksOf([](LineSpec& s) { s.xMin = 1e19L; s.xMax = 1e19L + 1; s.majorX = 32767; }),
            static_cast<std::size_t>(kMaxTicks));
}

TEST(ValueToPixel, MapsLinearlyOrByLogarithmAndClamps) {
  const auto area = NewPlotArea();
  LineSpec s;
  s.xMin = 0;
  s.xMax = 10;
  s.logY = true;
  s.yMin = 1;
  s.yMax = 100;
  const PlotInfoRec l = MakeLine(1, {}, {}, s).Info;
  // X 0..10 over 100..450: 5 maps to 100 + 175 = 275.
  EXPECT_EQ(ValueToPixel(l, area, 1, 5), 275);
  EXPECT_EQ(ValueToPixel(l, area, 1, 1e30L), kPixelLimit);
  EXPECT_EQ(ValueToPixel(l, area, 1, -1e30L), -kPixelLimit);
  // Y is log 1..100, so 10 lies halfway: 300 - 125 = 175.
  EXPECT_EQ(ValueToPixel(l, area, 2, 10), 175);
  EXPECT_EQ(ValueToPixel(l, area, 1, NAN), std::nullopt);
  // A log axis has no pixel for zero or negative values.
  EXPECT_EQ(ValueToPixel(l, area, 2, 0), std::nullopt);
  EXPECT_EQ(ValueToPixel(l, area, 2, -3), std::nullopt);
}

TEST(SplitExponentLabel, MantissaAndExponentRules) {
  struct Case {
    const char* label;
    const char* mantissa;
    bool times;
    const char* exponent;
  };
  const Case cases[] = {
      {"1E+03", "", false, "3"},     {"-1E-02", "-", false, "-2"},
      {"2.5E+10", "2.5", true, "10"}, {"1.0E+00", "1.0", true, "0"},
      {"3E-12", "3", true, "-12"},
  };
  for (const Case& c : cases) {
    const auto e = SplitExponentLabel(c.label);
    ASSERT_TRUE(e) << c.label;
    EXPECT_EQ(e->mantissa, c.mantissa) << c.label;
    EXPECT_EQ(e->times, c.times) << c.label;
    EXPECT_EQ(e->exponent, c.exponent) << c.label;
  }
  // A label without an exponent part gives no split.
  EXPECT_FALSE(SplitExponentLabel("150.5"));
}

}  // namespace
}  // namespace solmon
