#include "core/base/visible_text.h"

#include <cstdio>

namespace solmon {

namespace {

// The length of the UTF-8 character of two to four bytes at `at`, or 0.
std::size_t MultiByteLength(std::string_view t, std::size_t at) {
  const auto lead = static_cast<unsigned char>(t[at]);
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (at + n > t.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(t[at + i]) & 0xC0) != 0x80) return 0;
  return n;
}

// Calls unit(text, isControl) for each character of `text` in order.
template <class Unit>
void ForEachCharacter(std::string_view text, Unit&& unit) {
  for (std::size_t at = 0; at < text.size();) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t n = b < 0x80 ? 1 : MultiByteLength(text, at);
    if (n == 0) {  // a byte that is no part of a UTF-8 character
      unit(text.substr(at, 1), b <= 0x9F);
      ++at;
      continue;
    }
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
    unit(text.substr(at, n), b < 0x20 || b == 0x7F || c1);
    at += n;
  }
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
  bool found = false;
  ForEachCharacter(text, [&](std::string_view, bool control) { found = found || control; });
  return found;
}

std::string ControlsAsSpaces(std::string_view text) {
  std::string out;
  ForEachCharacter(text, [&](std::string_view c, bool control) {
    if (control)
      out += ' ';
    else
      out += c;
  });
  return out;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  ForEachCharacter(text, [&](std::string_view c, bool control) {
    if (!control) {
      out += c;
      return;
    }
    for (const char byte : c) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(byte));
      out += escape;
    }
  });
  return out;
}

}  // namespace solmon
