// The form of the set-up of several cameras checked before any camera is logged into, by the
// settings checks' rules and with their warnings.

#include "config/warning_keys.h"
#include "setup/batch_form_check.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace keys = warning_keys;

// A fixed-address form that passes as it stands; each case below edits a fresh copy of it.
BatchFormEntries fixedAddresses() {
    BatchFormEntries entries;
    entries.fixedAddresses = true;
    entries.firstAddress = "192.168.50.40";
    entries.netmask = "255.255.255.0";
    entries.gateway = "192.168.50.1";
    entries.dns = "192.168.50.1";
    return entries;
}

TEST(BatchFormCheck, RefusesWhatTheSettingsChecksRefuseWithTheirWarnings) {
    // The cases also show a gateway outside the first address's subnet reported under the netmask
    // key, and that leaving gateway and DNS empty passes.
    const struct {
        const char* what;
        void (*change)(BatchFormEntries&);
        std::string_view warning; // empty: passes
    } cases[] = {
        {"as typed", [](BatchFormEntries&) {}, {}},
        {"gateway and DNS left to each camera",
         [](BatchFormEntries& e) { e.gateway = e.dns = ""; },
         {}},
        {"netmask with a leading zero", [](BatchFormEntries& e) { e.netmask = "255.255.255.025"; },
         keys::kNetmaskRange},
        {"netmask with a gap", [](BatchFormEntries& e) { e.netmask = "255.0.255.0"; },
         keys::kNetmaskRange},
        {"netmask missing a number", [](BatchFormEntries& e) { e.netmask = "255.255.255"; },
         keys::kNetmaskComplete},
        {"first address empty", [](BatchFormEntries& e) { e.firstAddress = ""; },
         keys::kIpComplete},
        {"first address starting with 0", [](BatchFormEntries& e) { e.firstAddress = "0.1.2.3"; },
         keys::kIpRange},
        {"gateway outside the first address's subnet",
         [](BatchFormEntries& e) { e.gateway = "10.0.0.1"; }, keys::kNetmaskRange},
        {"DNS above 255", [](BatchFormEntries& e) { e.dns = "192.168.50.300"; }, keys::kDnsRange},
        {"addresses not looked at for DHCP",
         [](BatchFormEntries& e) {
             // With fixed addresses off, a netmask that is refused elsewhere passes, so the
             // address fields are checked only for fixed addresses.
             e.fixedAddresses = false;
             e.netmask = "255.0.255.0";
         },
         {}},
        {"new password confirmed",
         [](BatchFormEntries& e) { e.newPassword = e.confirmation = "n3w-secret"; },
         {}},
        {"new passwords differ",
         [](BatchFormEntries& e) {
             e.newPassword = "n3w-secret";
             // Only the case of the last letter differs, so the comparison of the two passwords is
             // case-sensitive.
             e.confirmation = "n3w-secreT";
         },
         keys::kPasswordsDiffer},
        {"new password too short",
         [](BatchFormEntries& e) { e.newPassword = e.confirmation = "abc"; },
         keys::kPasswordTooShort},
        {"address before password",
         [](BatchFormEntries& e) {
             // Both the netmask and the password are wrong, yet only the netmask warning comes
             // back: address checks run first, and the first refusal is the one reported.
             e.netmask = "255.0.255.0";
             e.newPassword = "abc";
         },
         keys::kNetmaskRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BatchFormEntries entries = fixedAddresses();
        c.change(entries);
        const CheckResult check = checkBatchForm(entries);
        // An empty key marks a passing case; otherwise the whole warning must equal Warning::key
        // of the expected key.
        if (c.warning.empty()) {
            EXPECT_TRUE(check.passed());
        } else {
            EXPECT_EQ(check.warning, Warning::key(c.warning));
        }
    }
}

} // namespace
} // namespace vistrel
