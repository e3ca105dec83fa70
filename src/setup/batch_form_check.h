#pragma once
// The check of what the form of the set-up of several cameras holds, before any camera is
// logged into: the settings checks' rules that need no camera, with their warnings. What depends
// on a camera (the longest password its model takes, the gateway it keeps when none is typed)
// is checked for each camera once it is read.

#include "config/warning.h"

#include <optional>
#include <string>

namespace vistrel {

struct BatchFormEntries {
    bool fixedAddresses = false; // else DHCP, which needs none of the addresses
    // As typed; an empty gateway or DNS keeps what each camera has.
    std::string firstAddress;
    std::string netmask;
    std::string gateway;
    std::string dns;
    // The new administrator password and its confirmation (8-bit), when one is wanted.
    std::optional<std::string> newPassword;
    std::optional<std::string> confirmation;
};

// In the order of the confirm's checks: each address as the LAN check reads its group, the
// netmask's shape and the gateway in the first address's subnet; then the new password equal
// to its confirmation and at least four characters long.
CheckResult checkBatchForm(const BatchFormEntries& entries);

} // namespace vistrel
