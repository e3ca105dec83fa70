// The CSV form of a plan: a header row naming the keys, then one row per camera. Fields are
// separated by "," (or ";" when the header holds ";" and no ","), quoted fields may hold the
// separator, line breaks and "" for a quote, and blanks around unquoted fields are dropped.
// Blank lines are skipped; an empty field gives no value; a row may end before the header does.

#include "setup/plan_records.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace vistrel::plan {

namespace {

struct Field {
    std::string text;
    std::size_t offset = 0;
};

struct Record {
    std::vector<Field> fields;
    std::size_t offset = 0;

    // A blank line, or one of separators only, as spreadsheets leave below their rows.
    bool blank() const {
        return std::ranges::all_of(fields, [](const Field& f) { return f.text.empty(); });
    }
};

struct CsvError {
    std::size_t offset = 0;
    std::string_view text;
};

char delimiterOf(std::string_view text) {
    const std::string_view header = text.substr(0, text.find('\n'));
    return header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos
               ? ';'
               : ',';
}

class CsvScanner {
public:
    CsvScanner(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    bool atEnd() const { return at_ >= text_.size(); }
    const std::optional<CsvError>& error() const { return error_; }

    // The next record; an empty one after an error. A record stops at its field after
    // maxFields with the error tooMany, so that a line of separators costs no more than that.
    Record record(std::size_t maxFields, std::string_view tooMany) {
        Record record{{}, at_};
        while (!error_) {
            record.fields.push_back(field());
            if (at_ < text_.size() && text_[at_] == delimiter_) {
                ++at_;
                if (record.fields.size() == maxFields) {
                    skipBlanks();
                    error_ = CsvError{at_, tooMany};
                }
                continue;
            }
            endLine();
            break;
        }
        return error_ ? Record{} : record;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    bool endsField(char c) const { return c == delimiter_ || c == '\n' || c == '\r'; }

    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_])) {
            ++at_;
        }
    }

    void endLine() {
        if (at_ < text_.size() && text_[at_] == '\r') {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '\n') {
            ++at_;
        }
    }

    Field field() {
        skipBlanks();
        Field field{{}, at_};
        if (at_ < text_.size() && text_[at_] == '"') {
            quoted(field);
            return field;
        }
        while (at_ < text_.size() && !endsField(text_[at_])) {
            field.text += text_[at_++];
        }
        while (!field.text.empty() && isBlank(field.text.back())) {
            field.text.pop_back();
        }
        return field;
    }

    void quoted(Field& field) {
        ++at_;
        while (true) {
            if (at_ >= text_.size()) {
                error_ = CsvError{field.offset, "this quoted field has no closing quote"};
                return;
            }
            const char c = text_[at_++];
            if (c != '"') {
                field.text += c;
            } else if (at_ < text_.size() && text_[at_] == '"') {
                field.text += '"';
                ++at_;
            } else {
                break;
            }
        }
        skipBlanks();
        if (at_ < text_.size() && !endsField(text_[at_])) {
            error_ = CsvError{at_, "text follows the closing quote of a field"};
        }
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    std::optional<CsvError> error_;
};

struct Header {
    std::vector<std::string_view> keys; // by column
    std::optional<PlanProblem> problem;
};

Header readHeader(const Record& record, const TextPositions& positions) {
    Header header;
    std::map<std::string_view, bool> seen;
    for (const Field& field : record.fields) {
        const TextPosition at = positions.at(field.offset);
        if (field.text.empty()) {
            header.problem = problemAt(at, {}, "a column of the header has no name");
            return header;
        }
        const auto key = knownKey(field.text);
        if (!key) {
            header.problem = unknownKey(at, field.text);
            return header;
        }
        if (seen[*key]) {
            header.problem = repeatedKey(at, *key);
            return header;
        }
        seen[*key] = true;
        header.keys.push_back(*key);
    }
    if (!seen["mac"]) {
        header.problem =
            problemAt(positions.at(record.offset), {}, "the header has no column named mac");
    }
    return header;
}

} // namespace

PlanRecords readCsvRecords(std::string_view text) {
    const TextPositions positions(text);
    CsvScanner scanner(text, delimiterOf(text));
    PlanRecords plan;
    std::optional<Header> header;
    while (!scanner.atEnd()) {
        const Record record =
            header ? scanner.record(header->keys.size(),
                                    "this row has more fields than the header has columns")
                   : scanner.record(std::size(kPlanKeys),
                                    "the header has more columns than there are keys");
        if (const auto& error = scanner.error()) {
            plan.problem = problemAt(positions.at(error->offset), {}, error->text);
            return plan;
        }
        if (record.blank()) {
            continue;
        }
        if (!header) {
            header = readHeader(record, positions);
            if (header->problem) {
                plan.problem = header->problem;
                return plan;
            }
            continue;
        }
        PlanRecord row{positions.at(record.offset), {}};
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const Field& field = record.fields[i];
            if (!field.text.empty()) {
                row.values.push_back(
                    {header->keys[i], ValueKind::Text, field.text, positions.at(field.offset)});
            }
        }
        plan.records.push_back(std::move(row));
    }
    return plan;
}

} // namespace vistrel::plan
