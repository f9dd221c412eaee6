#include "core/plot/plot_spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solmon {
namespace {

TEST(CubicSpline, ThreePointsGiveTheParabolaThroughThem) {
  // (0, 0), (1, 1), (2, 0): the end conditions leave a constant second
  // derivative, -2, so the spline is 2x - x^2 (worked by hand).
  const auto s = CubicSpline::Fit(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 0});
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ((*s)(0.5), 0.75);
  EXPECT_DOUBLE_EQ((*s)(1.5), 0.75);
  EXPECT_DOUBLE_EQ(s->B()[0], 2);
  EXPECT_DOUBLE_EQ(s->C()[0], -1);
  EXPECT_DOUBLE_EQ(s->D()[0], 0);
}

TEST(CubicSpline, FourOrMorePointsOfACubicGiveTheCubic) {
  // The ends take the third derivative of the cubic through the four
  // nearest points, so a cubic is reproduced exactly, also beyond the ends.
  std::vector<double> x{0, 1, 2, 3, 4}, y;
  for (double v : x) y.push_back(v * v * v);
  const auto s = CubicSpline::Fit(x, y);
  ASSERT_TRUE(s);
  for (double v : {0.5, 2.5, 3.75, -1.0, 5.0}) EXPECT_NEAR((*s)(v), v * v * v, 1e-12) << v;
}

TEST(CubicSpline, TwoPointsGiveTheirSegment) {
  const auto s = CubicSpline::Fit(std::vector<double>{1, 3}, std::vector<double>{2, 6});
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ((*s)(2), 4);
  EXPECT_DOUBLE_EQ((*s)(4), 8);
}

TEST(CubicSpline, DescendingColumnsAreReadFromTheEnd) {
  const auto up = CubicSpline::Fit(std::vector<double>{0, 1, 2, 4}, std::vector<double>{1, 3, 2, 5});
  const auto down = CubicSpline::Fit(std::vector<double>{4, 2, 1, 0}, std::vector<double>{5, 2, 3, 1});
  ASSERT_TRUE(up && down);
  for (double v : {0.3, 1.7, 3.1}) EXPECT_DOUBLE_EQ((*up)(v), (*down)(v));
}

TEST(CubicSpline, NoSplineThroughPointsItCannotTake) {
  using V = std::vector<double>;
  EXPECT_FALSE(CubicSpline::Fit(V{1}, V{1}));
  EXPECT_FALSE(CubicSpline::Fit(V{0, 1, 1, 2}, V{0, 1, 2, 3}));  // repeated x
  EXPECT_FALSE(CubicSpline::Fit(V{0, 2, 1, 3}, V{0, 1, 2, 3}));  // not monotonic
  EXPECT_FALSE(CubicSpline::Fit(V{0, 1, 2}, V{0, NAN, 2}));
  EXPECT_FALSE(CubicSpline::Fit(V{0, INFINITY, 2}, V{0, 1, 2}));
}

}  // namespace
}  // namespace solmon
