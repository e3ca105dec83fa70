#pragma once
// The plan of a set-up of several cameras, as --apply reads it: a CSV file with a header row, or
// a JSON array of objects, with the keys mac (required), dhcp, ip (an address or "auto"),
// netmask, gateway, dns, webPort and name. Every value is checked here as far as it can be
// without the camera, by the settings checks' own rules; the checks that need the camera (the
// name's length, the gateway's subnet with the camera's netmask) come when it is read. The first
// problem ends the reading, with the line and column it is at.

#include "config/warning.h"
#include "setup/camera_changes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel {

struct PlanRow {
    int line = 0; // where the row starts in the plan
    MacAddress mac{};
    CameraChanges changes;

    bool operator==(const PlanRow&) const = default;
};

struct PlanProblem {
    int line = 0;
    int column = 0; // in characters, both from 1
    // Said as "subject: reason", or the reason alone without a subject.
    std::string subject; // the value the reason is about, such as "ip '0.1.2.3'"
    Warning reason;      // a settings check's warning, or a fixed English text

    // A value the settings checks refuse, as opposed to a plan that cannot be read.
    bool refusedByASettingsCheck() const;

    bool operator==(const PlanProblem&) const = default;
};

struct SetupPlan {
    std::vector<PlanRow> rows;
    std::optional<PlanProblem> problem; // when set, the rows are incomplete and must not be used
};

// The largest plan read: 1 MiB holds thousands of cameras, and a plan of any size would cost
// memory in proportion.
inline constexpr std::size_t kMaxPlanBytes = std::size_t{1} << 20;

// JSON when the first character other than a blank is "[" or "{", else CSV with "," or, when
// the header holds ";" and no ",", ";" between the fields. A byte-order mark is skipped. A text
// longer than kMaxPlanBytes is refused unread.
SetupPlan readSetupPlan(std::string_view text);

// The keys, in the order the help and the errors list them.
inline constexpr std::string_view kPlanKeys[] = {"mac",     "dhcp", "ip",      "netmask",
                                                 "gateway", "dns",  "webPort", "name"};

} // namespace vistrel
