#pragma once
// Number display and entry, and the small numeric routines the calculation
// shares.

#include <cmath>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solmon {

enum class DecStyle : std::uint8_t { FloatDecimal = 0, FixedDecimal = 1, NoShow = 2 };

struct DecForm {
  DecStyle Style = DecStyle::FixedDecimal;
  std::int16_t Digits = 0;
};

// The text a user sees for a value: fixed with Digits decimals, or scientific
// ("1.500E+03"); magnitude 1e99 shows as "inf".
std::string FormatValue(long double value, DecForm form);

struct ParsedNumber {
  double value = 0;
  int errorPos = 0;  // 1-based position of the offending character, 0 on success
  bool ok() const { return errorPos == 0; }
};
// Locale-independent: "." is always the decimal separator; nothing may follow
// the number, not even a space.
ParsedNumber ParseNumber(std::string_view text);
// "INF" and "-INF" (any case) give +-1e99.
ParsedNumber ParseNumberOrInfinity(std::string_view text);

// The bound test of a dialog edit field. An empty text and a negative range
// kind always fail.
bool EditValueInRange(std::string_view text, double lo, double hi, int rangeKind, double& value);

std::string UpperCaseText(std::string_view text);
std::string TrimSpaces(std::string_view text, std::size_t maxLength = 255);

// Round to nearest, halves to the even neighbour (the default rounding mode).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }
// A value a damaged file may hold (1e30, an infinity) rounds to the end of
// the int range it lies beyond, so no conversion overflows and no caller's
// arithmetic on the result does; no valid value comes near either end.
inline long RoundToInt(double x) {
  if (!(x > INT_MIN && x < INT_MAX)) return x > 0 ? INT_MAX : INT_MIN;
  return std::lrint(x);
}

// x as an int when it is a whole number from lo to hi; nothing otherwise
// (a fraction, a value out of range, or no number at all).
inline std::optional<int> WholeNumberIn(double x, int lo, int hi) {
  if (!(x >= lo && x <= hi) || x != std::floor(x)) return std::nullopt;
  return static_cast<int>(x);
}

double PowerOf(double exponent, double base);
double IntPower(int n, double x);
double Log10(double x);

// The clamped arc sine and arc cosine of the solar geometry (inline: a run
// takes thousands of them).
inline double ArcSin(double x) {
  constexpr double kLimit = 0.9999999999999;
  if (x > kLimit) x = kLimit;
  if (x < -kLimit) x = -kLimit;
  return std::atan(x / std::sqrt(1 - x * x));
}
inline double ArcCos(double x) { return 1.5708 - ArcSin(x); }

}  // namespace solmon
