#pragma once
// The plan as its CSV and JSON readers hand it to the checks of its rows: one record per
// camera, of keyed values that know where they stand in the text. Only the readers of
// setup_plan.cpp use this header.

#include "setup/setup_plan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::plan {

struct TextPosition {
    int line = 1;
    int column = 1;
};

// Lines and columns of byte offsets into one text; a column counts characters, not bytes.
class TextPositions {
public:
    explicit TextPositions(std::string_view text);
    TextPosition at(std::size_t offset) const;

private:
    std::string_view text_;
    std::vector<std::size_t> lineStarts_;
};

enum class ValueKind { Text, Boolean, Number, Null };

struct PlanValue {
    std::string_view key; // one of kPlanKeys
    ValueKind kind = ValueKind::Text;
    std::string text; // Boolean: "true" or "false"; Number: as written
    TextPosition at;
};

struct PlanRecord {
    TextPosition at;               // where the record starts
    std::vector<PlanValue> values; // each key at most once; empty CSV fields left out
};

struct PlanRecords {
    std::vector<PlanRecord> records;
    std::optional<PlanProblem> problem;
};

// The key a written one stands for, letter case aside; nullopt for an unknown key.
std::optional<std::string_view> knownKey(std::string_view written);

PlanProblem problemAt(TextPosition at, std::string subject, std::string_view text);
PlanProblem unknownKey(TextPosition at, std::string_view written);
PlanProblem repeatedKey(TextPosition at, std::string_view key);

PlanRecords readCsvRecords(std::string_view text);
PlanRecords readJsonRecords(std::string_view text);

} // namespace vistrel::plan
