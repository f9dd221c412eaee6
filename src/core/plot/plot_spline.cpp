#include "core/plot/plot_spline.h"

#include <algorithm>
#include <cmath>

namespace solmon {

namespace {

bool Ascending(const std::vector<double>& x) {
  for (std::size_t i = 1; i < x.size(); ++i)
    if (!(x[i] > x[i - 1])) return false;
  return true;
}

bool AllFinite(std::span<const double> v) {
  return std::all_of(v.begin(), v.end(), [](double a) { return std::isfinite(a); });
}

}  // namespace

std::optional<CubicSpline> CubicSpline::Fit(std::span<const double> xs, std::span<const double> ys) {
  const std::size_t n = std::min(xs.size(), ys.size());
  if (n < 2 || !AllFinite(xs.first(n)) || !AllFinite(ys.first(n))) return std::nullopt;
  CubicSpline s;
  s.x_.assign(xs.begin(), xs.begin() + static_cast<long>(n));
  s.y_.assign(ys.begin(), ys.begin() + static_cast<long>(n));
  if (s.x_[0] > s.x_[1]) {
    std::reverse(s.x_.begin(), s.x_.end());
    std::reverse(s.y_.begin(), s.y_.end());
  }
  if (!Ascending(s.x_)) return std::nullopt;
  // Zero-based: x[0..n-1]; the formulas below keep the classic one-based names.
  const auto& x = s.x_;
  const auto& y = s.y_;
  auto& b = s.b_;
  auto& c = s.c_;
  auto& d = s.d_;
  b.assign(n, 0);
  c.assign(n, 0);
  d.assign(n, 0);
  const std::size_t nm1 = n - 1;
  if (n == 2) {
    b[0] = b[1] = (y[1] - y[0]) / (x[1] - x[0]);
    return s;
  }
  // The tridiagonal system: b the diagonal, d the off-diagonal, c the right-hand sides.
  d[0] = x[1] - x[0];
  c[1] = (y[1] - y[0]) / d[0];
  for (std::size_t i = 1; i < nm1; ++i) {
    d[i] = x[i + 1] - x[i];
    b[i] = 2 * (d[i - 1] + d[i]);
    c[i + 1] = (y[i + 1] - y[i]) / d[i];
    c[i] = c[i + 1] - c[i];
  }
  // Ends: the third derivative of the cubic through the four nearest points.
  b[0] = -d[0];
  b[nm1] = -d[n - 2];
  c[0] = c[nm1] = 0;
  if (n > 3) {
    c[0] = c[2] / (x[3] - x[1]) - c[1] / (x[2] - x[0]);
    c[nm1] = c[n - 2] / (x[nm1] - x[n - 3]) - c[n - 3] / (x[n - 2] - x[n - 4]);
    c[0] = c[0] * d[0] * d[0] / (x[3] - x[0]);
    c[nm1] = -c[nm1] * d[n - 2] * d[n - 2] / (x[nm1] - x[n - 4]);
  }
  for (std::size_t i = 1; i < n; ++i) {  // elimination
    const double t = d[i - 1] / b[i - 1];
    b[i] -= t * d[i - 1];
    c[i] -= t * c[i - 1];
  }
  c[nm1] /= b[nm1];  // back substitution
  for (std::size_t i = nm1; i-- > 0;) c[i] = (c[i] - d[i] * c[i + 1]) / b[i];
  // The polynomial coefficients.
  b[nm1] = (y[nm1] - y[n - 2]) / d[n - 2] + d[n - 2] * (c[n - 2] + 2 * c[nm1]);
  for (std::size_t i = 0; i < nm1; ++i) {
    b[i] = (y[i + 1] - y[i]) / d[i] - d[i] * (c[i + 1] + 2 * c[i]);
    d[i] = (c[i + 1] - c[i]) / d[i];
    c[i] *= 3;
  }
  c[nm1] *= 3;
  d[nm1] = d[n - 2];
  return s;
}

double CubicSpline::operator()(double v) const {
  // The last knot at or below v (the last knot's cubic continues the last
  // interval's); the first knot below x_1.
  const auto above = std::upper_bound(x_.begin(), x_.end(), v);
  const std::size_t i = above == x_.begin() ? 0 : static_cast<std::size_t>(above - x_.begin()) - 1;
  const double dx = v - x_[i];
  return y_[i] + dx * (b_[i] + dx * (c_[i] + dx * d_[i]));
}

}  // namespace solmon
