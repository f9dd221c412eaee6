#include "core/base/visible_text.h"

#include <cstdio>

#include "core/base/single_byte_text.h"

namespace solmon {

namespace {

// Calls unit(text, isControl) for each character of `text` in order.
template <class Unit>
void ForEachCharacter(std::string_view text, Unit&& unit) {
  for (std::size_t at = 0; at < text.size();) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t n = b < 0x80 ? 1 : Utf8SequenceLength(text, at);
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
      // A lone byte (single-byte text inside UTF-8) is shown as the letter it is.
      const bool lone = c.size() == 1 && static_cast<unsigned char>(c[0]) >= 0x80;
      out += lone ? SingleByteToUtf8(c) : std::string(c);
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

std::string VisibleName(std::string_view singleByte) { return VisibleText(SingleByteToUtf8(singleByte)); }

}  // namespace solmon
