/*
 * Tests the number text routines and numeric helpers. FormatValue is checked in fixed and
 * scientific form and ParseNumber with its error positions. Range-checked edits, text trimming,
 * and rounding, integer conversion, powers, logs and clamped inverse trig are covered too. Fixed
 * and Float build DecForm values for the parameterised format cases. Each parse case pairs a text
 * with its value or with the 1-based position of its error. Several cases feed infinities, NaN and
 * huge magnitudes, which must give text or a refusal rather than a failure.
 */
#include "core/model/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace solmon {
namespace {

constexpr DecForm Fixed(int d) {
  // The digit count is narrowed to int16_t to fit DecForm's field.
  return {DecStyle::FixedDecimal, static_cast<std::int16_t>(d)};
}
constexpr DecForm Float(int d) {
  return {DecStyle::FloatDecimal, static_cast<std::int16_t>(d)};
}

struct FormatCase {
  // A long double, so cases can use values that no double holds.
  long double value;
  DecForm form;
  const char* text;
};

// Prints the expected text, so gtest identifies a failing case by it.
std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
  return os << c.text;
}

class FormatValueCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueCases, GivesTheText) {
  const auto c = GetParam();
  EXPECT_EQ(FormatValue(c.value, c.form), c.text);
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, unlike RoundToInt and RoundHalfEven
// below, and -0.004 keeps its sign as -0.00. A magnitude of 1e99 is shown as inf, and 1e36
// switches to an exponent form.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatValueCases,
    ::testing::Values(FormatCase{2.5, Fixed(0), "3"}, FormatCase{3.5, Fixed(0), "4"},
                      FormatCase{-2.5, Fixed(0), "-3"}, FormatCase{-0.004, Fixed(2), "-0.00"},
                      FormatCase{0.006, Fixed(2), "0.01"}, FormatCase{0.0004, Fixed(2), "0.00"},
                      FormatCase{9.96, Fixed(1), "10.0"}, FormatCase{0, Fixed(3), "0.000"},
                      FormatCase{140, Fixed(1), "140.0"}, FormatCase{0.125, Fixed(2), "0.13"},
                      FormatCase{1234567.891, Fixed(2), "1234567.89"},
                      // The double nearest 0.145 lies below it.
                      FormatCase{0.145, Fixed(2), "0.14"}, FormatCase{1e99, Fixed(2), "inf"},
                      FormatCase{-1e99, Fixed(0), "-inf"},
                      FormatCase{1e36, Fixed(2), "1.000000000000E+0036"},
                      // From a damaged file: no number, shown as such instead of failing.
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), Fixed(2), "nan"},
                      FormatCase{-std::numeric_limits<double>::infinity(), Float(2), "-inf"}));

// FloatDecimal puts the given number of digits after the point and uses a signed exponent of at
// least two digits. Rounding can carry into the exponent: 9.99 at one digit becomes 1.0E+01.
// NoShow is formatted like FloatDecimal.
INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatValueCases,
    ::testing::Values(FormatCase{1500, Float(3), "1.500E+03"}, FormatCase{1500, Float(0), "1E+03"},
                      FormatCase{1960, Float(0), "2E+03"}, FormatCase{2.5e-7, Float(2), "2.50E-07"},
                      FormatCase{-1500, Float(3), "-1.500E+03"},
                      FormatCase{1.5e123, Float(1), "1.5E+123"},
                      FormatCase{0, Float(2), "0.00E+00"}, FormatCase{9.99, Float(1), "1.0E+01"},
                      FormatCase{1e99, Float(3), "inf"},
                      FormatCase{12.5, DecForm{DecStyle::NoShow, 2}, "1.25E+01"}));

struct ParseCase {
  const char* text;
  double value;
  int errorPos;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
  return os << '"' << c.text << '"';
}

class ParseNumberCases : public ::testing::TestWithParam<ParseCase> {};

// Displayed numbers start from the 18 significant digits of the exact value.
// For a double the fast conversion gives them, for any other long double the
// C library's: the two agree on every double.
TEST(FormatValue, TheFastDigitsOfADoubleAreTheLibraryDigits) {
  // A fixed seed keeps the 100000 bit patterns the same on every run. Taking fabs and skipping
  // non-finite results leaves finite non-negative doubles, denormals included.
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> any;
  for (int i = 0; i < 100000; ++i) {
    const double v = std::fabs(std::bit_cast<double>(any(random)));
    if (!std::isfinite(v)) continue;
    char fast[64], library[64];
    // Seventeen digits after the point make eighteen significant digits. to_chars and %.17Le must
    // agree character for character, exponent included.
    const auto r = std::to_chars(fast, fast + sizeof fast, v, std::chars_format::scientific, 17);
    std::snprintf(library, sizeof library, "%.17Le", static_cast<long double>(v));
    ASSERT_EQ(std::string(fast, r.ptr), std::string(library)) << std::hexfloat << v;
  }
  // 0.125 + 2^-70 is no double, so the library digits are used, and the value still rounds to
  // 0.125 at three places.
  EXPECT_EQ(FormatValue(0.125L + 0x1p-70L, {DecStyle::FixedDecimal, 3}), "0.125");  // no double
}

TEST_P(ParseNumberCases, GivesValueOrPosition) {
  const auto c = GetParam();
  const ParsedNumber p = ParseNumber(c.text);
  EXPECT_EQ(p.errorPos, c.errorPos) << c.text;
  // An errorPos of 0 means success, and only then is the value compared.
  if (c.errorPos == 0) {
    EXPECT_EQ(p.value, c.value) << c.text;
  }
}

// Error positions count from 1: "12 " fails at 3, the trailing space, "" fails at 1 and "-" at 2.
// A lone "." is accepted.
INSTANTIATE_TEST_SUITE_P(
    All, ParseNumberCases,
    ::testing::Values(ParseCase{"1e3", 1000, 0}, ParseCase{" 12", 12, 0}, ParseCase{"12 ", 0, 3},
                      ParseCase{"1,5", 0, 2}, ParseCase{".", 0, 0}, ParseCase{"-.5", -0.5, 0},
                      ParseCase{"+4.", 4, 0}, ParseCase{"2.5E-2", 0.025, 0}, ParseCase{"", 0, 1},
                      ParseCase{"-", 0, 2}, ParseCase{"1e", 0, 3}, ParseCase{"1e+", 0, 4},
                      ParseCase{"abc", 0, 1}, ParseCase{"1.2.3", 0, 4}, ParseCase{"0.1", 0.1, 0}));

TEST(ParseNumber, IgnoresTheLocale) {
  // The string setlocale returns may be overwritten by the next call, so it is copied at once. The
  // EXPECTs below do not return early, so the restore at the end still runs.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  EXPECT_EQ(ParseNumber("1.5").value, 1.5);
  EXPECT_EQ(ParseNumber("1,5").errorPos, 2);
  EXPECT_EQ(FormatValue(1.5, Fixed(1)), "1.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseNumber, OutOfRangeExponents) {
  // An exponent past the double range gives infinity, and one below it gives 0.
  EXPECT_TRUE(std::isinf(ParseNumber("1e400").value));
  EXPECT_EQ(ParseNumber("1e-400").value, 0.0);
}

TEST(ParseNumberOrInfinity, ReadsInfAnyCase) {
  // Only the word inf, in any case and with a sign, is accepted. It maps to 1e99, the magnitude
  // FormatValue prints as inf.
  EXPECT_EQ(ParseNumberOrInfinity("inf").value, 1e99);
  EXPECT_EQ(ParseNumberOrInfinity("-Inf").value, -1e99);
  EXPECT_EQ(ParseNumberOrInfinity("3").value, 3);
  EXPECT_FALSE(ParseNumberOrInfinity("infinity").ok());
}

TEST(EditValueInRange, BoundsByRangeKind) {
  double v = 0;
  // The fourth argument picks the bound rule for 1 to 5: 5 excludes both ends, 7 takes 1 but not
  // 5, 1 refuses 1 and 2 takes it. 4 refuses 9, 0 takes -9 but not empty or non-numeric text, and
  // -1 refuses 3. A refused edit leaves v at 0, as after "5" under rule 7.
  EXPECT_FALSE(EditValueInRange("1", 1, 5, 5, v));
  EXPECT_FALSE(EditValueInRange("5", 1, 5, 5, v));
  EXPECT_TRUE(EditValueInRange("3", 1, 5, 5, v));
  EXPECT_EQ(v, 3);
  EXPECT_TRUE(EditValueInRange("1", 1, 5, 7, v));
  EXPECT_FALSE(EditValueInRange("5", 1, 5, 7, v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(EditValueInRange("1", 1, 5, 1, v));
  EXPECT_TRUE(EditValueInRange("1", 1, 5, 2, v));
  EXPECT_TRUE(EditValueInRange("9", 1, 5, 4, v) == false);
  EXPECT_TRUE(EditValueInRange("-9", 1, 5, 0, v));
  EXPECT_FALSE(EditValueInRange("", 1, 5, 0, v));
  EXPECT_FALSE(EditValueInRange("3", 1, 5, -1, v));
  EXPECT_FALSE(EditValueInRange("x", 1, 5, 0, v));
}

TEST(Text, UpperCaseAndTrim) {
  EXPECT_EQ(UpperCaseText("Madison wi 1"), "MADISON WI 1");
  // Only spaces are trimmed, so the tab stays. A length argument cuts the trimmed text, so "
  // abcdef " with 3 gives "abc".
  EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(" abcdef ", 3), "abc");
}

// A damaged file may hold any real: the conversions to integers never
// overflow, and a value that is no whole number in range gives none.
TEST(NumericRoutines, ConversionsToIntegersOfAnyValue) {
  const double inf = HUGE_VAL, nan = std::nan("");
  // RoundToInt rounds halves to even and saturates. Values above the int range and +inf give
  // INT_MAX; values below it and NaN give INT_MIN. The subtraction is compared against INT_MAX -
  // 1L, so the check itself cannot overflow.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(RoundToInt(inf), INT_MAX);
  EXPECT_EQ(RoundToInt(-1e30), INT_MIN);
  EXPECT_EQ(RoundToInt(nan), INT_MIN);
  EXPECT_EQ(RoundToInt(1e30) - 1, INT_MAX - 1L);
  // WholeNumberIn gives a value only for an exact integer within the inclusive bounds, such as
  // -32768 with the SHRT limits.
  EXPECT_EQ(WholeNumberIn(3, 0, 5), 3);
  EXPECT_EQ(WholeNumberIn(-32768, SHRT_MIN, SHRT_MAX), -32768);
  for (const double v : {3.5, 6.0, -1.0, 1e10, -1e10, 1e30, inf, -inf, nan})
    EXPECT_FALSE(WholeNumberIn(v, 0, 5)) << v;
}

TEST(NumericRoutines, PowersLogsAndClampedInverseTrig) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  // PowerOf and IntPower take the exponent first. PowerOf(0.5, 16) is the square root of 16,
  // PowerOf gives 0 for a base of 0 or below, and IntPower(-2, 2) is 2 to the power -2.
  EXPECT_DOUBLE_EQ(PowerOf(0.5, 16), 4);
  EXPECT_EQ(PowerOf(2, 0), 0);
  EXPECT_EQ(PowerOf(2, -3), 0);
  EXPECT_EQ(IntPower(3, 2), 8);
  EXPECT_EQ(IntPower(-2, 2), 0.25);
  EXPECT_EQ(IntPower(0, 7), 1);
  EXPECT_NEAR(Log10(1000), 3, 1e-7);
  EXPECT_NE(Log10(1000), 3.0);  // the divisor is 2.3025851, not ln 10
  EXPECT_NEAR(ArcSin(1.0), 1.5707963, 1e-6);
  // ArcSin clamps its argument, so 2.0 gives the result for 1.0 instead of NaN. ArcCos(x) equals
  // 1.5708 - ArcSin(x), with 1.0 first clamped to 0.9999999999999.
  EXPECT_TRUE(std::isfinite(ArcSin(2.0)));
  EXPECT_EQ(ArcSin(2.0), ArcSin(1.0));
  EXPECT_EQ(ArcCos(0.0), 1.5708);
  EXPECT_EQ(ArcCos(1.0), 1.5708 - ArcSin(0.9999999999999));
}

}  // namespace
}  // namespace solmon
