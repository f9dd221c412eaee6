#pragma once
// The cubic spline that smooths a plotted line: the spline of Forsythe,
// Malcolm and Moler through N points, whose ends take the third derivative
// of the cubic through the four points nearest to them.

#include <optional>
#include <span>
#include <vector>

namespace solmon {

constexpr int kMaxSplinePoints = 60;  // longer lines are drawn as polylines
constexpr int kSplineVertices = 60;   // the drawn curve

class CubicSpline {
 public:
  // Nothing unless there are at least two points, all finite, with x
  // strictly ascending or strictly descending (descending columns are read
  // from the end).
  static std::optional<CubicSpline> Fit(std::span<const double> x, std::span<const double> y);

  // s(v) = y_i + b_i dx + c_i dx^2 + d_i dx^3, dx = v - x_i, on the interval
  // found by binary search (the first below x_1, the last knot's at and above x_N).
  double operator()(double v) const;

  const std::vector<double>& B() const { return b_; }
  const std::vector<double>& C() const { return c_; }
  const std::vector<double>& D() const { return d_; }

 private:
  std::vector<double> x_, y_, b_, c_, d_;
};

}  // namespace solmon
