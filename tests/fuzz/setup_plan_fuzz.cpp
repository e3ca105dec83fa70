// Feeds arbitrary bytes to the reader of --apply's plan as a whole file, CSV or JSON by its
// first character, and aborts when a problem points outside the text, or a plan read without
// a problem has rows out of order, one camera twice or two cameras on one fixed address.

#include "setup/setup_plan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

using namespace vistrel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int lineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SetupPlan plan = readSetupPlan(text);
    const int lines = lineCount(text);
    if (plan.problem) {
        check(plan.problem->line >= 1 && plan.problem->line <= lines);
        check(plan.problem->column >= 1);
        check(!plan.problem->reason.text.empty());
        return 0;
    }
    std::set<MacAddress> cameras;
    std::set<Ipv4Address> fixedAddresses;
    int previousLine = 0;
    for (const PlanRow& row : plan.rows) {
        check(row.line > previousLine && row.line <= lines);
        previousLine = row.line;
        check(cameras.insert(row.mac).second);
        if (row.changes.address == AddressChange::Fixed && row.changes.ip) {
            check(fixedAddresses.insert(*row.changes.ip).second);
        }
    }
    return 0;
}
