/*
 * Tests conversion in both directions between double and the six-byte Real6 format: known
 * patterns, rounding to 40 significant bits, underflow to zero and overflow. The last test derives
 * the same bytes a second way in ByArithmetic, from frexp and integer rounding, and compares it
 * with DoubleToReal6 on random and border doubles. Where ByArithmetic reports overflow,
 * DoubleToReal6 must throw Real6Overflow instead.
 */
#include "core/base/real6.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace solmon {
namespace {

// Wraps six bytes in a Real6 so that expectations can be written as byte lists.
Real6 Bytes(std::array<std::uint8_t, 6> b) {
  return Real6{b};
}

struct Pattern {
  double value;
  std::array<std::uint8_t, 6> bytes;
};

// Lets gtest name a failing parameter by its value rather than by raw bytes.
std::ostream& operator<<(std::ostream& os, const Pattern& p) {
  return os << p.value;
}

class Real6Patterns : public ::testing::TestWithParam<Pattern> {};

TEST_P(Real6Patterns, ConvertsBothWays) {
  const Pattern p = GetParam();
  EXPECT_EQ(DoubleToReal6(p.value), Bytes(p.bytes));
  EXPECT_EQ(Real6ToDouble(Bytes(p.bytes)), p.value);
}

INSTANTIATE_TEST_SUITE_P(Known, Real6Patterns,
                         ::testing::Values(Pattern{0.0, {0, 0, 0, 0, 0, 0}},
                                           Pattern{1.0, {0x81, 0, 0, 0, 0, 0}},
                                           Pattern{-1.0, {0x81, 0, 0, 0, 0, 0x80}},
                                           Pattern{100.0, {0x87, 0, 0, 0, 0, 0x48}},
                                           Pattern{-1006.0, {0x8A, 0, 0, 0, 0x80, 0xFB}},
                                           Pattern{0.5, {0x80, 0, 0, 0, 0, 0}}));

TEST(Real6, ZeroExponentReadsAsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(Real6ToDouble(Bytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF})), 0.0);
}

TEST(Real6, RoundsToFortySignificantBitsHalfUp) {
  const double ulp = std::ldexp(1.0, -39);  // one unit of the last kept bit at 1.0
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(1.0 + ulp)), 1.0 + ulp);
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(1.0 + ulp / 2)), 1.0 + ulp);  // half rounds up
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(1.0 + ulp / 2 - ulp / 8)), 1.0);
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(-(1.0 + ulp / 2))), -(1.0 + ulp));  // in magnitude
  // A carry out of the mantissa moves into the exponent.
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(2.0 - ulp / 4)), 2.0);
  // The carry leaves an all-zero field and an exponent one higher than for 1.0: frexp(2.0) gives
  // exponent 2, so e = 2 - 1 + 129 = 130.
  EXPECT_EQ(DoubleToReal6(2.0 - ulp / 4), Bytes({0x82, 0, 0, 0, 0, 0}));
}

TEST(Real6, PointOneKeepsAboutTwelveDigits) {
  const double back = Real6ToDouble(DoubleToReal6(0.1));
  EXPECT_NE(back, 0.1);
  EXPECT_NEAR(back, 0.1, 1e-12);
}

TEST(Real6, UnderflowIsZero) {
  EXPECT_EQ(DoubleToReal6(1e-40), Real6{});
  EXPECT_EQ(DoubleToReal6(-1e-40), Real6{});
  // 2^-128 is the smallest value kept: frexp gives exponent -127, so e = -127 - 1 + 129 = 1. For
  // 2^-129, e is 0 and the result is zero.
  EXPECT_EQ(Real6ToDouble(DoubleToReal6(std::ldexp(1.0, -128))), std::ldexp(1.0, -128));
  EXPECT_EQ(DoubleToReal6(std::ldexp(1.0, -129)), Real6{});
}

TEST(Real6, OverflowFailsAndLeavesTheDestination) {
  // 1e38 lies between 2^126 and 2^127, so frexp gives exponent 127 and e = 255, the largest
  // exponent byte that fits.
  EXPECT_EQ(DoubleToReal6(1e38).bytes[0], 255);
  // 2e38 gives frexp exponent 128 and e = 256, one past the byte.
  EXPECT_THROW(DoubleToReal6(2e38), Real6Overflow);
  EXPECT_THROW(DoubleToReal6(-std::ldexp(1.0, 127)), Real6Overflow);
  EXPECT_THROW(DoubleToReal6(std::numeric_limits<double>::infinity()), Real6Overflow);
  // Just below 2^127 rounds up to it and fails too.
  EXPECT_THROW(DoubleToReal6(std::nextafter(std::ldexp(1.0, 127), 0.0)), Real6Overflow);

  // When StoreReal6 throws, it must not write its destination, so the value stored before can
  // still be read.
  Real6 dest = DoubleToReal6(42.0);
  EXPECT_THROW(StoreReal6(dest, 1e39), Real6Overflow);
  EXPECT_EQ(Real6ToDouble(dest), 42.0);
}

}  // namespace
}  // namespace solmon

namespace solmon {
namespace {

// The conversion as the arithmetic states it: frexp, 53 integer bits, 40 of
// them rounded half up. The conversion the engine uses takes the bits of the
// double directly; both must give the same six bytes for every double.
// Empty for an overflow.
std::optional<Real6> ByArithmetic(double value) {
  // A default Real6 stands for zero. It is returned for zero and for underflow.
  Real6 out;
  if (value == 0.0) return out;
  int exp2 = 0;
  // frexp gives m in [0.5, 1) with |value| = m * 2^exp2, so the leading mantissa bit is always
  // set.
  const double m = std::frexp(std::fabs(value), &exp2);
  // ldexp(m, 53) turns the 53 mantissa bits into an integer whose top bit is 2^52. Adding 2^12 and
  // shifting right by 13 keeps 40 bits, rounded half up. For 1.0, m = 0.5 gives 2^52, and the
  // result is 2^39.
  std::uint64_t mant40 = (static_cast<std::uint64_t>(std::ldexp(m, 53)) + (std::uint64_t{1} << 12)) >> 13;
  // For 1.0, exp2 is 1, so e = 1 - 1 + 129 = 129.
  int e = exp2 - 1 + 129;
  // Rounding up a mantissa of all ones carries into bit 40. Halving brings it back to 40 bits and
  // raises the exponent, as for 2 - ulp/4.
  if (mant40 >> 40) {
    mant40 >>= 1;
    ++e;
  }
  // An exponent of 0 or below is an underflow and gives zero, which is also why a zero exponent
  // byte reads as zero.
  if (e <= 0) return out;
  if (e > 255) return std::nullopt;
  // The top mantissa bit is always 1, so only the low 39 bits are stored and bit 39 carries the
  // sign. A value of -0.0 compares equal to 0.0 and has already returned.
  std::uint64_t field = mant40 & ((std::uint64_t{1} << 39) - 1);
  if (std::signbit(value)) field |= std::uint64_t{1} << 39;
  out.bytes[0] = static_cast<std::uint8_t>(e);
  // The field is written least significant byte first after the exponent byte, so the sign ends up
  // in the top bit of bytes[5].
  for (int i = 1; i <= 5; ++i, field >>= 8) out.bytes[i] = static_cast<std::uint8_t>(field & 0xFF);
  return out;
}

TEST(Real6, TheBitsOfTheDoubleGiveWhatTheArithmeticGives) {
  std::mt19937_64 random(20261211);
  std::uniform_int_distribution<std::uint64_t> any;
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    // Raw bit patterns reach every exponent, most of them far outside the format's range. NaNs and
    // infinities are skipped.
    double v = std::bit_cast<double>(any(random));
    // Every fourth draw is replaced by a value with a binary exponent from -150 to 149, so many
    // values land inside the range and near both of its ends.
    if (i % 4 == 0) v = std::ldexp(1.0 + (any(random) >> 12) * 0x1p-52, static_cast<int>(any(random) % 300) - 150);
    if (!std::isfinite(v)) continue;
    const auto expected = ByArithmetic(v);
    if (!expected) {
      ASSERT_THROW(DoubleToReal6(v), Real6Overflow) << std::hexfloat << v;
      continue;
    }
    ASSERT_EQ(DoubleToReal6(v), *expected) << std::hexfloat << v;
    ++checked;
  }
  // These border values include the largest double below the underflow limit, the smallest kept
  // power, a case with a rounding bit, a subnormal and a tiny normal double.
  for (double v : {0x1.fffffffffffp-129, 0x1p-128, -0x1.00000000001p-3, 5e-324, 1e-300})
    EXPECT_EQ(DoubleToReal6(v), *ByArithmetic(v)) << std::hexfloat << v;
  EXPECT_FALSE(ByArithmetic(0x1.fffffffffff8p+126));  // rounds up to 2^127
  EXPECT_THROW(DoubleToReal6(0x1.fffffffffff8p+126), Real6Overflow);
  // At least a quarter of the draws must have been compared byte for byte, so the loop cannot pass
  // by skipping or overflowing nearly every value.
  EXPECT_GT(checked, 50000);
}

}  // namespace
}  // namespace solmon
