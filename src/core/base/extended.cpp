/*
 * Converts between the 10-byte extended-real image and long double. LongValue decodes the stored
 * bytes on each call, and Set and SetLong encode a new image only when the value differs from the
 * current decoded view, so an unchanged value keeps its exact original bytes. Encode packs the
 * 64-bit mantissa, then the sign and exponent word, little-endian.
 */
#include "core/base/extended.h"

#include <bit>
#include <cmath>
#include <limits>

#include "core/base/byte_image.h"

namespace solmon {

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

std::array<std::uint8_t, 10> Encode(bool negative, int exponent, std::uint64_t mantissa) {
  std::array<std::uint8_t, 10> b{};
  PutLE(mantissa, b.data());
  PutLE(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), b.data() + 8);
  return b;
}

// Also compares the sign, so storing -0 over +0 rewrites the bytes; a NaN never equals anything,
// so setting a NaN always re-encodes.
bool SameValue(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

Extended Extended::FromBytes(const std::array<std::uint8_t, 10>& bytes) {
  Extended e;
  e.bytes_ = bytes;
  return e;
}

long double Extended::LongValue() const {
  const std::uint64_t mantissa = GetLE<std::uint64_t>(bytes_.data());
  const int top = GetLE<std::uint16_t>(bytes_.data() + 8);
  const bool negative = top & 0x8000;
  const int exponent = top & kMaxExponent;
  long double magnitude;
  // An all-ones exponent means infinity when the mantissa below the integer bit is zero, else NaN;
  // the shift drops the integer bit before the test.
  if (exponent == kMaxExponent)
    magnitude = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
  else  // denormals have the exponent of the smallest normal
    magnitude = std::ldexp(static_cast<long double>(mantissa),
                           std::max(exponent, 1) - kBias - 63);
  // The sign bit is applied last, so a stored negative zero decodes as -0.
  return negative ? -magnitude : magnitude;
}

void Extended::Set(double value) {
  // Compares at double precision first: with 0.1L stored, Value() gives the double 0.1, so
  // Set(0.1) keeps the extended bytes.
  if (!SameValue(value, Value())) SetLong(value);
}

void Extended::SetLong(long double value) {
  if (SameValue(value, LongValue())) return;
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    // A NaN is written as the quiet NaN with the integer bit and the top fraction bit set, keeping
    // its sign.
    bytes_ = Encode(negative, kMaxExponent, kIntegerBit | (kIntegerBit >> 1));
    return;
  }
  const long double magnitude = std::fabs(value);
  if (magnitude == 0) {
    bytes_ = Encode(negative, 0, 0);
    return;
  }
  int e2 = 0;
  std::frexp(magnitude, &e2);  // magnitude = f * 2^e2, f in [0.5, 1)
  // frexp gives f in [0.5, 1), hence the -1: for 1.0 it returns 0.5 * 2^1, e2 = 1, so the exponent
  // is 16383.
  int exponent = e2 - 1 + kBias;
  if (exponent >= kMaxExponent || std::isinf(value)) {
    bytes_ = Encode(negative, kMaxExponent, kIntegerBit);
    return;
  }
  // 64 significant bits, nearest-even (exact when long double is the x87 type);
  // below the normal range the mantissa is scaled to the smallest exponent.
  const int scale = exponent >= 1 ? exponent : 1;
  // With 1.0 and scale 16383 this is ldexp(1, 63) = 2^63, exactly the integer bit with an empty
  // fraction.
  long double m = std::rint(std::ldexp(magnitude, 63 - (scale - kBias)));
  if (m >= std::ldexp(1.0L, 64)) {  // rounding carried into a new leading bit
    m = std::ldexp(m, -1);
    if (++exponent >= kMaxExponent) {
      bytes_ = Encode(negative, kMaxExponent, kIntegerBit);
      return;
    }
  }
  const auto mantissa = static_cast<std::uint64_t>(m);
  // A below-normal value whose rounding reached bit 63 becomes the smallest normal (exponent 1);
  // otherwise it stays a denormal with exponent 0.
  if (exponent < 1) exponent = (mantissa & kIntegerBit) ? 1 : 0;
  bytes_ = Encode(negative, exponent, mantissa);
}

}  // namespace solmon
