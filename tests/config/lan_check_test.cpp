/*
 * Tests the LAN settings check against a table of panel entries and against what it writes into
 * the camera's two byte records. Each table row fills the IP, netmask, gateway and DNS groups and
 * the web port. It then expects either a pass or the text of one warning: the one for the first
 * fault found. The fixture tests start from a valid fixed address. They show that a pass writes
 * the same 20 bytes into both records and clears both DHCP flags, that a refusal writes nothing,
 * and that choosing DHCP in the wizard skips the addresses.
 */
#include "base/byte_layout.h"
#include "config/lan_check.h"
#include "config/panel_addresses.h"
#include "config_fixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// One table row: the texts typed into the four dotted groups and into the port edit, and the
// warning text the check must return.
struct LanCase {
    const char* name;
    const char* ip;
    const char* netmask;
    const char* gateway;
    const char* dns;
    const char* port;
    const char* warning; // nullptr: passes
};

const LanCase kCases[] = {
    {"plain", "192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "80", nullptr},
    {"first octet 1, others 0", "1.0.0.1", "255.0.0.0", "1.0.0.2", "1.0.0.2", "80", nullptr},
    {"first octet 0", "0.1.2.3", "255.0.0.0", "0.1.2.1", "1.1.1.1", "80", "IP_Range_Err_Message"},
    {"octet 256", "192.168.1.256", "255.255.255.0", "192.168.1.1", "1.1.1.1", "80",
     "IP_Range_Err_Message"},
    {"address incomplete", "192.168..10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "80",
     "IP_Complete_Err_Message"},
    {"netmask incomplete", "192.168.1.10", "255.255.255", "192.168.1.1", "1.1.1.1", "80",
     "Netmask_Complete_Err_Message"},
    {"gateway out of range", "192.168.1.10", "255.255.255.0", "192.168.1.300", "1.1.1.1", "80",
     "Gateway_Range_Err_Message"},
    {"dns incomplete", "192.168.1.10", "255.255.255.0", "192.168.1.1", "", "80",
     "Dns_Complete_Err_Message"},
    {"dns first octet 0", "192.168.1.10", "255.255.255.0", "192.168.1.1", "0.0.0.0", "80",
     "Dns_Range_Err_Message"},
    // Text that is not a number can only be pasted; it is out of its group's range.
    {"pasted letters", "192.168.1.1O", "255.255.255.0", "192.168.1.1", "1.1.1.1", "80",
     "IP_Range_Err_Message"},
    {"pasted sign", "192.168.1.10", "255.255.255.0", "192.168.1.1", "-1.1.1.1", "80",
     "Dns_Range_Err_Message"},
    {"pasted blank", "192.168.1.10", "255.255. 255.0", "192.168.1.1", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
    {"port 0", "192.168.1.10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "0",
     "WebPort_Range_Err_Message"},
    {"port 65535", "192.168.1.10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "65535", nullptr},
    {"port 65536", "192.168.1.10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "65536",
     "WebPort_Range_Err_Message"},
    {"port pasted", "192.168.1.10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "8o",
     "WebPort_Range_Err_Message"},
    {"port empty", "192.168.1.10", "255.255.255.0", "192.168.1.1", "1.1.1.1", "",
     "WebPort_Complete_Err_Message"},
    // The port is looked at only after all four groups passed.
    {"port empty behind a bad group", "192.168.1.10", "255.255.255.0", "192.168.1.1", "0.1.1.1", "",
     "Dns_Range_Err_Message"},
    {"netmask all ones", "10.0.0.5", "255.255.255.255", "10.0.0.5", "1.1.1.1", "80", nullptr},
    {"all ones, other gateway", "10.0.0.5", "255.255.255.255", "10.0.0.1", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
    {"netmask with a hole", "10.0.0.5", "255.0.255.0", "10.0.0.1", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
    {"netmask /23", "10.0.0.5", "255.255.254.0", "10.0.1.1", "1.1.1.1", "80", nullptr},
    {"netmask ending in 1", "10.0.0.5", "255.255.255.1", "10.0.0.5", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
    {"netmask of zeros", "10.0.0.5", "0.0.0.0", "99.9.9.9", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"}, // the netmask's first octet is out of range
    {"gateway in another subnet", "192.168.1.10", "255.255.255.0", "192.168.2.1", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
    {"dns in another subnet", "192.168.1.10", "255.255.255.0", "192.168.1.1", "10.9.9.9", "80",
     nullptr},
    // A camera on its subnet's own or broadcast address cannot be reached by its network.
    {"network address of a /8", "1.0.0.0", "255.0.0.0", "1.0.0.1", "1.0.0.1", "80",
     "IP_Network_Err_Message"},
    {"broadcast address of a /8", "127.255.255.255", "255.0.0.0", "127.0.0.1", "127.0.0.1", "80",
     "IP_Broadcast_Err_Message"},
    {"broadcast address of a /24", "192.168.1.255", "255.255.255.0", "192.168.1.1", "1.1.1.1", "80",
     "IP_Broadcast_Err_Message"},
    {"network address of a /30", "10.0.0.4", "255.255.255.252", "10.0.0.5", "1.1.1.1", "80",
     "IP_Network_Err_Message"},
    {"broadcast address of a /30", "10.0.0.7", "255.255.255.252", "10.0.0.5", "1.1.1.1", "80",
     "IP_Broadcast_Err_Message"},
    {"host of a /30", "10.0.0.6", "255.255.255.252", "10.0.0.5", "1.1.1.1", "80", nullptr},
    {"x.x.x.255 inside a /23", "192.168.0.255", "255.255.254.0", "192.168.1.1", "1.1.1.1", "80",
     nullptr},
    {"x.x.x.0 inside a /16", "172.16.5.0", "255.255.0.0", "172.16.0.1", "1.1.1.1", "80", nullptr},
    // A /31 has two hosts and a /32 one: neither has a network or broadcast address.
    {"lower address of a /31", "10.0.0.4", "255.255.255.254", "10.0.0.5", "1.1.1.1", "80", nullptr},
    {"upper address of a /31", "10.0.0.5", "255.255.255.254", "10.0.0.4", "1.1.1.1", "80", nullptr},
    {"x.x.x.255 as a /32", "10.0.0.255", "255.255.255.255", "10.0.0.255", "1.1.1.1", "80", nullptr},
    // The netmask's shape is judged first.
    {"broadcast behind a bad netmask", "10.0.0.255", "255.255.255.1", "10.0.0.1", "1.1.1.1", "80",
     "Netmask_Range_Err_Message"},
};

// Turns a result into one string, "passes" or the warning's text, so a pass and each warning can
// be compared with a single EXPECT_EQ, which prints both sides on failure.
std::string lanWarning(CameraConfiguration& config) {
    const CheckResult result = Check_Lan_Settings(config);
    return result.passed() ? "passes" : result.warning->text;
}

// Each row starts from a fresh default configuration, so no row sees octets or record bytes left
// by the row before it; SCOPED_TRACE names the failing row.
TEST(LanCheck, RefusesWithTheWarningOfTheFirstFault) {
    for (const LanCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CameraConfiguration config;
        test::setOctets(config.panel, AddressGroup::Ip, c.ip);
        test::setOctets(config.panel, AddressGroup::Netmask, c.netmask);
        test::setOctets(config.panel, AddressGroup::Gateway, c.gateway);
        test::setOctets(config.panel, AddressGroup::Dns, c.dns);
        config.panel.MEMO_SETTING_WebPort_EDIT.text = c.port;
        EXPECT_EQ(lanWarning(config), c.warning ? c.warning : "passes");
    }
}

// A camera whose panel holds a valid fixed address.
struct FixedAddress : ::testing::Test {
    CameraConfiguration config;

    FixedAddress() {
        test::setOctets(config.panel, AddressGroup::Ip, "192.168.2.3");
        test::setOctets(config.panel, AddressGroup::Netmask, "255.255.255.0");
        test::setOctets(config.panel, AddressGroup::Gateway, "192.168.2.1");
        test::setOctets(config.panel, AddressGroup::Dns, "192.168.2.254");
        config.panel.MEMO_SETTING_WebPort_EDIT.text = "8080";
    }

    // Copies size bytes starting at offset into a vector, so a whole slice compares in one
    // EXPECT_EQ; offset plus size must stay within N.
    template <std::size_t N>
    static std::vector<std::uint8_t> bytesAt(const std::array<std::uint8_t, N>& record,
                                             std::size_t offset, std::size_t size) {
        return {record.begin() + offset, record.begin() + offset + size};
    }
};

// Both DHCP flags start at 1, so the zeros afterwards show the check cleared them. The expected
// slice is the IP, netmask, gateway and DNS octets, two zero bytes, then the port high byte first:
// 8080 = 0x1F × 256 + 0x90. The short record holds it at 42 to 61, the long record at 74 to 93.
TEST_F(FixedAddress, GoesIntoBothRecordsWithDhcpOff) {
    config.shortRecord[kShortRecordLayout.dhcpFlag] = 1;
    config.longRecord[kLongRecordLayout.dhcpFlag] = 1;
    ASSERT_TRUE(Check_Lan_Settings(config).passed());
    const std::vector<std::uint8_t> expected{192, 168, 2,   3,   255, 255, 255, 0, 192,  168,
                                             2,   1,   192, 168, 2,   254, 0,   0, 0x1F, 0x90};
    EXPECT_EQ(bytesAt(config.shortRecord, 42, 20), expected); // 58..59 lie between DNS and port
    EXPECT_EQ(bytesAt(config.longRecord, 74, 20), expected);
    EXPECT_EQ(config.shortRecord[kShortRecordLayout.dhcpFlag], 0);
    EXPECT_EQ(config.longRecord[kLongRecordLayout.dhcpFlag], 0);
}

// Port 0 is refused only after all four groups passed, yet the short record has not a single byte
// set, so nothing is written before the whole check passes.
TEST_F(FixedAddress, ARefusalWritesNothing) {
    config.panel.MEMO_SETTING_WebPort_EDIT.text = "0";
    EXPECT_FALSE(Check_Lan_Settings(config).passed());
    EXPECT_TRUE(std::all_of(config.shortRecord.begin(), config.shortRecord.end(),
                            [](auto b) { return b == 0; }));
}

// With DHCP chosen through the wizard's radio button, an unreadable IP and an empty port still
// pass, so neither is judged. Both flags become 1 and the IP bytes at 42 to 45 stay zero.
TEST_F(FixedAddress, DhcpChosenInTheWizardWritesOnlyTheFlags) {
    config.addressChoice.RadioButton_T2_DHCPClick();
    test::setOctets(config.panel, AddressGroup::Ip, "999.x..");
    config.panel.MEMO_SETTING_WebPort_EDIT.text.clear();
    ASSERT_TRUE(Check_Lan_Settings(config).passed());
    EXPECT_EQ(config.shortRecord[kShortRecordLayout.dhcpFlag], 1);
    EXPECT_EQ(config.longRecord[kLongRecordLayout.dhcpFlag], 1);
    EXPECT_EQ(bytesAt(config.shortRecord, 42, 4), std::vector<std::uint8_t>(4, 0));
}

// The panel's own radio says DHCP, yet port 0 is still refused, so the check takes its mode from
// the wizard's choice, which is still a fixed address.
TEST_F(FixedAddress, ThePanelsOwnDhcpRadioIsNotWhatCounts) {
    config.addressChoice.checkPanelRadio(AddressMode::Dhcp); // the wizard's pairs stay static
    config.panel.MEMO_SETTING_WebPort_EDIT.text = "0";
    EXPECT_EQ(lanWarning(config), "WebPort_Range_Err_Message");
}

// Five dotted numbers typed into the four IP groups count as out of range, not as incomplete.
TEST_F(FixedAddress, AnAddressOfFiveNumbersIsOutOfRange) {
    typeDottedAddress(config.panel, AddressGroup::Ip, "192.168.2.3.4");
    EXPECT_EQ(lanWarning(config), "IP_Range_Err_Message");
}

// The port of a camera that stays on DHCP: the LAN check's rule, without the addresses.
TEST_F(FixedAddress, TheWebPortAloneFollowsTheLanChecksRule) {
    // The same port rule as in the LAN table: 1 and 65535 are the bounds, non-digits count as out
    // of range and an empty edit as incomplete.
    const struct {
        const char* port;
        const char* warning;
    } cases[] = {{"8080", nullptr},
                 {"1", nullptr},
                 {"65535", nullptr},
                 {"0", "WebPort_Range_Err_Message"},
                 {"65536", "WebPort_Range_Err_Message"},
                 {"8o", "WebPort_Range_Err_Message"},
                 {"", "WebPort_Complete_Err_Message"}};
    // DHCP plus an unreadable IP make sure that only the port can cause a refusal.
    config.addressChoice.RadioButton_T2_DHCPClick();
    test::setOctets(config.panel, AddressGroup::Ip, "999.x..");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        config.panel.MEMO_SETTING_WebPort_EDIT.text = c.port;
        const CheckResult result = Check_Web_Port(config);
        EXPECT_EQ(result.passed() ? "passes" : result.warning->text,
                  c.warning ? c.warning : "passes");
    }
}

// A refused port leaves the short record's port bytes at 60 and 61 zero. After a passing port
// check and then a passing DHCP LAN check, both records hold 8081 high byte first (0x1F × 256 +
// 0x91) at 60 and 92, and both DHCP flags are 1.
TEST_F(FixedAddress, AWebPortCheckedAloneStaysThroughTheDhcpLanCheck) {
    config.addressChoice.RadioButton_T2_DHCPClick();
    config.panel.MEMO_SETTING_WebPort_EDIT.text = "0";
    EXPECT_FALSE(Check_Web_Port(config).passed());
    EXPECT_EQ(bytesAt(config.shortRecord, 60, 2), (std::vector<std::uint8_t>{0, 0}));

    config.panel.MEMO_SETTING_WebPort_EDIT.text = "8081";
    ASSERT_TRUE(Check_Web_Port(config).passed());
    ASSERT_TRUE(Check_Lan_Settings(config).passed());
    EXPECT_EQ(bytesAt(config.shortRecord, 60, 2), (std::vector<std::uint8_t>{0x1F, 0x91}));
    EXPECT_EQ(bytesAt(config.longRecord, 92, 2), (std::vector<std::uint8_t>{0x1F, 0x91}));
    EXPECT_EQ(config.shortRecord[kShortRecordLayout.dhcpFlag], 1);
    EXPECT_EQ(config.longRecord[kLongRecordLayout.dhcpFlag], 1);
}

// A netmask shape is a run of one bits from the top followed only by zeros. 254 is 11111110 and
// passes as a last octet; 253 is 11111101 and fails. All zeros is still a valid shape; the LAN
// check refuses it because its first octet is out of range.
TEST(NetmaskShape, AcceptsLeadingOnesOnly) {
    EXPECT_TRUE(isNetmaskShape({255, 255, 255, 255}));
    EXPECT_TRUE(isNetmaskShape({255, 255, 255, 254}));
    EXPECT_TRUE(isNetmaskShape({255, 128, 0, 0}));
    EXPECT_TRUE(isNetmaskShape({0, 0, 0, 0}));
    EXPECT_FALSE(isNetmaskShape({255, 255, 255, 253}));
    EXPECT_FALSE(isNetmaskShape({255, 0, 0, 1}));
    EXPECT_FALSE(isNetmaskShape({254, 255, 0, 0}));
}

} // namespace
} // namespace vistrel
