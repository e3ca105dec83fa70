// Feeds arbitrary bytes to the firewall readers of --diagnose as the output of `nft -j list
// ruleset` (first byte even) or `iptables-save` (odd), and follows the chains read to their
// findings; aborts when a finding names a rule or chain the ruleset does not hold, or names one
// twice.

#include "net/firewall_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vistrel::net;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool unique(const std::vector<std::string>& texts) {
    return std::set<std::string>(texts.begin(), texts.end()).size() == texts.size();
}

bool holdsDroppingRule(const std::vector<FilterChain>& chains, const std::string& text) {
    return std::ranges::any_of(chains, [&](const FilterChain& chain) {
        return std::ranges::any_of(chain.rules, [&](const FilterRule& rule) {
            return rule.text == text && rule.verdict == FilterRule::Verdict::Drop;
        });
    });
}

bool holdsInputChain(const std::vector<FilterChain>& chains, const std::string& name) {
    return std::ranges::any_of(
        chains, [&](const FilterChain& chain) { return chain.name == name && chain.inputHook; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<FilterChain> chains;
    const bool read =
        (data[0] & 1) == 0 ? nftablesChains(text, chains) : iptablesChains(text, chains);
    if (!read) {
        return 0;
    }
    const FirewallFindings findings = findingsOf(chains);
    check(unique(findings.droppingRules) && unique(findings.dropPolicyChains));
    for (const std::string& rule : findings.droppingRules) {
        check(holdsDroppingRule(chains, rule));
    }
    for (const std::string& chain : findings.dropPolicyChains) {
        check(holdsInputChain(chains, chain));
    }
    return 0;
}
