#pragma once
// Text read from a file, made safe to show and to store. A control character
// is a byte below 32, DEL (127), or a C1 control: U+0080..U+009F written in
// UTF-8, or a byte 0x80..0x9F that is no part of a UTF-8 character (which an
// eight-bit terminal obeys). Sent to a terminal raw, such characters can move
// the cursor, retitle the window or clear the screen; in a tab-separated file
// a tab or a line end in a name breaks the columns.

#include <string>
#include <string_view>

namespace solmon {

bool HasControlCharacter(std::string_view text);

// Each control character becomes one space.
std::string ControlsAsSpaces(std::string_view text);

// Text to show: each byte of a control character becomes a visible escape
// ("\x1b"), and a byte from 0xA0 up that is no part of a UTF-8 character
// (single-byte text within, such as a name quoted in a message) becomes its
// letter in UTF-8; the result is UTF-8 a terminal shows safely.
std::string VisibleText(std::string_view text);

// A name from a project or weather file (single-byte text) to show: in UTF-8,
// its control characters as escapes.
std::string VisibleName(std::string_view singleByte);

}  // namespace solmon
