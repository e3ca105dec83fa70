/*
 * Judges the settings panel's address groups and web port, and writes what passes into the short
 * and long settings records. readGroup and readWebPort do the field checks. Check_Lan_Settings
 * stores into the records through storeAddresses only after every check has passed.
 * checkAddressText types a dotted text into a scratch panel and reuses readGroup, so the command
 * line judges an address exactly as the panel's fields are judged.
 */
#include "config/lan_check.h"

#include "base/byte_layout.h"
#include "config/decimal_text.h"
#include "config/panel_addresses.h"
#include "config/subnet_address.h"
#include "config/warning_keys.h"

#include <algorithm>
#include <utility>

namespace vistrel {

namespace {

struct GroupWarnings {
    AddressGroup group;
    std::string_view incomplete;
    std::string_view outOfRange;
};

// The rows must follow AddressGroup's order, because they are indexed by the group's value and by
// the loop index into FixedAddresses::groups.
constexpr GroupWarnings kGroupWarnings[] = {
    {AddressGroup::Ip, warning_keys::kIpComplete, warning_keys::kIpRange},
    {AddressGroup::Netmask, warning_keys::kNetmaskComplete, warning_keys::kNetmaskRange},
    {AddressGroup::Gateway, warning_keys::kGatewayComplete, warning_keys::kGatewayRange},
    {AddressGroup::Dns, warning_keys::kDnsComplete, warning_keys::kDnsRange},
};

struct FixedAddresses {
    std::array<Ipv4Address, 4> groups{}; // in the order of AddressGroup
    std::uint16_t webPort = 0;

    const Ipv4Address& of(AddressGroup group) const {
        return groups[static_cast<std::size_t>(group)];
    }
};

// One group's four octets. Text that is not a number (it can only have been pasted) is out of
// range like a number above 255.
CheckResult readGroup(SettingsPanel& panel, const GroupWarnings& warnings, Ipv4Address& octets) {
    const auto fields = panel.octetFields(warnings.group);
    // An empty field gives the incomplete warning before any range check; for example, "192",
    // "168", "", "1" is incomplete, not out of range.
    if (std::ranges::any_of(fields, [](const EditControl* f) { return f->text.empty(); })) {
        return CheckResult::refuse(Warning::key(warnings.incomplete));
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = digitsValue(fields[i]->text);
        if (!value || *value > 255 || (i == 0 && *value == 0)) {
            return CheckResult::refuse(Warning::key(warnings.outOfRange));
        }
        octets[i] = static_cast<std::uint8_t>(*value);
    }
    return CheckResult::pass();
}

CheckResult readWebPort(std::string_view text, std::uint16_t& port) {
    if (text.empty()) {
        return CheckResult::refuse(Warning::key(warning_keys::kWebPortComplete));
    }
    const auto value = digitsValue(text);
    // 0 and 65536 are both refused with the range warning.
    if (!value || *value < 1 || *value > 65535) {
        return CheckResult::refuse(Warning::key(warning_keys::kWebPortRange));
    }
    port = static_cast<std::uint16_t>(*value);
    return CheckResult::pass();
}

template <std::size_t N>
void storeAddresses(std::array<std::uint8_t, N>& record, const SettingsRecordLayout& layout,
                    const FixedAddresses& a) {
    // The offsets follow the order of groups, so group g lands at offsets[g] in either layout.
    const std::size_t offsets[] = {layout.ip, layout.netmask, layout.gateway, layout.dns};
    for (std::size_t g = 0; g < a.groups.size(); ++g) {
        std::ranges::copy(a.groups[g], record.begin() + static_cast<std::ptrdiff_t>(offsets[g]));
    }
    // The port is stored big-endian; for example, 8080 is written as 0x1F then 0x90.
    writeBigEndian16(record, layout.webPort, a.webPort);
    record[layout.dhcpFlag] = 0;
}

} // namespace

CheckResult checkAddressText(AddressGroup group, std::string_view dotted, Ipv4Address& octets) {
    SettingsPanel panel;
    // The panel is a scratch one, so only the typed group's fields are filled and read.
    typeDottedAddress(panel, group, dotted);
    return readGroup(panel, kGroupWarnings[static_cast<std::size_t>(group)], octets);
}

CheckResult checkWebPortText(std::string_view text, std::uint16_t& port) {
    return readWebPort(text, port);
}

bool gatewayInSubnet(const Ipv4Address& ip, const Ipv4Address& netmask,
                     const Ipv4Address& gateway) {
    for (std::size_t i = 0; i < ip.size(); ++i) {
        if ((ip[i] & netmask[i]) != (gateway[i] & netmask[i])) {
            return false;
        }
    }
    return true;
}

bool isNetmaskShape(const Ipv4Address& netmask) {
    // A netmask of all 255s, a /32, passes here.
    const auto firstNot255 = std::ranges::find_if(netmask, [](auto octet) { return octet != 255; });
    if (firstNot255 == netmask.end()) {
        return true;
    }
    constexpr std::uint8_t kPartialOctets[] = {0, 128, 192, 224, 240, 248, 252, 254};
    return std::ranges::find(kPartialOctets, *firstNot255) != std::end(kPartialOctets) &&
           std::all_of(firstNot255 + 1, netmask.end(), [](auto octet) { return octet == 0; });
}

CheckResult Check_Web_Port(CameraConfiguration& config) {
    std::uint16_t port = 0;
    if (auto result = readWebPort(config.panel.MEMO_SETTING_WebPort_EDIT.text, port);
        !result.passed()) {
        return result;
    }
    // The port is written into both records even when DHCP is chosen.
    writeBigEndian16(config.shortRecord, kShortRecordLayout.webPort, port);
    writeBigEndian16(config.longRecord, kLongRecordLayout.webPort, port);
    return CheckResult::pass();
}

CheckResult Check_Lan_Settings(CameraConfiguration& config) {
    // With DHCP chosen, the address fields are neither checked nor stored, so the records keep
    // their earlier addresses.
    if (config.addressChoice.wizardChoosesDhcp()) {
        config.shortRecord[kShortRecordLayout.dhcpFlag] = 1;
        config.longRecord[kLongRecordLayout.dhcpFlag] = 1;
        return CheckResult::pass();
    }
    FixedAddresses addresses;
    for (std::size_t g = 0; g < std::size(kGroupWarnings); ++g) {
        if (auto result = readGroup(config.panel, kGroupWarnings[g], addresses.groups[g]);
            !result.passed()) {
            return result;
        }
    }
    if (auto result = readWebPort(config.panel.MEMO_SETTING_WebPort_EDIT.text, addresses.webPort);
        !result.passed()) {
        return result;
    }
    const Ipv4Address& ip = addresses.of(AddressGroup::Ip);
    const Ipv4Address& netmask = addresses.of(AddressGroup::Netmask);
    // The shape is checked first because placeInSubnet assumes a netmask of leading ones.
    if (!isNetmaskShape(netmask)) {
        return CheckResult::refuse(Warning::key(warning_keys::kNetmaskRange));
    }
    if (auto notAHost = notAHostWarning(ip, netmask)) {
        return CheckResult::refuse(std::move(*notAHost));
    }
    if (!gatewayInSubnet(ip, netmask, addresses.of(AddressGroup::Gateway))) {
        // A gateway outside the subnet is refused with the netmask's range warning.
        return CheckResult::refuse(Warning::key(warning_keys::kNetmaskRange));
    }
    storeAddresses(config.shortRecord, kShortRecordLayout, addresses);
    storeAddresses(config.longRecord, kLongRecordLayout, addresses);
    return CheckResult::pass();
}

} // namespace vistrel
