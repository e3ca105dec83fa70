#pragma once
// Text from a camera or a file on a terminal. Escape sequences in a camera's name would reach
// the terminal and act there (set its title, clear it, move the cursor), and a line break or
// tab would break a row of a table. So every control character becomes a visible escape: C0
// and DEL as \xNN, C1 (U+0080 to U+009F, which terminals also act on) as \uNNNN, and each byte
// that is not part of well-formed UTF-8 as \xNN. A backslash is doubled, so that an escape
// cannot be mistaken for text the camera sent. Everything else passes as it is.

#include <string>
#include <string_view>

namespace vistrel {

std::string terminalSafeText(std::string_view text);

} // namespace vistrel
