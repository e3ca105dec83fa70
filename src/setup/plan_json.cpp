// The JSON form of a plan: an array of objects whose members are the plan's keys with texts,
// numbers (webPort), true or false (dhcp) or null (not given). nlohmann's SAX parser reads it;
// an iterator that notes how far the parser has read tells where each value ends, and the
// value's start is found back from there in the text.

#include "setup/plan_records.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

namespace vistrel::plan {

namespace {

// Characters of the text that notes the furthest position the parser has read.
class NotingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    NotingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}

    reference operator*() const { return *at_; }
    NotingIterator& operator++() {
        *furthest_ = ++at_;
        return *this;
    }
    NotingIterator operator++(int) {
        NotingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const NotingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class PlanSax {
public:
    using Json = nlohmann::json;

    PlanSax(std::string_view text, const char* const& furthest)
        : text_(text), positions_(text), furthest_(furthest) {}

    PlanRecords takeRecords() { return std::move(plan_); }

    bool null() { return value(ValueKind::Null, {}, startOfWord(isLetter)); }
    bool boolean(bool value) {
        return this->value(ValueKind::Boolean, value ? "true" : "false", startOfWord(isLetter));
    }
    bool number_integer(Json::number_integer_t value) {
        return this->value(ValueKind::Number, std::to_string(value),
                           startOfWord(isNumberCharacter));
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return this->value(ValueKind::Number, std::to_string(value),
                           startOfWord(isNumberCharacter));
    }
    bool number_float(Json::number_float_t, const Json::string_t& written) {
        return value(ValueKind::Number, written, startOfWord(isNumberCharacter));
    }
    bool string(Json::string_t& text) { return value(ValueKind::Text, text, startOfString()); }
    bool binary(Json::binary_t&) { return false; } // JSON text holds none

    bool start_object(std::size_t) {
        if (depth_ != 1) {
            return misplaced(read() - 1);
        }
        ++depth_;
        plan_.records.push_back({at(read() - 1), {}});
        keys_.clear();
        return true;
    }
    bool key(Json::string_t& written) {
        const TextPosition keyAt = at(startOfString());
        const auto known = knownKey(written);
        if (!known) {
            return fail(unknownKey(keyAt, written));
        }
        if (!keys_.insert(*known).second) {
            return fail(repeatedKey(keyAt, *known));
        }
        key_ = *known;
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) {
        if (depth_ != 0) {
            return misplaced(read() - 1);
        }
        ++depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) {
        // Drop the library's prefix and its own position: "[json.exception.parse_error.101]
        // parse error at line 1, column 5: syntax error ...".
        std::string_view message = error.what();
        const std::size_t column = message.find("column ");
        const std::size_t colon = message.find(": ", column == std::string_view::npos ? 0 : column);
        if (colon != std::string_view::npos) {
            message.remove_prefix(colon + 2);
        }
        // The position counts the characters read, the offending one included.
        return fail(problemAt(at(position > 0 ? position - 1 : 0), {}, message));
    }

private:
    std::size_t read() const { return static_cast<std::size_t>(furthest_ - text_.data()); }
    TextPosition at(std::size_t offset) const { return positions_.at(offset); }

    // A number may have made the parser read one character past its end.
    std::size_t startOfWord(bool (*belongs)(char)) const {
        std::size_t end = read();
        while (end > 0 && !belongs(text_[end - 1])) {
            --end;
        }
        std::size_t start = end;
        while (start > 0 && belongs(text_[start - 1])) {
            --start;
        }
        return start;
    }

    // The opening quote of the string that ends at the furthest position: the nearest quote
    // before the closing one that is not escaped, that is, follows an even number of
    // backslashes.
    std::size_t startOfString() const {
        std::size_t quote = read() - 1;
        while (quote > 0) {
            --quote;
            if (text_[quote] != '"') {
                continue;
            }
            std::size_t backslashes = 0;
            while (backslashes < quote && text_[quote - 1 - backslashes] == '\\') {
                ++backslashes;
            }
            if (backslashes % 2 == 0) {
                return quote;
            }
        }
        return 0;
    }

    bool value(ValueKind kind, std::string text, std::size_t start) {
        if (depth_ != 2) {
            return misplaced(start);
        }
        plan_.records.back().values.push_back({key_, kind, std::move(text), at(start)});
        return true;
    }

    bool misplaced(std::size_t offset) {
        const std::string_view text =
            depth_ == 0   ? "a plan in JSON is an array of objects, one per camera"
            : depth_ == 1 ? "each entry of the plan is an object, one per camera"
                          : "a key of a plan takes a text, a number, true, false or null";
        return fail(problemAt(at(offset), {}, text));
    }

    bool fail(PlanProblem problem) {
        plan_.problem = std::move(problem);
        return false;
    }

    std::string_view text_;
    TextPositions positions_;
    const char* const& furthest_;
    PlanRecords plan_;
    int depth_ = 0; // 1 inside the array, 2 inside one of its objects
    std::set<std::string_view> keys_;
    std::string_view key_;
};

} // namespace

PlanRecords readJsonRecords(std::string_view text) {
    const char* furthest = text.data();
    PlanSax sax(text, furthest);
    nlohmann::json::sax_parse(NotingIterator(text.data(), &furthest),
                              NotingIterator(text.data() + text.size(), &furthest), &sax);
    return sax.takeRecords();
}

} // namespace vistrel::plan
