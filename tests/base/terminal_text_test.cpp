#include "base/terminal_text.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Whatever a camera calls itself, a terminal shows it as visible characters on one line: no
// control character, no byte that is not UTF-8, reaches the terminal as it came.
TEST(TerminalText, ControlCharactersAndBrokenUtf8BecomeVisibleEscapes) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view shown;
    };
    using namespace std::string_view_literals;
    const Case cases[]{
        {"plain", "Garden 2", "Garden 2"},
        {"markup is no control", "<b>B</b><a href=x>L</a>", "<b>B</b><a href=x>L</a>"},
        {"title sequence", "\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
        {"clear screen", "\x1b[2J", "\\x1b[2J"},
        {"line breaks", "a\rb\nc", "a\\x0db\\x0ac"},
        {"tab breaks a column", "a\tb", "a\\x09b"},
        {"NUL", "a\0b"sv, "a\\x00b"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"backslash doubles", "C:\\x1b", "C:\\\\x1b"},
        {"C1 control in UTF-8",
         "a\xc2\x9b"
         "2J",
         "a\\u009b2J"},
        {"C1 bounds", "\xc2\x80\xc2\x9f\xc2\xa0", "\\u0080\\u009f\xc2\xa0"},
        {"UTF-8 letters",
         "K\xc3\xbc"
         "che \xe6\x97\xa5 \xf0\x9f\x93\xb7",
         "K\xc3\xbc"
         "che \xe6\x97\xa5 \xf0\x9f\x93\xb7"},
        {"lone C1 byte",
         "a\x9b"
         "2J",
         "a\\x9b2J"},
        {"cut sequence", "\xe6\x97", "\\xe6\\x97"},
        {"cut before ASCII",
         "\xe6\x97"
         "a",
         "\\xe6\\x97a"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(terminalSafeText(c.text), c.shown);
    }
}

} // namespace
} // namespace vistrel
