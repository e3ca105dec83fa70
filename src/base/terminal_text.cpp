/*
 * Rewrites text one step at a time for a terminal. A printable ASCII byte passes, with backslash
 * doubled, and an ASCII control becomes \xNN. A byte that does not start well-formed UTF-8 is
 * escaped alone. A well-formed sequence is copied whole unless it encodes a C1 control.
 */
#include "base/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace vistrel {

namespace {

void appendEscape(std::string& out, const char* form, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, form, value);
    out += escape;
}

// The length of the well-formed UTF-8 sequence at the start of text, with its code point;
// 0 when the first byte does not start one (RFC 3629, section 4: no overlong forms, no
// surrogates, nothing past U+10FFFF).
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    // Lead bytes 0xc0 and 0xc1 could only start overlong two-byte forms, and 0xf5 upward only code
    // points past U+10FFFF, so they fall to the final branch.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused; its lead byte and then each leftover
    // continuation byte are escaped one by one.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0U) != 0x80) {
            return 0;
        }
        codePoint = codePoint << 6 | (byte(i) & 0x3fU);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // Example: E0 80 80 decodes to 0, below the three-byte least of 0x800, an overlong form; ED A0
    // 80 decodes to 0xD800, a surrogate. Both give 0.
    return codePoint < least || surrogate || codePoint > 0x10ffff ? 0 : length;
}

} // namespace

std::string terminalSafeText(std::string_view text) {
    std::string out;
    // Each byte is either copied or grows into an escape, so the output is never shorter than the
    // input.
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<std::uint8_t>(text.front());
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7f) {
                appendEscape(out, "\\x%02x", byte);
            } else {
                out += byte == '\\' ? "\\\\" : std::string(1, static_cast<char>(byte));
            }
            text.remove_prefix(1);
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = utf8Sequence(text, codePoint);
        if (length == 0) {
            appendEscape(out, "\\x%02x", byte);
            text.remove_prefix(1);
        } else if (codePoint <= 0x9f) {
            appendEscape(out, "\\u%04x", static_cast<unsigned>(codePoint));
            text.remove_prefix(length);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

} // namespace vistrel
