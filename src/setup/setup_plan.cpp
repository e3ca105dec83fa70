/*
 * Turns a plan's text into a SetupPlan. First the size, byte order mark and emptiness are checked,
 * and the first non-blank character picks the JSON or CSV reader. RowReader then makes one row
 * from each record, and finally a MAC or fixed ip used by two rows is refused. Any problem ends
 * the reading and gives a plan with no rows and that one problem. Rows are read in order, so the
 * first bad value found is the one reported.
 */
#include "setup/setup_plan.h"

#include "base/ascii_case.h"
#include "config/key_filters.h"
#include "config/lan_check.h"
#include "config/subnet_address.h"
#include "config/warning_keys.h"
#include "setup/plan_records.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace vistrel {

namespace {

using plan::PlanRecord;
using plan::PlanValue;
using plan::problemAt;
using plan::TextPosition;
using plan::ValueKind;

// Dropped before the format is chosen, so a JSON plan that starts with it is still seen as JSON.
// Positions then count from after it.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A row being read: the row and where its MAC and fixed address stand, for the duplicates.
struct ReadRow {
    PlanRow row;
    // These start at the record's position and take the mac's and ip's own positions when those
    // are given.
    TextPosition macAt;
    TextPosition ipAt;
};

// RowReader::read sets exactly one of the two, because every step that returns false stores a
// problem first.
struct RowReading {
    std::optional<ReadRow> row;
    std::optional<PlanProblem> problem;
};

PlanProblem refusal(const PlanValue& value, Warning reason) {
    return {value.at.line, value.at.column, std::string(value.key) + " '" + value.text + "'",
            std::move(reason)};
}

PlanProblem refusal(const PlanValue& value, std::string_view fixedText) {
    return refusal(value, Warning::fixedText(fixedText));
}

// Reads the values of one record into a row; the first refusal ends it.
class RowReader {
public:
    // Null values are left out, so a JSON null counts the same as a key that is not given.
    explicit RowReader(const PlanRecord& record) : record_(record) {
        for (const PlanValue& value : record.values) {
            if (value.kind != ValueKind::Null) {
                values_[value.key] = &value;
            }
        }
    }

    RowReading read() {
        ReadRow read{{record_.at.line, {}, {}}, record_.at, record_.at};
        CameraChanges& changes = read.row.changes;
        // The && chain runs the steps in this order and stops at the first refusal. readDhcp and
        // readIp must run before chooseAddress, because they set dhcp_ and autoIp_. The netmask
        // must also be read before chooseAddress checks the ip against it.
        const bool passed = readMac(read) && readDhcp() && readIp(changes, read.ipAt) &&
                            readAddress("netmask", AddressGroup::Netmask, changes.netmask) &&
                            readAddress("gateway", AddressGroup::Gateway, changes.gateway) &&
                            readAddress("dns", AddressGroup::Dns, changes.dns) &&
                            readWebPort(changes) && readName(changes) && chooseAddress(changes);
        if (!passed) {
            return {std::nullopt, std::move(problem_)};
        }
        return {std::move(read), std::nullopt};
    }

private:
    const PlanValue* given(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : found->second;
    }

    bool refuse(PlanProblem problem) {
        problem_ = std::move(problem);
        return false;
    }

    // Texts for everything but dhcp and webPort, which also take true/false and a number.
    bool isText(const PlanValue& value, std::string_view takes) {
        // This returns false through refuse when the value is not a text, so a caller only has to
        // return false.
        return value.kind == ValueKind::Text || refuse(refusal(value, takes));
    }

    bool readMac(ReadRow& read) {
        const PlanValue* mac = given("mac");
        if (!mac) {
            return refuse(problemAt(record_.at, {}, "this row has no mac"));
        }
        if (!isText(*mac, "a mac is a text")) {
            return false;
        }
        const auto parsed = parseWrittenMac(mac->text);
        if (!parsed) {
            return refuse(refusal(*mac, "not a MAC address: six pairs of hexadecimal digits, "
                                        "such as 00:1a:2b:3c:4d:5e"));
        }
        read.row.mac = *parsed;
        read.macAt = mac->at;
        return true;
    }

    // true or false in JSON; in CSV also yes or no, 1 or 0, in any letter case.
    bool readDhcp() {
        const PlanValue* dhcp = given("dhcp");
        if (!dhcp) {
            return true;
        }
        // A Number never matches, so a JSON 1 is refused while a text "1" is taken. Boolean values
        // carry the text true or false and so match.
        const auto is = [dhcp](std::initializer_list<std::string_view> words) {
            return dhcp->kind != ValueKind::Number &&
                   std::ranges::any_of(words, [dhcp](std::string_view word) {
                       return equalIgnoringAsciiCase(dhcp->text, word);
                   });
        };
        if (is({"true", "yes", "1"})) {
            dhcp_ = true;
        } else if (is({"false", "no", "0"})) {
            dhcp_ = false;
        } else {
            return refuse(refusal(*dhcp, "dhcp is true or false"));
        }
        // This is kept so that chooseAddress can point at the dhcp value when it clashes with an
        // address field.
        dhcpAt_ = dhcp->at;
        return true;
    }

    bool readIp(CameraChanges& changes, TextPosition& ipAt) {
        const PlanValue* ip = given("ip");
        if (!ip) {
            return true;
        }
        if (!isText(*ip, "an ip is an address or auto")) {
            return false;
        }
        ipAt = ip->at;
        // auto, in any letter case, leaves changes.ip unset and only sets autoIp_, which
        // chooseAddress turns into AddressChange::Auto.
        if (equalIgnoringAsciiCase(ip->text, "auto")) {
            autoIp_ = true;
            return true;
        }
        return readAddress("ip", AddressGroup::Ip, changes.ip);
    }

    bool readAddress(std::string_view key, AddressGroup group, std::optional<Ipv4Address>& slot) {
        const PlanValue* value = given(key);
        if (!value) {
            return true;
        }
        if (!isText(*value, "an address is a text such as 192.168.1.20")) {
            return false;
        }
        Ipv4Address octets{};
        CheckResult check = checkAddressText(group, value->text, octets);
        // A netmask must also pass isNetmaskShape, and one that fails is refused with the
        // kNetmaskRange key. The other groups rely on checkAddressText alone.
        if (check.passed() && group == AddressGroup::Netmask && !isNetmaskShape(octets)) {
            check = CheckResult::refuse(Warning::key(warning_keys::kNetmaskRange));
        }
        if (!check.passed()) {
            return refuse(refusal(*value, *check.warning));
        }
        slot = octets;
        return true;
    }

    bool readWebPort(CameraChanges& changes) {
        const PlanValue* port = given("webPort");
        if (!port) {
            return true;
        }
        std::uint16_t number = 0;
        // A JSON true or false is refused at once with the range key. Numbers and texts both go
        // through checkWebPortText, which also fills number.
        const CheckResult check =
            port->kind == ValueKind::Boolean
                ? CheckResult::refuse(Warning::key(warning_keys::kWebPortRange))
                : checkWebPortText(port->text, number);
        if (!check.passed()) {
            return refuse(refusal(*port, *check.warning));
        }
        changes.webPort = number;
        return true;
    }

    // What a camera's name field takes from any camera: printable ASCII, not empty. "&" and the
    // length depend on the camera and are checked once it is read.
    bool readName(CameraChanges& changes) {
        const PlanValue* name = given("name");
        if (!name) {
            return true;
        }
        if (!isText(*name, "a name is a text")) {
            return false;
        }
        if (name->text.empty()) {
            return refuse(refusal(*name, Warning::key(warning_keys::kCameraNameEmpty)));
        }
        for (const char c : name->text) {
            // Each byte is checked on its own, and one byte that is not accepted refuses the whole
            // name with the ASCII-only text.
            if (!Check_CameraName_Press(static_cast<unsigned char>(c), false).accepted) {
                return refuse(refusal(*name, warning_texts::kCameraNameAsciiOnly));
            }
        }
        changes.name = name->text;
        return true;
    }

    // DHCP, a free address, a fixed one, or what the camera has. Any address field asks for a
    // fixed address, and a fixed ip for its netmask, as on the command line.
    bool chooseAddress(CameraChanges& changes) {
        const bool addressGiven =
            changes.ip || autoIp_ || changes.netmask || changes.gateway || changes.dns;
        // dhcp_ is optional, so when dhcp was not given both "== true" and "== false" are false.
        if (dhcp_ == true) {
            if (addressGiven) {
                // The subject reads dhcp 'true' even when the CSV wrote yes or 1.
                return refuse(problemAt(*dhcpAt_, "dhcp 'true'",
                                        "cannot go with ip, netmask, gateway or dns"));
            }
            changes.address = AddressChange::Dhcp;
        } else if (autoIp_) {
            changes.address = AddressChange::Auto;
        } else if (addressGiven || dhcp_ == false) {
            if (changes.ip && !changes.netmask) {
                // given("ip") cannot be null here, because changes.ip is only ever set from that
                // value.
                const PlanValue& ip = *given("ip");
                return refuse(refusal(ip, "an ip needs its netmask"));
            }
            if (changes.ip) {
                // The ip is refused with whatever notAHostWarning returns for it within the
                // netmask.
                if (auto notAHost = notAHostWarning(*changes.ip, *changes.netmask)) {
                    return refuse(refusal(*given("ip"), std::move(*notAHost)));
                }
            }
            changes.address = AddressChange::Fixed;
        }
        return true;
    }

    const PlanRecord& record_;
    std::map<std::string_view, const PlanValue*> values_;
    std::optional<bool> dhcp_;
    std::optional<TextPosition> dhcpAt_;
    bool autoIp_ = false;
    std::optional<PlanProblem> problem_;
};

// Two rows for one camera, or one fixed address for two cameras.
std::optional<PlanProblem> repeated(const std::vector<ReadRow>& rows) {
    // Each map keeps the first line on which a MAC or fixed ip was seen, so the problem points at
    // the later row and names the earlier line. Only Fixed rows with an ip take part in the
    // address check, so Auto, Dhcp, Keep and Fixed rows without an ip are skipped.
    std::map<MacAddress, int> macLines;
    std::map<Ipv4Address, int> addressLines;
    for (const ReadRow& read : rows) {
        const PlanRow& row = read.row;
        if (const auto [seen, added] = macLines.emplace(row.mac, row.line); !added) {
            return problemAt(read.macAt, "mac " + formatMacText(row.mac),
                             "the same camera is on line " + std::to_string(seen->second));
        }
        if (!row.changes.ip || row.changes.address != AddressChange::Fixed) {
            continue;
        }
        if (const auto [seen, added] = addressLines.emplace(*row.changes.ip, row.line); !added) {
            return problemAt(read.ipAt, "ip " + formatDottedDecimal(*row.changes.ip),
                             "the camera on line " + std::to_string(seen->second) +
                                 " is given the same address");
        }
    }
    return std::nullopt;
}

SetupPlan refused(PlanProblem problem) {
    return {{}, std::move(problem)};
}

} // namespace

bool PlanProblem::refusedByASettingsCheck() const {
    // This is true for any reason given as a language key and for the name's ASCII-only text.
    // Every other fixed text, such as the readers' messages, gives false.
    return reason.kind == Warning::Kind::LanguageKey ||
           reason == Warning::fixedText(warning_texts::kCameraNameAsciiOnly);
}

SetupPlan readSetupPlan(std::string_view text) {
    // This is checked first, on the raw size with any byte order mark included.
    if (text.size() > kMaxPlanBytes) {
        return refused(problemAt({}, {}, "the plan is larger than 1 MiB"));
    }
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // Leading blanks are skipped only to choose the format. The reader still gets them, so
    // positions count them.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return refused(problemAt({}, {}, "the plan is empty"));
    }
    plan::PlanRecords records = text[first] == '[' || text[first] == '{'
                                    ? plan::readJsonRecords(text)
                                    : plan::readCsvRecords(text);
    if (records.problem) {
        return refused(std::move(*records.problem));
    }
    // A CSV with only a header, or an empty JSON array, ends here.
    if (records.records.empty()) {
        return refused(problemAt({}, {}, "the plan lists no camera"));
    }
    std::vector<ReadRow> rows;
    for (const PlanRecord& record : records.records) {
        // RowReader keeps a reference to the record, which lives in records for the whole loop.
        RowReading reading = RowReader(record).read();
        if (reading.problem) {
            return refused(std::move(*reading.problem));
        }
        rows.push_back(std::move(*reading.row));
    }
    // Duplicates are checked only after every row has been read, so a bad value on a later row is
    // reported before a repeated MAC on an earlier one.
    if (auto problem = repeated(rows)) {
        return refused(std::move(*problem));
    }
    SetupPlan plan;
    // Only the rows are kept; the positions in ReadRow were needed only for the duplicate check.
    for (ReadRow& read : rows) {
        plan.rows.push_back(std::move(read.row));
    }
    return plan;
}

} // namespace vistrel
