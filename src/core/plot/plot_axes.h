#pragma once
// The axis arithmetic every drawing step shares: automatic ranges, ticks,
// value-to-pixel mapping and the text of tick labels. Axis 1 is X, axis 2 Y.

#include <optional>
#include <string>
#include <vector>

#include "core/model/plot_store.h"

namespace solmon {

// Widens [min, max] to multiples of a step of 1, 2 or 5 times a power of ten.
// A range of 0 is first widened by 10 % of each end; a range at or below
// 1E-10 is left as it is.
void NiceAxisRange(long double& min, long double& max);

// The step of a range r > 0: 10^Trunc(log10 r), or with `finer` a fifth or
// a half of it when that still exceeds r.
long double RangeStep(long double r, bool finer);
// min down and max up to multiples of `step` (> 0): min from step *
// Trunc(min / step), max from step * Trunc((0.99 max + step) / step).
void RoundRangeToStep(long double& min, long double& max, long double step);

// Whether an axis of a line can be ticked and mapped: a finite range with
// MinV < MaxV, positive on a log axis, and MajorTicks not 0 on a linear one.
bool AxisUsable(const PlotInfoRec& line, int axis);

// Whole decades of a log axis: Round(log10 MaxV - log10 MinV).
int LogDecades(const PlotInfoRec& line, int axis);

// Pixel limit of every mapped coordinate and of the plot area's edges, so
// that no sum of coordinates can overflow.
constexpr int kPixelLimit = 32600;
int ClampCoord(long long v);

// The plot area (H0, VMax, HMax, V0), its edges within +-kPixelLimit.
struct PlotArea {
  int H0 = 0, HMax = 0, V0 = 0, VMax = 0;
};
PlotArea AreaOf(const TPlotWInfo& plot);

// The plot area an axis maps onto: X from H0 to HMax, Y from V0 up to VMax.
struct AxisSpan {
  int origin = 0;
  int span = 0;
};
AxisSpan AxisSpanOf(const TPlotWInfo& plot, int axis);

// How an axis of a line maps values to pixels: linearly, or by the
// logarithm on a log axis, from MinV at the axis origin to MaxV at its end.
class AxisMap {
 public:
  AxisMap(const PlotInfoRec& line, const TPlotWInfo& plot, int axis);
  // Clamped to +-kPixelLimit; nothing for a value that maps to no number
  // (NaN, or not positive on a log axis).
  std::optional<int> Pixel(long double v) const;
  // The same for a value already in the axis's scale (log10 on a log axis).
  std::optional<int> ScaledPixel(long double v) const;
  bool Log() const { return log_; }

 private:
  bool log_;
  long double lo_, hi_;  // log10 of MinV and MaxV on a log axis
  AxisSpan span_;
};

std::optional<int> ValueToPixel(const PlotInfoRec& line, const TPlotWInfo& plot, int axis,
                                long double v);

struct AxisTick {
  long double value = 0;
  int pixel = 0;
  bool reachedMax = false;  // the last tick of the axis
  bool showLabel = false;
  std::string label;        // the tick label text, when shown
};

// The k-th tick (k = 1, 2, ...) after the tick at `prev` (ignored for k = 1).
// `logDecades` is LogDecades of the axis. The label text is left empty
// unless `withLabel` (showLabel still tells whether the tick has one).
AxisTick NextTick(const PlotInfoRec& line, const TPlotWInfo& plot, int axis, int k,
                  long double prev, int logDecades, bool withLabel = true);

// Every tick of a usable axis, first to last; none for an unusable one. The
// walk also ends when a tick does not advance or after kMaxTicks ticks.
constexpr int kMaxTicks = 40000;
std::vector<AxisTick> AxisTicks(const PlotInfoRec& line, const TPlotWInfo& plot, int axis,
                                bool withLabels = true);

// A tick label "mantissa E exponent" drawn as mantissa x 10 with a raised
// exponent: mantissa "1" is dropped, "-1" leaves "-", any other mantissa is
// followed by a small "x"; the exponent loses a leading "+0" or "+", and
// "-0" becomes "-".
struct ExponentLabel {
  std::string mantissa;
  bool times = false;  // a small "x" follows the mantissa
  std::string exponent;
};
// Nothing for a label without "E" (drawn unchanged).
std::optional<ExponentLabel> SplitExponentLabel(const std::string& label);

}  // namespace solmon
