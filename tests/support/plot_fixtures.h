/*
 * Builds Plot objects for plot tests and benchmarks. LineSpec describes one line's axes and style,
 * MakeLine turns a spec and two columns into a PlotLine, and FunctionLine samples a function for
 * it. The Add* builders hand lines to MakeNewPlot with a store and a canvas and return the plot it
 * makes. RandomValidPlot draws every field from an mt19937 within ranges the program could write,
 * and HostilePlots gives named edge cases. PlotFileBytes serializes a plot the way a project file
 * holds it, so that two plots can be compared byte for byte.
 */
#pragma once
// Plots for tests and benchmarks: lines as the builders make them, plots
// made through MakeNewPlot, plots whose records are random but valid, and
// hostile plots as a file from elsewhere may hold them.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/byte_image.h"
#include "core/model/plot_store.h"
#include "core/plot/plot_make.h"

namespace solmon::testing {

struct LineSpec {
  // By default X runs linearly from 0 to 1 with one decimal and Y from 0 to 1 with two decimals,
  // each with 5 major ticks, and there is no log, grid, spline or own scale.
  std::string xName = "Collector area [m2]", yName = "Solar Fraction";
  long double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  int majorX = 5, majorY = 5;
  bool logX = false, logY = false, grid = false, spline = false, ownScale = false;
  int lineNo = 1, symbolNo = 1, colorNo = 1;
  DecForm formX{DecStyle::FixedDecimal, 1}, formY{DecStyle::FixedDecimal, 2};
};

// Makes axis 1 (X) or 2 (Y) logarithmic from lo to hi, labelled in `form`.
inline void SetLogAxis(LineSpec& s, int axis, long double lo, long double hi, DecForm form) {
  (axis == 1 ? s.logX : s.logY) = true;
  (axis == 1 ? s.xMin : s.yMin) = lo;
  (axis == 1 ? s.xMax : s.yMax) = hi;
  (axis == 1 ? s.formX : s.formY) = form;
}

// The fields where an older version kept its last paint and its mouse
// gestures, filled as it may have left them: nothing writes them now.
inline void FillCarriedPlotFields(TPlotWInfo& w) {
  // The values are arbitrary. The chained assignments give LineNo, SymbolNo and ColorNo 5, the
  // four Hold fields -7, the three rectangles {5, 6, 7, 8}, and oldRight and oldBottom 15.
  w.PlotMinMax = {1, 2, 3, 4};
  w.MaxYAxisWidth = 77;
  w.YScale = 9;
  w.PlotNo = 9;
  w.processedY2Scale = 1;
  w.doSpline = 1;
  w.LineNo = w.SymbolNo = w.ColorNo = 5;
  w.ZeroLine[1] = 3;
  w.HoldH0 = w.HoldHMax = w.HoldV0 = w.HoldVMax = -7;
  w.CenterX = 11;
  w.TopMargin = 12;
  w.PlotRect = w.PlotTextRect = w.oldPlotClipRect = {5, 6, 7, 8};
  w.LastClickPt = {13, 14};
  w.SelectedTextNo = 1;
  w.oldRight = w.oldBottom = 15;
}

// The bytes of a plot as the project file holds them: its record, each
// line's record and columns, each text item's record. Unlike ==, a column
// value that is no number equals itself here.
inline std::vector<std::uint8_t> PlotFileBytes(const Plot& p) {
  std::vector<std::uint8_t> bytes;
  // Appends a record's image, sized by the record type's kImageSize and filled by WriteImage.
  const auto put = [&bytes](const auto& record) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::remove_cvref_t<decltype(record)>::kImageSize);
    WriteImage(record, bytes.data() + at);
  };
  const auto column = [&bytes](const std::vector<double>& c) {
    // The doubles are copied as raw bits, which is why a NaN equals itself here. The empty check
    // keeps memcpy from being called with the pointer of an empty vector.
    const std::size_t at = bytes.size();
    bytes.resize(at + c.size() * sizeof(double));
    if (!c.empty()) std::memcpy(bytes.data() + at, c.data(), c.size() * sizeof(double));
  };
  // The order is the plot record, then for each line its record followed by its X and Y columns,
  // then each text record.
  put(p.Info);
  for (const PlotLine& l : p.Lines) {
    put(l.Info);
    column(l.X);
    column(l.Y);
  }
  for (const PlotTextRec& t : p.Texts) put(t);
  return bytes;
}

// A line numbered `plotNo` through the points (x[i], y[i]).
inline PlotLine MakeLine(int plotNo, const std::vector<double>& x, const std::vector<double>& y,
                         const LineSpec& s = {}) {
  PlotLine l;
  PlotInfoRec& r = l.Info;
  // The point count comes from x alone and is narrowed to 16 bits; the length of y is not compared
  // with it.
  r.NPts = static_cast<std::int16_t>(x.size());
  // One 8-byte slot per point plus one: 12 points give 104.
  r.XYDataSize = static_cast<std::int32_t>((x.size() + 1) * 8);
  r.PlotType = PlotTypeInd::Lines;
  r.DoSpline = s.spline;
  r.DoYScale = s.ownScale;
  r.LogLinear[1] = s.logX;
  r.LogLinear[2] = s.logY;
  r.GridLines[1] = r.GridLines[2] = s.grid;
  r.MinV[1] = Extended(s.xMin);
  r.MaxV[1] = Extended(s.xMax);
  r.MinV[2] = Extended(s.yMin);
  r.MaxV[2] = Extended(s.yMax);
  r.FirstRun = 1;
  // The run covers every point, from 1 to NPts.
  r.LastRun = r.NPts;
  r.MajorTicks[1] = static_cast<std::int16_t>(s.majorX);
  r.MajorTicks[2] = static_cast<std::int16_t>(s.majorY);
  r.AxisName[1].SetText(s.xName);
  r.AxisName[2].SetText(s.yName);
  r.PlotNo = static_cast<std::int16_t>(plotNo);
  r.Form[1] = {s.formX};
  r.Form[2] = {s.formY};
  r.LineNo = static_cast<std::int16_t>(s.lineNo);
  r.SymbolNo = static_cast<std::int16_t>(s.symbolNo);
  r.ColorNo = static_cast<std::int16_t>(s.colorNo);
  l.X = x;
  l.Y = y;
  return l;
}

// n points of f spread evenly over [a, b].
template <class F>
PlotLine FunctionLine(int plotNo, int n, double a, double b, F f, const LineSpec& s) {
  std::vector<double> x, y;
  for (int i = 0; i < n; ++i) {
    // Points are spaced evenly with both ends included: n = 5 over [0, 1] gives 0, 0.25, 0.5, 0.75
    // and 1.
    x.push_back(a + (b - a) * i / (n - 1));
    y.push_back(f(x.back()));
  }
  return MakeLine(plotNo, x, y, s);
}

// Three lines of `points` points over one X range, each smoothed, with its
// own symbol and colour and grid lines: the plot of a study of three
// quantities, with titles and legends from MakeNewPlot.
inline Plot& AddThreeLinePlot(PlotStore& store, PlotCanvas& measure, int points = 60) {
  std::vector<PlotLine> lines;
  // The three lines share one X range, and only the first line draws grid lines.
  const char* names[] = {"Solar Fraction", "Auxiliary [GJ]", "Load [GJ]"};
  for (int k = 0; k < 3; ++k) {
    LineSpec s;
    s.xMin = 0;
    s.xMax = 60;
    s.majorX = 6;
    s.yName = names[k];
    s.grid = k == 0;
    s.spline = true;
    s.lineNo = k + 1;
    s.symbolNo = k + 8;
    s.colorNo = k + 1;
    // X runs from 1 to 59 inside the axis range 0..60, and y = 0.5 + 0.4 sin(v / (7 + k)) stays
    // between 0.1 and 0.9, inside the default Y range 0..1.
    lines.push_back(FunctionLine(k + 1, points, 1, 59,
                                 [k](double v) { return 0.5 + 0.4 * std::sin(v / (7.0 + k)); }, s));
  }
  return MakeNewPlot(store, 2, std::move(lines), measure);
}

// A monthly plot of two weather quantities, months 1..12, like the monthly
// plot builds it.
inline Plot& AddMonthlyPlot(PlotStore& store, PlotCanvas& measure) {
  std::vector<PlotLine> lines;
  const double temps[] = {-2, 0, 5, 10, 15, 20, 23, 22, 17, 11, 5, 0};
  for (int k = 0; k < 2; ++k) {
    LineSpec s;
    s.xName = "Month";
    s.yName = k == 0 ? "Amb. Temp. [C]" : "Mains Temp. [C]";
    s.xMin = 1;
    s.xMax = 12;
    s.majorX = 11;
    s.formX = {DecStyle::FixedDecimal, 0};
    s.yMin = -10;
    s.yMax = 30;
    s.majorY = 4;
    s.formY = {DecStyle::FixedDecimal, 0};
    s.symbolNo = k + 1;
    s.colorNo = k + 1;
    std::vector<double> x, y;
    for (int m = 1; m <= 12; ++m) {
      x.push_back(m);
      // The second line is derived from the first: a temperature of -2 gives 8 + 0.4 * -2 = 7.2,
      // and every value stays within -10..30.
      y.push_back(k == 0 ? temps[m - 1] : 8 + 0.4 * temps[m - 1]);
    }
    lines.push_back(MakeLine(k + 1, x, y, s));
  }
  return MakeNewPlot(store, 1, std::move(lines), measure);
}

// One line on log axes of four and three decades, labelled "10" with raised
// exponents on X.
inline Plot& AddLogPlot(PlotStore& store, PlotCanvas& measure) {
  LineSpec s;
  s.xName = "Flow rate [kg/s]";
  s.yName = "Pressure drop [Pa]";
  SetLogAxis(s, 1, 0.1L, 1000, {DecStyle::FloatDecimal, 0});
  SetLogAxis(s, 2, 1, 1000, {DecStyle::FixedDecimal, 0});
  s.spline = true;
  s.symbolNo = 9;
  s.colorNo = 12;
  std::vector<PlotLine> lines{
      FunctionLine(1, 9, -0.5, 2.5, [](double v) { return 2 * std::pow(10.0, 0.8 * v); }, s)};
  for (double& x : lines[0].X) x = std::pow(10.0, x);
  return MakeNewPlot(store, 2, std::move(lines), measure);
}

// A plot whose every record field holds a value the program could have
// written: positive log ranges, ticks and fonts in their ranges, text items
// inside a window.
inline Plot RandomValidPlot(std::mt19937& rng) {
  // Both ends of pick are included: pick(0, 1) gives 0 or 1.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  PlotStore store;
  // p is a Plot object of its own, so it stays valid after the local store is destroyed.
  Plot p = store.MakeNewPlot(pick(0, 2));
  TPlotWInfo& w = p.Info;
  w.H0 = pick(20, 200);
  // HMax always exceeds H0 by at least 40, and V0 always exceeds VMax by at least 40.
  w.HMax = w.H0 + pick(40, 600);
  w.VMax = pick(20, 200);
  w.V0 = w.VMax + pick(40, 400);
  w.BorderPenThick = static_cast<Boolean>(pick(0, 1));
  w.BorderColorNo = pick(0, 15);
  w.GridLineColorNo = pick(0, 15);
  for (int i = 2; i <= 4; ++i) {
    w.AxisSizeNo[i] = pick(6, 30);
    w.AxisFontNo[i] = pick(0, 8);
    w.AxisStyleNo[i] = pick(0, 8);
    w.AxisColorNo[i] = pick(0, 15);
  }
  const int lines = pick(1, 4);
  for (int k = 1; k <= lines; ++k) {
    LineSpec s;
    // Each axis is logarithmic with probability one in four.
    s.logX = pick(0, 3) == 0;
    s.logY = pick(0, 3) == 0;
    // Log ranges start at a power of ten from 10^-3 to 10^2 and span 1 to 6 decades, so both ends
    // are positive. Linear ranges span at least 0.001.
    s.xMin = s.logX ? std::pow(10.0, pick(-3, 2)) : real(-1e3, 1e3);
    s.xMax = s.logX ? s.xMin * std::pow(10.0, pick(1, 6)) : s.xMin + real(1e-3, 1e4);
    s.yMin = s.logY ? std::pow(10.0, pick(-3, 2)) : real(-1e3, 1e3);
    s.yMax = s.logY ? s.yMin * std::pow(10.0, pick(1, 6)) : s.yMin + real(1e-3, 1e4);
    s.majorX = pick(1, 12);
    s.majorY = pick(1, 12);
    s.grid = pick(0, 1);
    s.spline = pick(0, 1);
    s.ownScale = pick(0, 1);
    s.lineNo = pick(0, 4);
    s.symbolNo = pick(0, 15);
    s.colorNo = pick(0, 15);
    s.formX = {static_cast<DecStyle>(pick(0, 2)), static_cast<std::int16_t>(pick(0, 4))};
    s.formY = {static_cast<DecStyle>(pick(0, 2)), static_cast<std::int16_t>(pick(0, 4))};
    s.yName = "Line " + std::to_string(k);
    // A line may have no points. With n = 1 the single point sits at f = 0.
    const int n = pick(0, 80);
    std::vector<double> x, y;
    for (int i = 0; i < n; ++i) {
      const double f = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
      x.push_back(s.logX ? s.xMin * std::pow(s.xMax / s.xMin, f)
                         : static_cast<double>(s.xMin + (s.xMax - s.xMin) * f));
      // Linear Y values are drawn from 0.2 of the range below the axis to 0.2 above it, so some
      // fall outside the axis ends; log Y values stay within the range.
      y.push_back(s.logY ? s.yMin * std::pow(s.yMax / s.yMin, real(0, 1))
                         : static_cast<double>(s.yMin + (s.yMax - s.yMin) * real(-0.2, 1.2)));
    }
    PlotLine l = MakeLine(k, x, y, s);
    l.Info.MinorTicks[1] = static_cast<std::int16_t>(pick(0, 4));
    l.Info.MinorTicks[2] = static_cast<std::int16_t>(pick(0, 4));
    p.Lines.push_back(std::move(l));
  }
  const int texts = pick(0, 6);
  for (int i = 0; i < texts; ++i) {
    PlotTextRec t = NewTextItem("Text item " + std::to_string(i),
                                static_cast<OrientationType>(pick(0, 1)), pick(0, lines), pick(0, 8),
                                pick(6, 40), pick(0, 8), pick(0, 15));
    // The third corner is 999 half the time and otherwise 0..800, and the fourth is always 999.
    t.theRect = {pick(0, 700), pick(0, 500), pick(0, 1) ? 999 : pick(0, 800), 999};
    p.Texts.push_back(t);
  }
  return p;
}

// Plots as a damaged or foreign file may hold them, each named. Every one
// is readable from a project file except where `inFile` is false.
struct HostilePlot {
  std::string name;
  Plot plot;
  // Of the cases built by HostilePlots, only "NPts larger than the columns" sets this to false.
  bool inFile = true;
};

inline std::vector<HostilePlot> HostilePlots() {
  // kMaxInt and kMinInt are the 32-bit limits, used to push window coordinates and sizes to their
  // extremes.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int kMaxInt = std::numeric_limits<std::int32_t>::max();
  constexpr int kMinInt = std::numeric_limits<std::int32_t>::min();
  // Every base plot has 12 points of v^2 over [0, 1], with spline and grid forced on whatever the
  // spec says, plus a title text and a legend text.
  const auto base = [](LineSpec s = {}) {
    PlotStore store;
    Plot p = store.MakeNewPlot(0);
    s.spline = true;
    s.grid = true;
    p.Lines.push_back(FunctionLine(1, 12, 0, 1, [](double v) { return v * v; }, s));
    p.Texts.push_back(NewTextItem("Title", OrientationType::Horiz, 0, 1, 16, 1, 0));
    p.Texts.push_back(NewTextItem("Legend", OrientationType::Horiz, 1, 1, 12, 0, 0));
    return p;
  };
  std::vector<HostilePlot> h;
  auto add = [&](const std::string& name, Plot p, bool inFile = true) {
    h.push_back({name, std::move(p), inFile});
  };
  {
    Plot p = base();
    // NPts says 500 while each column holds 12 values.
    p.Lines[0].Info.NPts = 500;
    add("NPts larger than the columns", p, false);
  }
  {
    LineSpec s;
    s.logX = s.logY = true;
    s.xMin = -5;
    s.yMin = 0;
    add("log axes whose range is not positive", base(s));
  }
  {
    LineSpec s;
    s.logY = true;
    s.yMin = 0.001;
    Plot p = base(s);
    // The Y axis is logarithmic, but two data points are made non-positive: Y[0] becomes 0 and
    // Y[3] becomes -2.
    p.Lines[0].Y[0] = 0;
    p.Lines[0].Y[3] = -2;
    add("log axis with data that is not positive", p);
  }
  {
    LineSpec s;
    s.xMax = s.xMin;
    s.yMin = s.yMax = 7;
    add("MinV = MaxV", base(s));
  }
  {
    LineSpec s;
    s.majorX = s.majorY = 0;
    add("linear axes with MajorTicks 0", base(s));
  }
  {
    Plot p = base();
    p.Lines[0].X[2] = kNaN;
    p.Lines[0].Y[4] = kInf;
    p.Lines[0].Y[5] = -kInf;
    p.Lines[0].Y[6] = kNaN;
    add("NaN and infinite values in the columns", p);
  }
  {
    LineSpec s;
    s.xMin = static_cast<long double>(kNaN);
    s.yMax = static_cast<long double>(kInf);
    add("NaN and infinite axis ends", base(s));
  }
  {
    LineSpec s;
    // 1e4000L is a long double literal, and the case name calls this range beyond doubles.
    s.xMin = -1e4000L;
    s.xMax = 1e4000L;
    s.yMin = 1e15;
    s.yMax = 1e15 + 1;
    // 32767 is the largest value a 16-bit tick count can hold.
    s.majorY = 32767;
    add("ranges beyond doubles and steps too fine for their values", base(s));
  }
  {
    Plot p = base();
    TPlotWInfo& w = p.Info;
    w.H0 = kMinInt;
    w.HMax = kMaxInt;
    w.VMax = kMaxInt;
    w.V0 = kMinInt;
    w.MajorTickSize = kMaxInt;
    w.MinorTickSize = kMinInt;
    w.AxisSizeNo[2] = kMaxInt;
    w.AxisSizeNo[3] = kMinInt;
    w.AxisSizeNo[4] = 0;
    w.PlotMinMax = {kMinInt, kMinInt, kMaxInt, kMaxInt};
    p.Lines[0].Info.MinorTicks[1] = 32767;
    p.Lines[0].Info.MinorTicks[2] = -32768;
    p.Lines[0].Info.MajorTicks[1] = 32767;
    p.Texts[0].theRect = {kMaxInt, kMinInt, 999, 999};
    p.Texts[0].SizeNo = 32767;
    p.Texts[1].theRect = {kMinInt, kMaxInt, kMaxInt, kMinInt};
    p.Texts[1].SizeNo = -40;
    add("sizes and positions far outside the window", p);
  }
  {
    Plot p = base();
    PlotInfoRec& l = p.Lines[0].Info;
    l.Form[1] = {{DecStyle::FloatDecimal, 32767}};
    // 99 is cast into DecStyle even though it names none of the values used elsewhere in this
    // file, which are 0..2.
    l.Form[2] = {{static_cast<DecStyle>(99), -32768}};
    l.LineNo = 77;
    l.SymbolNo = -3;
    l.ColorNo = 1000;
    l.PlotNo = -1;
    p.Info.AxisFontNo[2] = -3;
    p.Info.AxisStyleNo[3] = 1000;
    p.Info.AxisColorNo[4] = -1;
    p.Texts[0].FontNo = 1000;
    p.Texts[0].StyleNo = -1;
    p.Texts[0].Orientation = static_cast<OrientationType>(7);
    p.Texts[1].LegendPlotNo = 32767;
    add("numbers outside every table", p);
  }
  {
    PlotStore store;
    Plot p = store.MakeNewPlot(0);
    std::vector<double> x, y;
    for (int i = 0; i < kMaxPlotPoints; ++i) {
      // The point count is kMaxPlotPoints, the limit CheckProjectFields allows. X cycles through
      // 0..6, so it is unsorted and repeats every 7 points.
      x.push_back(i % 7);  // unsorted, with repeats
      y.push_back(i % 13);
    }
    LineSpec s;
    s.spline = true;
    s.xMax = 7;
    s.yMax = 13;
    p.Lines.push_back(MakeLine(1, x, y, s));
    // A second line of 50 identical points, all at (3, 4).
    p.Lines.push_back(MakeLine(2, std::vector<double>(50, 3.0), std::vector<double>(50, 4.0), s));
    add("10000 points and x that repeats, smoothed", p);
  }
  {
    PlotStore store;
    Plot p = store.MakeNewPlot(0);
    // The text holds bytes above 127 together with '&', '<' and '>', and the plot has no lines.
    p.Texts.push_back(NewTextItem("\xE9t\xE9 \xB0" "C & <b>", OrientationType::Vert, 0, 4, 14, 8, 3));
    add("no lines, a text of the single-byte code page", p);
  }
  return h;
}

}  // namespace solmon::testing
