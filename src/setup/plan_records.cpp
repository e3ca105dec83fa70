/*
 * Shared helpers of the CSV and JSON plan readers: they turn byte offsets into line and column,
 * match a written key to one of kPlanKeys in any letter case, and build the problems both readers
 * report.
 */
#include "setup/plan_records.h"

#include "base/ascii_case.h"

#include <algorithm>

namespace vistrel::plan {

// lineStarts_ starts with 0 and gets the offset after each '\n', so it is sorted and holds one
// entry per line.
TextPositions::TextPositions(std::string_view text) : text_(text), lineStarts_{0} {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lineStarts_.push_back(i + 1);
        }
    }
}

TextPosition TextPositions::at(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const auto next = std::ranges::upper_bound(lineStarts_, offset);
    const std::size_t start = *(next - 1);
    // Continuation bytes of UTF-8 (10xxxxxx) belong to the character before them.
    const auto characters = std::ranges::count_if(text_.substr(start, offset - start), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return {static_cast<int>(next - lineStarts_.begin()), static_cast<int>(characters) + 1};
}

std::optional<std::string_view> knownKey(std::string_view written) {
    for (const std::string_view key : kPlanKeys) {
        if (equalIgnoringAsciiCase(key, written)) {
            return key;
        }
    }
    return std::nullopt;
}

PlanProblem problemAt(TextPosition at, std::string subject, std::string_view text) {
    return {at.line, at.column, std::move(subject), Warning::fixedText(text)};
}

PlanProblem unknownKey(TextPosition at, std::string_view written) {
    std::string known;
    for (const std::string_view key : kPlanKeys) {
        known += (known.empty() ? "" : ", ") + std::string(key);
    }
    return problemAt(at, {}, "unknown key '" + std::string(written) + "'; the keys are " + known);
}

PlanProblem repeatedKey(TextPosition at, std::string_view key) {
    return problemAt(at, {}, "the key " + std::string(key) + " is given twice");
}

} // namespace vistrel::plan
