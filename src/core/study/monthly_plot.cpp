#include "core/study/monthly_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/model/numbers.h"
#include "core/model/results.h"
#include "core/plot/plot_axes.h"
#include "core/report/thermal_report.h"

namespace solmon {

namespace {

constexpr int kMonths = 12;
// More intervals than an axis could label are a typing slip.
constexpr int kMaxIntervals = 1000;

bool HasValue(double v) {
  return v != kNoValue && std::isfinite(v);
}

struct WeatherQuantity {
  const char* text;
  const char* unitsSI;
  const char* unitsEnglish;
};

const WeatherQuantity kWeather[] = {
    {"Hor. Solar", " [kJ/m2]", " [Btu/ft2]"},
    {"Amb. Temp.", " [C]", " [F]"},
    {"Hum. Ratio", " [kg/kg]", " [lb/lb]"},
    {"Mains Temp.", " [C]", " [F]"},
    {"Ground Reflec.", " [ ]", " [ ]"},
    {"Deg.-Days", " [C-days]", " [F-days]"},
    {"Sky Temp.", " [C]", " [F]"},
};

// The location's table of weather quantity `number` (1..7).
const MonthlyReal6& WeatherTable(const CurrentLocation& l, int number) {
  switch (number) {
    case 1:
      return l.Record.HBar;
    case 2:
      return l.Record.TAmb;
    case 3:
      return l.Record.HumRatio;
    case 4:
      return l.Record.TMains;
    case 5:
      return l.Record.Reflect;
    case 6:
      return l.DegDays;
    default:
      return l.TSky;
  }
}

std::optional<double> Number(const std::string& text) {
  const ParsedNumber p = ParseNumber(TrimSpaces(text));
  if (!p.ok() || !std::isfinite(p.value)) return std::nullopt;
  return p.value;
}

// Rounds [lo, hi] to a step of the range; on a linear axis the step may be
// a fifth or a half of a power of ten and an interval that divides the range
// evenly is proposed. The label digits then follow the interval.
void RoundRange(long double& lo, long double& hi, DecForm& form, bool linear, std::string& interval,
                std::optional<std::string>& proposed, int digits) {
  const long double range = hi - lo;
  if (!(range > 0) || !std::isfinite(range)) return;
  const long double e = std::trunc(Log10(static_cast<double>(range)));
  const long double d = RangeStep(range, linear);
  RoundRangeToStep(lo, hi, d);
  if (linear) {
    long double t = (hi - lo) / d;
    for (int i = 0; i < 400 && t < 10; ++i) t *= 10;
    int n = 5;
    for (int k = 9; k >= 3; --k) {
      if (std::fabs(std::nearbyint(t / k) * k - t) < 1E-6L) {
        n = k;
        break;
      }
    }
    interval = FormatValue((hi - lo) / n, {form.Style, static_cast<std::int16_t>(form.Digits + 1)});
    proposed = interval;
  }
  double v = Number(interval).value_or(0);
  if (v <= 0) v = std::pow(10.0, -digits - 1);
  const long k = RoundToInt(Log10(v));
  const long shown = std::max(0L, k < 1 ? 1 - k : -k);
  if (std::fabs(e) < 5 && form.Style == DecStyle::FixedDecimal)
    form.Digits = static_cast<std::int16_t>(shown);
}

// The intervals a typed interval makes of [lo, hi]; nothing when it does not
// convert or makes no usable number of them.
std::optional<int> IntervalCount(double lo, double hi, const std::string& text) {
  const auto interval = Number(text);
  if (!interval || !(*interval > 0)) return std::nullopt;
  const double n = RoundHalfEven((hi - lo) / *interval);
  if (!(n >= 1 && n <= kMaxIntervals)) return std::nullopt;
  return static_cast<int>(n);
}

// The months with a value; where months without one lie between two that
// have one, a point that is no number breaks the line.
void FillMonths(PlotLine& line, const MonthlyQuantity& q) {
  constexpr double kBreak = std::numeric_limits<double>::quiet_NaN();
  int last = 0;
  for (int m = 1; m <= kMonths; ++m) {
    const double v = q.values[static_cast<std::size_t>(m)];
    if (!HasValue(v)) continue;
    if (last > 0 && m != last + 1) {
      line.X.push_back(kBreak);
      line.Y.push_back(kBreak);
    }
    line.X.push_back(m);
    line.Y.push_back(v);
    last = m;
  }
}

PlotLine MonthlyLine(int count, const MonthlyQuantity& q, const MonthlyPlotChoice& c, double lo,
                     double hi, int intervals) {
  PlotLine line;
  FillMonths(line, q);
  PlotInfoRec& l = line.Info;
  const int n = static_cast<int>(line.X.size());
  l.NPts = static_cast<std::int16_t>(n);
  l.XYDataSize = n * 8;
  l.FirstRun = 1;
  l.LastRun = static_cast<std::int16_t>(n);
  l.DoSpline = c.smoothing;
  l.LineNo = 1;
  l.LogLinear[1] = 0;
  l.MajorTicks[1] = 11;
  l.MinorTicks[1] = 0;
  l.Form[1] = {{DecStyle::FixedDecimal, 0}};
  l.AxisVar[1] = 0;
  l.AxisName[1].SetText("Month");
  l.MinV[1] = Extended(1);
  l.MaxV[1] = Extended(kMonths);
  l.AxisVar[2] = static_cast<std::int16_t>(q.number);
  l.AxisName[2].SetText(q.text + q.units);
  l.Form[2] = {c.form};
  l.MinV[2] = Extended(lo);
  l.MaxV[2] = Extended(hi);
  l.LogLinear[2] = c.log;
  l.GridLines[1] = l.GridLines[2] = c.grid;
  l.MajorTicks[2] = static_cast<std::int16_t>(intervals);
  l.MinorTicks[2] = 0;
  l.DoYScale = 0;
  l.PlotNo = l.ColorNo = l.SymbolNo = static_cast<std::int16_t>(count);
  return line;
}

// The first month of a quantity a log axis cannot show, or 0.
int FirstMonthNotPositive(const MonthlyQuantity& q) {
  for (int m = 1; m <= kMonths; ++m) {
    const double v = q.values[static_cast<std::size_t>(m)];
    if (HasValue(v) && v <= 0) return m;
  }
  return 0;
}

}  // namespace

std::vector<MonthlyQuantity> MonthlyQuantities(const ProjectState& s, MonthlySource source) {
  std::vector<MonthlyQuantity> list;
  if (source == MonthlySource::Performance) {
    const auto headings = ThermalColumnHeadings(s);
    for (std::size_t i = 1; i <= headings.size(); ++i) {
      MonthlyQuantity q{static_cast<int>(i), headings[i - 1].name, " " + headings[i - 1].unit, {}};
      for (int m = 1; m <= kMonths; ++m)
        q.values[static_cast<std::size_t>(m)] = s.Results.MonthlyResults[m][i];
      list.push_back(q);
    }
    return list;
  }
  const bool english = s.UnitSystem == 1;
  int number = 0;
  for (const WeatherQuantity& w : kWeather) {
    MonthlyQuantity q{++number, w.text, english ? w.unitsEnglish : w.unitsSI, {}};
    const MonthlyReal6& table = WeatherTable(s.Location, number);
    for (int m = 1; m <= kMonths; ++m) q.values[static_cast<std::size_t>(m)] = MonthValue(table, m);
    list.push_back(q);
  }
  return list;
}

MonthlyRangeProposal ProposeMonthlyRange(const std::vector<MonthlyQuantity>& selected, bool linear,
                                         const std::string& intervalText, int digits) {
  MonthlyRangeProposal p;
  long double lo = 9.99E20L, hi = -9.99E20L;
  std::string interval = intervalText;
  for (const MonthlyQuantity& q : selected) {
    for (int m = 1; m <= kMonths; ++m) {
      const double v = q.values[static_cast<std::size_t>(m)];
      if (!HasValue(v)) continue;
      lo = std::min<long double>(lo, v);
      hi = std::max<long double>(hi, v);
      p.any = true;
    }
    p.form.Digits = 2;
    RoundRange(lo, hi, p.form, linear, interval, p.interval, digits);
  }
  if (p.any) {
    p.min = lo;
    p.max = hi;
  }
  return p;
}

MonthlyPlotLines BuildMonthlyLines(const MonthlyPlotChoice& c) {
  MonthlyPlotLines out;
  const auto stay = [&out](MonthlyBox box) {
    out.focus = box;
    return out;
  };
  const auto lo = Number(c.minText);
  if (!lo) return stay(MonthlyBox::Minimum);
  const auto hi = Number(c.maxText);
  if (!hi) return stay(MonthlyBox::Maximum);
  // Equal bounds make no axis; a maximum below the minimum, a reversed one
  // no axis can tick.
  if (!(*lo < *hi)) return stay(MonthlyBox::Maximum);
  if (c.log && *lo <= 0) return stay(MonthlyBox::Minimum);
  if (c.log && *hi <= 0) return stay(MonthlyBox::Maximum);
  // The interval box is hidden on a log axis, whose ticks are decades.
  const auto intervals = IntervalCount(*lo, *hi, c.intervalText);
  if (!intervals && !c.log) return stay(MonthlyBox::Interval);
  int count = 0;
  for (const MonthlyQuantity& q : c.selected) {
    if (const int month = c.log ? FirstMonthNotPositive(q) : 0) {
      out.lines.clear();
      out.message = kLogOfZeroMessage + std::to_string(month);
      return out;
    }
    out.lines.push_back(MonthlyLine(++count, q, c, *lo, *hi, intervals.value_or(5)));
  }
  return out;
}

}  // namespace solmon
