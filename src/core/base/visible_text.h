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

// Each byte of a control character becomes a visible escape ("\x1b");
// everything else stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace solmon
