/*
 * Checks the batch form in a fixed order and returns the first refusal, so one warning shows at a
 * time. Addresses are checked only when fixed addresses are chosen, then the new password only
 * when one is given.
 */
#include "setup/batch_form_check.h"

#include "config/lan_check.h"
#include "config/security_check.h"
#include "config/warning_keys.h"

namespace vistrel {

namespace {

CheckResult checkAddresses(const BatchFormEntries& entries) {
    Ipv4Address first{};
    Ipv4Address netmask{};
    Ipv4Address gateway{};
    Ipv4Address dns{};
    CheckResult check = checkAddressText(AddressGroup::Ip, entries.firstAddress, first);
    if (check.passed()) {
        check = checkAddressText(AddressGroup::Netmask, entries.netmask, netmask);
    }
    // An empty gateway or DNS means the camera keeps its own, so the text is not parsed and the
    // array stays zero.
    if (check.passed() && !entries.gateway.empty()) {
        check = checkAddressText(AddressGroup::Gateway, entries.gateway, gateway);
    }
    if (check.passed() && !entries.dns.empty()) {
        check = checkAddressText(AddressGroup::Dns, entries.dns, dns);
    }
    if (!check.passed()) {
        return check;
    }
    // A netmask of the wrong shape and a gateway outside the first address's subnet share one
    // warning.
    if (!isNetmaskShape(netmask) ||
        (!entries.gateway.empty() && !gatewayInSubnet(first, netmask, gateway))) {
        return CheckResult::refuse(Warning::key(warning_keys::kNetmaskRange));
    }
    return CheckResult::pass();
}

CheckResult checkNewPassword(const std::string& password, const std::string& confirmation) {
    // Equality is checked before length, so a short pair that differs reports the difference.
    if (password != confirmation) {
        return CheckResult::refuse(Warning::key(warning_keys::kPasswordsDiffer));
    }
    if (password.size() < kShortestPassword) {
        return CheckResult::refuse(Warning::key(warning_keys::kPasswordTooShort));
    }
    return CheckResult::pass();
}

} // namespace

CheckResult checkBatchForm(const BatchFormEntries& entries) {
    if (entries.fixedAddresses) {
        if (CheckResult check = checkAddresses(entries); !check.passed()) {
            return check;
        }
    }
    if (entries.newPassword) {
        // A missing confirmation compares as empty, so any non-empty password without one is
        // refused as differing.
        return checkNewPassword(*entries.newPassword, entries.confirmation.value_or(""));
    }
    return CheckResult::pass();
}

} // namespace vistrel
