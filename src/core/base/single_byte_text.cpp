/*
 * Converts between Windows-1252 single-byte text and UTF-8 and upper-cases the single-byte form.
 * Bytes below 0x80 and from 0xA0 to 0xFF map to the code point of the same number, and 0x80..0x9F
 * go through a 32-entry table. Utf8ToSingleByte splits the text with Utf8SequenceLength, decodes
 * each well-formed sequence with DecodeUtf8 and maps it back with ByteOf, passing stray bytes
 * through unchanged.
 */
#include "core/base/single_byte_text.h"

#include <array>
#include <cstdint>

namespace solmon {

namespace {

// Windows-1252 0x80..0x9F; the undefined bytes map to the C1 control of the
// same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Writes code points below 0x10000 in one to three bytes; there is no four-byte branch.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte that holds code point `c`, or -1.
int ByteOf(char32_t c) {
  // The reverse of CodePointOf: a code point from 0x80 to 0x9F is found only by searching the
  // table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

char32_t DecodeUtf8(std::string_view t, std::size_t at, std::size_t n) {
  const auto lead = static_cast<unsigned char>(t[at]);
  // The lead keeps 5, 4 or 3 bits for 2, 3 or 4 bytes; for C2 B0 that is (0x02 << 6) | 0x30 =
  // 0xB0.
  char32_t c = n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(t[at + i]) & 0x3F);
  return c;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view t, std::size_t at) {
  const auto lead = static_cast<unsigned char>(t[at]);
  // Continuation bytes, 0xC0 and 0xC1 and leads above 0xF4 start no sequence; 0 also covers a
  // truncated sequence or a bad continuation byte.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (at + n > t.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(t[at + i]) & 0xC0) != 0x80) return 0;
  return n;
}

std::string SingleByteToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToSingleByte(std::string_view text, char replacement) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    // n is 1 for ASCII and 0 for a byte that starts no valid sequence; both are copied as they
    // are.
    const std::size_t n = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Utf8SequenceLength(text, at);
    if (n <= 1) {  // ASCII, or a byte that is no part of a UTF-8 character
      out += text[at++];
      continue;
    }
    const int byte = ByteOf(DecodeUtf8(text, at, n));
    // A character with no single byte, such as any four-byte sequence, becomes `replacement`; C2
    // B0 becomes the byte 0xB0.
    out += byte < 0 ? replacement : static_cast<char>(byte);
    at += n;
  }
  return out;
}

std::string SingleByteUpperCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    // a to z and 0xE0..0xFE drop 0x20; 0xF7 is left as it is.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      ch = static_cast<char>(c - 0x20);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)
      ch = static_cast<char>(c - 0x10);
    else if (c == 0xFF)
      ch = static_cast<char>(0x9F);
  }
  return out;
}

}  // namespace solmon
