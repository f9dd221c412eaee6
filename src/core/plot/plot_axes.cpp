/*
 * Computes axis ranges, tick values, tick labels and value-to-pixel positions for the plot
 * drawing. NiceAxisRange widens a range through RangeStep and RoundRangeToStep. AxisTicks walks
 * NextTick from MinV, feeding each tick the value of the one before, and stops when a tick reaches
 * MaxV, fails to advance, or kMaxTicks is hit. AxisMap keeps an axis's bounds (as log10 on a log
 * axis) and its pixel span, so one map serves every point of a line. Pixels are clamped to
 * ±kPixelLimit, and a value that maps to no number gets no pixel.
 */
#include "core/plot/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/model/numbers.h"

namespace solmon {

namespace {

long double TruncL(long double x) { return std::trunc(x); }

long double Log10L(long double x) { return Log10(static_cast<double>(x)); }

bool IsLog(const PlotInfoRec& line, int axis) { return line.LogLinear[axis] != 0; }

// Digits beyond 40 would only add zeros to a label cut at 255 characters.
std::string TickLabel(long double value, DecForm form) {
  form.Digits = std::clamp<std::int16_t>(form.Digits, 0, 40);
  std::string s = FormatValue(value, form);
  if (s.size() > 255) s.resize(255);
  return s;
}

// The value after `prev` on a log axis; `decade` tells whether it is a power
// of ten (the ticks labelled past the first).
long double NextLogValue(long double prev, int logDecades, bool& decade) {
  // Trunc rounds toward zero, so below 1 the mantissa falls under 1 and is moved up a digit. For
  // prev = 0.02, log10 is about -1.7, e = -1 and m = 0.2, which becomes e = -2, m = 2.
  int e = static_cast<int>(TruncL(Log10L(prev)));
  long double m = prev / std::pow(10.0L, e);
  if (m < 1) {
    --e;
    m *= 10;
  }
  // A value just under a power of ten, such as 999.99999999, gives m close to 10 and is taken as 1
  // of the next decade.
  if (m >= 9.9999999L) {
    ++e;
    m /= 10;
  }
  long double value = m * std::pow(10.0L, e);
  decade = false;
  // Picks the first whole t above m, with 1.001 so that m itself is not chosen again. Beyond 3
  // decades only t = 10 may be picked, so ticks fall on powers of ten. For m = 2 and 2 decades, t
  // = 3, giving 0.03 after 0.02.
  for (int t = 1; t <= 10; ++t) {
    if (t > 1.001L * m && (std::abs(logDecades) <= 3 || t == 10)) {
      value = t * std::pow(10.0L, e);
      decade = t == 10;
      break;
    }
  }
  // When no t qualified and the value came back equal to prev, it moves a decade up so the walk
  // still advances.
  if (value == prev) value *= 10;
  return value;
}

// Steps v by `step` until it is no longer short of `limit` (below it for a
// negative step). A range far narrower than its values would need more
// steps than a drawing can wait for: the rest is then jumped over at once.
long double StepTowards(long double v, long double limit, long double step) {
  const auto shortOf = [&](long double x) { return step > 0 ? x < limit : x > limit; };
  // A step too small to change v leaves v stuck; the loop bound then hands over to the single jump
  // below.
  for (int i = 0; i < 100000 && shortOf(v); ++i) v += step;
  if (shortOf(v)) v += step * std::ceil((limit - v) / step);
  return v;
}

}  // namespace

void NiceAxisRange(long double& min, long double& max) {
  long double r = max - min;
  // A zero range becomes ±10 % of the value: 50..50 gives 45..55. At 0..0 the range stays zero and
  // the check below returns.
  if (r == 0) {
    max = max + 0.1L * max;
    min = min - 0.1L * min;
    r = max - min;
  }
  // A negative, tiny, NaN or infinite range leaves min and max unchanged.
  if (!(r > 1e-10L) || !std::isfinite(r)) return;
  RoundRangeToStep(min, max, RangeStep(r, true));
}

long double RangeStep(long double r, bool finer) {
  // Only for r < 1 does the truncated log give a power above r, so only there can finer pick a
  // fifth or a half. For r = 0.037, d = 0.1, d/5 = 0.02 is not above r, and d/2 = 0.05 is
  // returned.
  const long double d = std::pow(10.0L, TruncL(Log10L(r)));
  if (finer && d / 5 > r) return d / 5;
  if (finer && d / 2 > r) return d / 2;
  return d;
}

void RoundRangeToStep(long double& min, long double& max, long double step) {
  // Trunc rounds toward zero, which moves a negative min up; StepTowards then steps it back down.
  // With step 10, min 13 gives 10, but min -13 gives -10 and then -20. For max 48, (47.52 + 10) /
  // 10 truncates to 5, giving 50.
  min = StepTowards(step * TruncL(min / step), min, -step);
  max = StepTowards(step * TruncL((0.99L * max + step) / step), max, step);
}

bool AxisUsable(const PlotInfoRec& line, int axis) {
  const long double lo = line.MinV[axis].LongValue(), hi = line.MaxV[axis].LongValue();
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return false;
  // Logarithms need a positive MinV, and the difference of the logs must be finite.
  if (IsLog(line, axis)) return lo > 0 && std::isfinite(Log10L(hi) - Log10L(lo));
  return line.MajorTicks[axis] != 0 && std::isfinite(hi - lo);
}

int LogDecades(const PlotInfoRec& line, int axis) {
  const long double d =
      Log10L(line.MaxV[axis].LongValue()) - Log10L(line.MinV[axis].LongValue());
  // The rounded value is clamped before the int conversion so that a huge ratio cannot overflow; a
  // non-finite difference gives 0 decades.
  return std::isfinite(d) ? static_cast<int>(std::clamp(std::nearbyint(d), -1e6L, 1e6L)) : 0;
}

int ClampCoord(long long v) {
  return static_cast<int>(std::clamp<long long>(v, -kPixelLimit, kPixelLimit));
}

PlotArea AreaOf(const TPlotWInfo& plot) {
  return {ClampCoord(plot.H0), ClampCoord(plot.HMax), ClampCoord(plot.V0), ClampCoord(plot.VMax)};
}

AxisSpan AxisSpanOf(const TPlotWInfo& plot, int axis) {
  const PlotArea a = AreaOf(plot);
  // Y runs from V0 to VMax. With y growing downwards and VMax at the top, the span is negative, so
  // larger values map higher.
  if (axis == 1) return {a.H0, a.HMax - a.H0};
  return {a.V0, a.VMax - a.V0};
}

AxisMap::AxisMap(const PlotInfoRec& line, const TPlotWInfo& plot, int axis)
    : log_(IsLog(line, axis)),
      lo_(line.MinV[axis].LongValue()),
      hi_(line.MaxV[axis].LongValue()),
      span_(AxisSpanOf(plot, axis)) {
  // A non-positive bound becomes NaN, so every ScaledPixel on this axis yields nothing.
  if (log_) {
    lo_ = lo_ > 0 ? Log10L(lo_) : NAN;
    hi_ = hi_ > 0 ? Log10L(hi_) : NAN;
  }
}

std::optional<int> AxisMap::ScaledPixel(long double v) const {
  // For lo 0, hi 100, origin 50 and span 400, v = 25 gives 100 + 50 = 150. A NaN value, or lo
  // equal to hi (0/0), yields NaN here; an infinite result is clamped.
  const long double p = std::nearbyint((v - lo_) / (hi_ - lo_) * span_.span) + span_.origin;
  if (std::isnan(p)) return std::nullopt;
  return static_cast<int>(std::clamp<long double>(p, -kPixelLimit, kPixelLimit));
}

std::optional<int> AxisMap::Pixel(long double v) const {
  if (!log_) return ScaledPixel(v);
  return v > 0 ? ScaledPixel(Log10L(v)) : std::nullopt;
}

std::optional<int> ValueToPixel(const PlotInfoRec& line, const TPlotWInfo& plot, int axis,
                                long double v) {
  return AxisMap(line, plot, axis).Pixel(v);
}

AxisTick NextTick(const PlotInfoRec& line, const TPlotWInfo& plot, int axis, int k,
                  long double prev, int logDecades, bool withLabel) {
  AxisTick t;
  const long double lo = line.MinV[axis].LongValue(), hi = line.MaxV[axis].LongValue();
  // The first tick is always MinV and always carries a label unless the style is NoShow.
  if (k == 1) {
    t.value = lo;
    t.showLabel = true;
  } else if (IsLog(line, axis)) {
    t.value = NextLogValue(prev, logDecades, t.showLabel);
  } else {
    // A linear step is the range over |MajorTicks|: 0..100 with 4 ticks steps by 25.
    t.value = prev + (hi - lo) / std::abs(line.MajorTicks[axis]);
    t.showLabel = true;
  }
  // An overshoot is pulled back to MaxV and marks the tick as the last one.
  if (t.value >= hi) {
    t.value = hi;
    t.reachedMax = true;
  }
  if (line.Form[axis].Style == DecStyle::NoShow) t.showLabel = false;
  // A value with no pixel is drawn at pixel 0.
  t.pixel = ValueToPixel(line, plot, axis, t.value).value_or(0);
  if (t.showLabel && withLabel) t.label = TickLabel(t.value, line.Form[axis]);
  return t;
}

std::vector<AxisTick> AxisTicks(const PlotInfoRec& line, const TPlotWInfo& plot, int axis,
                                bool withLabels) {
  std::vector<AxisTick> ticks;
  if (!AxisUsable(line, axis)) return ticks;
  const int decades = IsLog(line, axis) ? LogDecades(line, axis) : 0;
  long double prev = 0;
  for (int k = 1; k <= kMaxTicks; ++k) {
    AxisTick t = NextTick(line, plot, axis, k, prev, decades, withLabels);
    if (k > 1 && !(t.value > prev)) break;  // no progress: the range is too fine to step
    prev = t.value;
    const bool last = t.reachedMax;
    ticks.push_back(std::move(t));
    if (last) break;
  }
  return ticks;
}

std::optional<ExponentLabel> SplitExponentLabel(const std::string& label) {
  const auto e = label.find('E');
  if (e == std::string::npos) return std::nullopt;
  ExponentLabel x;
  x.mantissa = label.substr(0, e);
  x.exponent = label.substr(e + 1);
  if (x.mantissa == "1")
    x.mantissa.clear();
  else if (x.mantissa == "-1")
    x.mantissa = "-";
  else
    x.times = true;
  // "2.5E+03" gives mantissa "2.5" with the small x and exponent "3"; "1E-05" gives no mantissa
  // and exponent "-5".
  if (x.exponent.rfind("+0", 0) == 0)
    x.exponent.erase(0, 2);
  else if (x.exponent.rfind("+", 0) == 0)
    x.exponent.erase(0, 1);
  else if (x.exponent.rfind("-0", 0) == 0)
    x.exponent.erase(1, 1);
  return x;
}

}  // namespace solmon
