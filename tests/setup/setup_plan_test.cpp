// The plan of --apply: the same cameras read from CSV and from JSON, and the first problem of a
// malformed plan with its line and column.

#include "config/warning_keys.h"
#include "setup/setup_plan.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The four cameras differ only in their last MAC byte, 01 to 04, and the plans below write these
// same addresses with colons or hyphens, in upper or lower case, so the reader must bring every
// form to one MacAddress.
const MacAddress kPorch{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x01};
const MacAddress kLivingRoom{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x02};
const MacAddress kGarage{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x03};
const MacAddress kShed{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x04};

// Sets only the address mode and leaves every other field as CameraChanges is default-built, so an
// empty cell or an absent JSON key must leave that field equal to its default for the rows to
// compare equal.
CameraChanges changes(AddressChange address) {
    CameraChanges c;
    c.address = address;
    return c;
}

// What both forms below describe: DHCP with a new name; a fixed address with every field; a
// free address with its own netmask; the camera's address kept but fixed.
std::vector<PlanRow> expectedRows(int firstLine, int lineStep) {
    // Both "yes" in the CSV and true in the JSON become Dhcp, and the JSON's "ip": null leaves ip
    // unset as an empty cell does.
    CameraChanges porch = changes(AddressChange::Dhcp);
    porch.name = "Porch";
    // A blank dhcp cell with an ip becomes Fixed; the CSV pads this ip with spaces, so fields are
    // trimmed, and the CSV's doubled quotes and the JSON's escaped quotes both end as plain quotes
    // in the name.
    CameraChanges livingRoom = changes(AddressChange::Fixed);
    livingRoom.ip = Ipv4Address{192, 168, 1, 20};
    livingRoom.netmask = Ipv4Address{255, 255, 255, 0};
    livingRoom.gateway = Ipv4Address{192, 168, 1, 1};
    livingRoom.dns = Ipv4Address{192, 168, 1, 2};
    livingRoom.webPort = 8080;
    livingRoom.name = "Living room, \"east\"";
    // An ip of "AUTO" or "auto" selects Auto regardless of case, and the netmask given beside it
    // is still kept.
    CameraChanges garage = changes(AddressChange::Auto);
    garage.netmask = Ipv4Address{255, 255, 0, 0};
    // A dhcp of false with no other field is still Fixed, with ip, netmask, gateway and dns all
    // left unset.
    const CameraChanges shed = changes(AddressChange::Fixed);
    return {{firstLine, kPorch, porch},
            {firstLine + lineStep, kLivingRoom, livingRoom},
            {firstLine + 2 * lineStep, kGarage, garage},
            {firstLine + 3 * lineStep, kShed, shed}};
}

TEST(SetupPlan, ReadsCsvWithItsHeaderQuotesAndLineEnds) {
    // Besides a byte order mark and CRLF ends, the header is matched without regard to case, the
    // garage row stops after four of eight fields, and the blank line and the row of empty fields
    // at the end add no rows.
    const std::string csv = "\xEF\xBB\xBFMAC,dhcp,ip,netmask,gateway,dns,webPort,name\r\n"
                            "00:1A:2B:3C:4D:01,yes,,,,,,Porch\r\n"
                            "00-1a-2b-3c-4d-02, , 192.168.1.20 ,255.255.255.0,192.168.1.1,"
                            "192.168.1.2,8080,\"Living room, \"\"east\"\"\"\r\n"
                            "00:1a:2b:3c:4d:03,,AUTO,255.255.0.0\r\n"
                            "00:1a:2b:3c:4d:04,false,,,,,,\r\n"
                            "\r\n"
                            ",,,,,,,\r\n";
    const SetupPlan plan = readSetupPlan(csv);
    // Google Test builds the streamed message only on failure, which happens here only when
    // problem is set, so the dereference never meets an empty problem.
    ASSERT_FALSE(plan.problem) << plan.problem->reason.text;
    EXPECT_EQ(plan.rows, expectedRows(2, 1));
}

TEST(SetupPlan, ReadsCsvWithSemicolonsAsSpreadsheetsOfSomeLanguagesWriteIt) {
    // The semicolon header shows the separator is found from the first line, and the spaces after
    // each semicolon are trimmed like the CSV's padded ip.
    const SetupPlan plan =
        readSetupPlan("mac; ip; netmask\n00:1a:2b:3c:4d:03; auto; 255.255.0.0\n");
    ASSERT_FALSE(plan.problem) << plan.problem->reason.text;
    PlanRow garage = expectedRows(2, 1)[2];
    garage.line = 2;
    EXPECT_EQ(plan.rows, std::vector<PlanRow>{garage});
}

TEST(SetupPlan, ReadsAJsonArrayOfObjects) {
    const std::string json = R"([
  {"mac": "00:1A:2B:3C:4D:01", "dhcp": true, "name": "Porch", "ip": null},
  {"mac": "00-1a-2b-3c-4d-02", "ip": "192.168.1.20", "netmask": "255.255.255.0",
   "gateway": "192.168.1.1", "dns": "192.168.1.2", "webPort": 8080,
   "name": "Living room, \"east\""},
  {"mac": "00:1a:2b:3c:4d:03", "ip": "auto", "netmask": "255.255.0.0"},
  {"mac": "00:1a:2b:3c:4d:04", "dhcp": false}
])";
    const SetupPlan plan = readSetupPlan(json);
    ASSERT_FALSE(plan.problem) << plan.problem->reason.text;
    std::vector<PlanRow> expected = expectedRows(2, 1);
    expected[2].line = 6; // the living room's object spans three lines
    expected[3].line = 7;
    EXPECT_EQ(plan.rows, expected);
}

// The expected PlanProblem is compared whole: its line, its column, the subject naming the key and
// the value as read, and its reason.
struct Malformed {
    const char* name;
    std::string text;
    PlanProblem problem;
};

// A reason given as literal text, unlike key below, which names an entry of warning_keys; the
// expected problem thus fixes which kind of Warning the reader produces as well as its words.
Warning fixed(std::string_view text) {
    return Warning::fixedText(text);
}

Warning key(std::string_view key) {
    return Warning::key(key);
}

// The tail of every unknown-key message, listing all eight keys in the order the CSV header above
// uses.
constexpr char kKeys[] = "the keys are mac, dhcp, ip, netmask, gateway, dns, webPort, name";
// kMac is 17 characters, so on a data row the field after it starts at column 19. Likewise
// "mac,netmask,ip" puts the ip at 19 + 13 + 1 = 33, and in ,"Porch" 2 the stray 2 sits at column
// 27.
constexpr char kMac[] = "00:1a:2b:3c:4d:01";

const Malformed kMalformed[] = {
    {"an empty plan", " \n", {1, 1, "", fixed("the plan is empty")}},
    {"a header alone", "mac,ip\n", {1, 1, "", fixed("the plan lists no camera")}},
    {"an unknown column",
     "mac,foo\n",
     {1, 5, "", fixed(std::string("unknown key 'foo'; ") + kKeys)}},
    {"a column without a name",
     "mac,,ip\n",
     {1, 5, "", fixed("a column of the header has no name")}},
    {"no mac column", "ip,netmask\n", {1, 1, "", fixed("the header has no column named mac")}},
    {"a column twice", "mac,ip,IP\n", {1, 8, "", fixed("the key ip is given twice")}},
    {"an open quote",
     std::string("mac,name\n") + kMac + ",\"Porch\n",
     {2, 19, "", fixed("this quoted field has no closing quote")}},
    {"text after a quote",
     std::string("mac,name\n") + kMac + ",\"Porch\" 2\n",
     {2, 27, "", fixed("text follows the closing quote of a field")}},
    {"a field too many",
     std::string("mac\n") + kMac + ",Porch\n",
     {2, 19, "", fixed("this row has more fields than the header has columns")}},
    {"a field too many, read no further",
     std::string("mac\n") + kMac + ",Porch,\"open\n",
     {2, 19, "", fixed("this row has more fields than the header has columns")}},
    {"a header with more columns than there are keys, read no further",
     "mac,dhcp,ip,netmask,gateway,dns,webPort,name,\"open\n",
     {1, 46, "", fixed("the header has more columns than there are keys")}},
    {"a plan over 1 MiB",
     std::string("mac\n") + std::string(kMaxPlanBytes, '\n'),
     {1, 1, "", fixed("the plan is larger than 1 MiB")}},
    {"a row without a mac", "mac,ip\n,auto\n", {2, 1, "", fixed("this row has no mac")}},
    {"a malformed mac",
     "mac\n00:1a:2b:3c:4d:0g\n",
     {2, 1, "mac '00:1a:2b:3c:4d:0g'",
      fixed("not a MAC address: six pairs of hexadecimal digits, such as 00:1a:2b:3c:4d:5e")}},
    {"an address starting with 0",
     std::string("mac,ip,netmask\n") + kMac + ",0.1.2.3,255.0.0.0\n",
     {2, 19, "ip '0.1.2.3'", key(warning_keys::kIpRange)}},
    {"three numbers",
     std::string("mac,dns\n") + kMac + ",10.1.2\n",
     {2, 19, "dns '10.1.2'", key(warning_keys::kDnsComplete)}},
    {"a netmask with a hole",
     std::string("mac,netmask\n") + kMac + ",255.0.255.0\n",
     {2, 19, "netmask '255.0.255.0'", key(warning_keys::kNetmaskRange)}},
    {"the broadcast address of its subnet",
     std::string("mac,ip,netmask\n") + kMac + ",127.255.255.255,255.0.0.0\n",
     {2, 19, "ip '127.255.255.255'", key(warning_keys::kIpBroadcastAddress)}},
    {"the network's own address, netmask first",
     std::string("mac,netmask,ip\n") + kMac + ",255.255.255.0,192.168.1.0\n",
     {2, 33, "ip '192.168.1.0'", key(warning_keys::kIpNetworkAddress)}},
    {"an ip without netmask",
     std::string("mac,ip\n") + kMac + ",10.0.0.5\n",
     {2, 19, "ip '10.0.0.5'", fixed("an ip needs its netmask")}},
    {"dhcp with an address",
     std::string("mac,dhcp,dns\n") + kMac + ",true,10.0.0.1\n",
     {2, 19, "dhcp 'true'", fixed("cannot go with ip, netmask, gateway or dns")}},
    {"dhcp neither true nor false",
     std::string("mac,dhcp\n") + kMac + ",maybe\n",
     {2, 19, "dhcp 'maybe'", fixed("dhcp is true or false")}},
    {"port 0",
     std::string("mac,webPort\n") + kMac + ",0\n",
     {2, 19, "webPort '0'", key(warning_keys::kWebPortRange)}},
    {"a name beyond ASCII",
     std::string("mac,name\n") + kMac + ",Caf\xC3\xA9\n",
     {2, 19, "name 'Caf\xC3\xA9'", fixed(warning_texts::kCameraNameAsciiOnly)}},
    {"one camera twice",
     std::string("mac,dhcp\n") + kMac + ",true\n00-1A-2B-3C-4D-01,true\n",
     {3, 1, "mac 00:1a:2b:3c:4d:01", fixed("the same camera is on line 2")}},
    {"one address for two cameras",
     std::string("ip,netmask,mac\n10.0.0.5,255.0.0.0,") + kMac +
         "\n10.0.0.5,255.0.0.0,00:1a:2b:3c:4d:02\n",
     {3, 1, "ip 10.0.0.5", fixed("the camera on line 2 is given the same address")}},
    {"JSON that breaks off",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"ip\": }]",
     {1, 37, "",
      fixed("syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
            "literal")}},
    {"JSON that is no array",
     "  \n{\"mac\": \"00:1a:2b:3c:4d:01\"}",
     {2, 1, "", fixed("a plan in JSON is an array of objects, one per camera")}},
    {"JSON entries that are no objects",
     "[\"00:1a:2b:3c:4d:01\"]",
     {1, 2, "", fixed("each entry of the plan is an object, one per camera")}},
    {"an unknown JSON key",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"foo\": 1}]",
     {1, 31, "", fixed(std::string("unknown key 'foo'; ") + kKeys)}},
    {"a JSON key twice",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"MAC\": \"00:1a:2b:3c:4d:02\"}]",
     {1, 31, "", fixed("the key mac is given twice")}},
    {"a list as a value",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"ip\": [\"auto\"]}]",
     {1, 37, "", fixed("a key of a plan takes a text, a number, true, false or null")}},
    {"a number for dhcp",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"dhcp\": 1}]",
     {1, 39, "dhcp '1'", fixed("dhcp is true or false")}},
    {"a fraction of a port",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"webPort\": 80.5}]",
     {1, 42, "webPort '80.5'", key(warning_keys::kWebPortRange)}},
    {"an empty name",
     "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"name\": \"\"}]",
     {1, 39, "name ''", key(warning_keys::kCameraNameEmpty)}},
    {"columns count characters, not bytes",
     "[\n {\"name\": \"K\xC3\xBC"
     "che\", \"mac\": \"zz\"}]",
     {2, 27, "mac 'zz'",
      fixed("not a MAC address: six pairs of hexadecimal digits, such as 00:1a:2b:3c:4d:5e")}},
    {"a text with escaped quotes and backslashes",
     R"([{"mac": "00:1a:2b:3c:4d:01", "name": "a\"\\\u00e9\\"}])",
     {1, 39, "name 'a\"\\\xC3\xA9\\'", fixed(warning_texts::kCameraNameAsciiOnly)}},
};

// --apply exits 1 for a value a settings check refuses and 64 for a plan it cannot read.
TEST(SetupPlan, TellsAValueRefusedByASettingsCheckFromAMalformedPlan) {
    // The split does not follow how the reason is written: the broadcast address carries a key and
    // the non-ASCII name carries fixed text, yet both count as refused by a settings check.
    const struct {
        const char* name;
        const char* text;
        bool refusedByCheck;
    } cases[] = {
        {"a broadcast address", "mac,ip,netmask\n00:1a:2b:3c:4d:01,10.255.255.255,255.0.0.0\n",
         true},
        {"a name beyond ASCII", "mac,name\n00:1a:2b:3c:4d:01,Caf\xC3\xA9\n", true},
        {"an empty name", "[{\"mac\": \"00:1a:2b:3c:4d:01\", \"name\": \"\"}]", true},
        {"a malformed mac", "mac\n00:1a:2b:3c:4d:0g\n", false},
        {"an ip without netmask", "mac,ip\n00:1a:2b:3c:4d:01,10.0.0.5\n", false},
        {"an unknown column", "mac,foo\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case must fail to read; only the kind of its problem differs.
        const SetupPlan plan = readSetupPlan(c.text);
        ASSERT_TRUE(plan.problem);
        EXPECT_EQ(plan.problem->refusedByASettingsCheck(), c.refusedByCheck);
    }
}

TEST(SetupPlan, NamesTheFirstProblemWithItsLineAndColumn) {
    // Each malformed plan must stop at its first problem, not at a later one in the same text.
    for (const Malformed& m : kMalformed) {
        SCOPED_TRACE(m.name);
        const SetupPlan plan = readSetupPlan(m.text);
        ASSERT_TRUE(plan.problem);
        // On a mismatch the message prints what was found as line:column subject: reason, matching
        // the way the expected entries are written.
        EXPECT_EQ(*plan.problem, m.problem)
            << plan.problem->line << ":" << plan.problem->column << " " << plan.problem->subject
            << ": " << plan.problem->reason.text;
    }
}

} // namespace
} // namespace vistrel
