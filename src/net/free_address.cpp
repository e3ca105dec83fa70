/*
 * Searches the interface's subnets for a host address that no one holds. searchedSubnets keeps
 * each usable network once, takenAddresses merges every known holder into one set of host-order
 * numbers, and Candidates walks each subnet from its top address down, skipping the taken ones.
 * chooseFreeAddress draws candidates in batches, probes each batch at once and returns the first
 * address that did not answer. It stops early when its time or probe budget runs out.
 */
#include "net/free_address.h"

#include "net/subnet_rule.h"

#include <algorithm>
#include <optional>
#include <set>

namespace vistrel::net {

namespace {

constexpr int kWidestCameraSubnet = 8;

// Not 0/8 (this network), 127/8 (loopback), 224/4 (multicast) or 240/4 (reserved).
bool holdsCameraAddresses(const InterfaceAddress& subnet) {
    const std::uint8_t first = subnet.address[0];
    // A first octet of 224 or more covers both the multicast and the reserved ranges in one test.
    return subnet.prefixLength >= kWidestCameraSubnet && subnet.prefixLength <= 32 && first != 0 &&
           first != 127 && first < 224;
}

// The subnets to search, each network once, in the interface's order.
std::vector<InterfaceAddress> searchedSubnets(const std::vector<InterfaceAddress>& subnets) {
    std::vector<InterfaceAddress> searched;
    for (const InterfaceAddress& subnet : subnets) {
        // Only kept subnets are compared, so a second address of a rejected network is still
        // rejected, by holdsCameraAddresses.
        const bool seen = std::ranges::any_of(searched, [&subnet](const InterfaceAddress& s) {
            return networkOf(s) == networkOf(subnet);
        });
        if (holdsCameraAddresses(subnet) && !seen) {
            searched.push_back(subnet);
        }
    }
    return searched;
}

std::set<std::uint32_t> takenAddresses(const FreeAddressInputs& inputs) {
    std::set<std::uint32_t> taken;
    for (const auto* list :
         {&inputs.ownAddresses, &inputs.cameraAddresses, &inputs.neighbours, &inputs.taken}) {
        for (const Ipv4Address& address : *list) {
            // Host order matches the counter that Candidates decrements, so contains() compares
            // like with like. The set also removes duplicates across the four lists.
            taken.insert(toHostOrder(address));
        }
    }
    return taken;
}

// The candidates, from the top of each subnet downward, without the taken ones.
class Candidates {
public:
    Candidates(std::vector<InterfaceAddress> subnets, std::set<std::uint32_t> taken)
        : subnets_(std::move(subnets)), taken_(std::move(taken)) {
        startSubnet();
    }

    struct Candidate {
        Ipv4Address address;
        InterfaceAddress subnet;
    };

    std::optional<Candidate> next() {
        while (subnet_ < subnets_.size()) {
            const InterfaceAddress& subnet = subnets_[subnet_];
            while (!exhausted_) {
                const std::uint32_t value = current_;
                exhausted_ = value == lowest_;
                --current_;
                const Ipv4Address address = fromHostOrder(value);
                if (isHostOfSubnet(address, subnet) && !taken_.contains(value)) {
                    return Candidate{address, subnet};
                }
            }
            // This subnet is used up: move to the next one and reset its range, so that a later
            // call resumes there.
            ++subnet_;
            startSubnet();
        }
        return std::nullopt;
    }

    std::vector<Candidate> take(int count) {
        std::vector<Candidate> taken;
        // Stops short of count once every subnet is exhausted. A count of zero or less returns an
        // empty batch without drawing any candidate.
        while (static_cast<int>(taken.size()) < count) {
            const auto candidate = next();
            if (!candidate) {
                break;
            }
            taken.push_back(*candidate);
        }
        return taken;
    }

private:
    void startSubnet() {
        if (subnet_ >= subnets_.size()) {
            return;
        }
        const InterfaceAddress& subnet = subnets_[subnet_];
        lowest_ = toHostOrder(networkOf(subnet).address);
        current_ = lowest_ | ~toHostOrder(netmaskOf(subnet.prefixLength));
        exhausted_ = false;
    }

    std::vector<InterfaceAddress> subnets_;
    std::set<std::uint32_t> taken_;
    std::size_t subnet_ = 0;
    // current_ is the next value to try and lowest_ is the network address of subnets_[subnet_],
    // both in host order.
    std::uint32_t current_ = 0;
    std::uint32_t lowest_ = 0;
    bool exhausted_ = true;
};

} // namespace

FreeAddress chooseFreeAddress(const FreeAddressInputs& inputs, const ProbeCandidates& probe,
                              const MonotonicClock& now, const FreeAddressLimits& limits) {
    std::vector<InterfaceAddress> subnets = searchedSubnets(inputs.subnets);
    if (subnets.empty()) {
        // No usable subnet: the default FreeAddress reports NoSubnet.
        return {};
    }
    Candidates candidates(std::move(subnets), takenAddresses(inputs));
    const auto start = now();
    FreeAddress result{FreeAddressOutcome::AllTaken, {}, {}, 0};
    while (true) {
        // A batch holds at least one candidate but never more than the probes left. For example,
        // with 256 probes, 16 together and 250 spent, allowed is 6. Once the budget is spent,
        // allowed is zero or less and take returns nothing.
        const int allowed = std::min(std::max(limits.together, 1), limits.probes - result.probes);
        const std::vector<Candidates::Candidate> batch = candidates.take(allowed);
        if (batch.empty()) {
            // Nothing left, unless the probes ran out while candidates remained.
            result.outcome = allowed <= 0 && candidates.next() ? FreeAddressOutcome::GaveUp
                                                               : FreeAddressOutcome::AllTaken;
            return result;
        }
        // The time is checked after a batch is drawn and before it is probed, so a drawn batch is
        // dropped unprobed once time is up. The probe itself may run past the limit.
        if (now() - start >= limits.time) {
            result.outcome = FreeAddressOutcome::GaveUp;
            return result;
        }
        std::vector<Ipv4Address> addresses;
        for (const auto& candidate : batch) {
            addresses.push_back(candidate.address);
        }
        const std::vector<bool> answered = probe(addresses);
        // Every address of the batch counts as probed, whatever the probe returned.
        result.probes += static_cast<int>(batch.size());
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // A missing answer counts as an answer: never hand out an address not probed.
            if (i < answered.size() && !answered[i]) {
                // The first silent address in batch order wins, which is the highest one
                // remaining.
                return {FreeAddressOutcome::Found, batch[i].address, batch[i].subnet,
                        result.probes};
            }
        }
    }
}

} // namespace vistrel::net
