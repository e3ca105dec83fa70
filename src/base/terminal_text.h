#pragma once
// Text from a camera or a file made inert for a terminal: control characters could move the
// cursor, clear the screen, retitle the window or break a line of output, so each one is
// written as a visible escape instead.

#include <string>
#include <string_view>

namespace vistrel {

// The text with every C0 control character (0x00 to 0x1F), DEL (0x7F) and C1 control
// character in UTF-8 (U+0080 to U+009F) written as "\xNN" with its code in hexadecimal,
// "\x1b" for ESC and "\xc2\x9b" for U+009B. Every other byte stays as it is.
std::string escapeControlCharacters(std::string_view text);

} // namespace vistrel
