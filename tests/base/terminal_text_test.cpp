#include "base/terminal_text.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TerminalText, ControlCharactersBecomeVisibleEscapes) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string text;
        std::string escaped;
    } cases[] = {
        {"a window title", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a cleared screen", "\x1b[2J", "\\x1b[2J"},
        {"a broken row", "Porch\r\nGarden", "Porch\\x0d\\x0aGarden"},
        {"a zero byte and DEL", "a\0b\x7f"s, "a\\x00b\\x7f"},
        {"C1 CSI in UTF-8",
         "\xC2\x9B"
         "2J",
         "\\xc2\\x9b2J"},
        {"letters beyond ASCII stay", "Caf\xC3\xA9 \xC2\xA0", "Caf\xC3\xA9 \xC2\xA0"},
        {"a lead byte at the end stays", "x\xC2", "x\xC2"},
        {"plain text stays", "Front door 2", "Front door 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeControlCharacters(c.text), c.escaped);
    }
}

} // namespace
} // namespace vistrel
