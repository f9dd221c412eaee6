#pragma once
// Names in project and weather files are single-byte text (Windows-1252:
// ASCII, the Latin-1 letters and, in 0x80..0x9F, the euro sign, typographic
// quotes, dashes, and a few letters such as Š and Ž). Everything Solmon shows
// or writes for a reader is UTF-8; these convert between the two.

#include <string>
#include <string_view>

namespace solmon {

// Each byte as its Windows-1252 character in UTF-8. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control
// characters of the same number, as Windows reads them; the result is always
// valid UTF-8.
std::string SingleByteToUtf8(std::string_view text);

// UTF-8 text in the single-byte form. A character the code page cannot hold
// becomes `replacement`; a byte that is no part of a UTF-8 character is kept
// as it is (the text was single-byte already).
std::string Utf8ToSingleByte(std::string_view text, char replacement = '?');

// Single-byte text in capitals: a..z and the accented small letters of the
// code page (ä becomes Ä, š Š, ÿ Ÿ; ß stays).
std::string SingleByteUpperCase(std::string_view text);

// The length of the UTF-8 character of two to four bytes at `at` of `text`,
// or 0 when no such character starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace solmon
