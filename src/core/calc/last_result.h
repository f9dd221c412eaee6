#pragma once
// The last result of a costly function of a few numbers. A run's parameters
// stay the same month after month unless a monthly table changes them, so a
// model keeps what it computed from them and computes again only when one of
// the numbers differs (in any bit: +0 and -0 are different numbers here).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace solmon {

template <std::size_t N>
class LastResult {
 public:
  template <class Fn>
  double Of(const std::array<double, N>& args, Fn&& compute) {
    if (!known_ || !Same(args)) {
      value_ = compute();
      args_ = args;
      known_ = true;
    }
    return value_;
  }

 private:
  bool Same(const std::array<double, N>& args) const {
    for (std::size_t i = 0; i < N; ++i)
      if (std::bit_cast<std::uint64_t>(args[i]) != std::bit_cast<std::uint64_t>(args_[i])) return false;
    return true;
  }

  bool known_ = false;
  std::array<double, N> args_{};
  double value_ = 0;
};

}  // namespace solmon
