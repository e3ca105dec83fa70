// The free-address choice over recorded inputs: which addresses are candidates, in which order,
// and how the probe, the time and the number of probes end the search.

#include "net/free_address.h"

#include <gtest/gtest.h>
#include <set>

namespace vistrel::net {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Answers for the addresses in `busy`, and records what it was asked.
struct ScriptedProbe {
    // Addresses that answer; every other address stays silent and so counts as free.
    std::set<Ipv4Address> busy;
    // Each batch the search sent, in call order, so a test can check how candidates were grouped.
    std::vector<std::vector<Ipv4Address>> asked;

    // One answer per address asked, true meaning something answered and the address is taken.
    std::vector<bool> operator()(const std::vector<Ipv4Address>& addresses) {
        asked.push_back(addresses);
        std::vector<bool> answers;
        for (const Ipv4Address& address : addresses) {
            answers.push_back(busy.contains(address));
        }
        return answers;
    }
};

// The clock is stuck at its epoch, so the time limit never ends a search here; with one address
// per call, probes equals the candidates tried.
FreeAddress choose(const FreeAddressInputs& inputs, ScriptedProbe& probe,
                   FreeAddressLimits limits = {.together = 1}) {
    return chooseFreeAddress(
        inputs, [&probe](const auto& addresses) { return probe(addresses); },
        [] { return Clock::time_point(); }, limits);
}

const InterfaceAddress kLan{{192, 168, 1, 10}, 24};

// Arguments follow the field order of FreeAddressInputs: subnets, own, cameras, neighbours, taken.
FreeAddressInputs inputsOf(std::vector<InterfaceAddress> subnets, std::vector<Ipv4Address> own = {},
                           std::vector<Ipv4Address> cameras = {},
                           std::vector<Ipv4Address> neighbours = {},
                           std::vector<Ipv4Address> taken = {}) {
    return {std::move(subnets), std::move(own), std::move(cameras), std::move(neighbours),
            std::move(taken)};
}

struct ChoiceCase {
    const char* name;
    FreeAddressInputs inputs;
    std::set<Ipv4Address> busy;
    FreeAddressOutcome outcome;
    Ipv4Address address;
    int probes;
};

const ChoiceCase kChoices[] = {
    {"the top host of a quiet /24",
     inputsOf({kLan}),
     {},
     FreeAddressOutcome::Found,
     {192, 168, 1, 254},
     1},
    {"own, camera, neighbour and taken addresses are never probed",
     inputsOf({kLan}, {{192, 168, 1, 254}}, {{192, 168, 1, 253}}, {{192, 168, 1, 252}},
              {{192, 168, 1, 251}}),
     {},
     FreeAddressOutcome::Found,
     {192, 168, 1, 250},
     1},
    {"answering addresses are passed over",
     inputsOf({kLan}),
     {{192, 168, 1, 254}, {192, 168, 1, 253}},
     FreeAddressOutcome::Found,
     {192, 168, 1, 252},
     3},
    {"a /30 whose other host answers",
     inputsOf({{{10, 0, 0, 1}, 30}}, {{10, 0, 0, 1}}),
     {{10, 0, 0, 2}},
     FreeAddressOutcome::AllTaken,
     {},
     1},
    {"a /31 has two hosts, one of them the computer",
     inputsOf({{{10, 0, 0, 0}, 31}}, {{10, 0, 0, 0}}),
     {},
     FreeAddressOutcome::Found,
     {10, 0, 0, 1},
     1},
    {"a /32 holds the computer only",
     inputsOf({{{10, 0, 0, 1}, 32}}, {{10, 0, 0, 1}}),
     {},
     FreeAddressOutcome::AllTaken,
     {},
     0},
    {"no subnet", inputsOf({}), {}, FreeAddressOutcome::NoSubnet, {}, 0},
    {"loopback, multicast and a /7 are no camera networks",
     inputsOf({{{127, 0, 0, 1}, 8}, {{224, 0, 0, 1}, 24}, {{10, 0, 0, 1}, 7}}),
     {},
     FreeAddressOutcome::NoSubnet,
     {},
     0},
    {"the next subnet when the first is full",
     inputsOf({{{10, 0, 0, 1}, 30}, {{172, 16, 0, 1}, 24}}, {{10, 0, 0, 1}}, {{10, 0, 0, 2}}),
     {},
     FreeAddressOutcome::Found,
     {172, 16, 0, 254},
     1},
};

TEST(FreeAddress, ChoosesTheFirstSilentCandidateFromTheTopDown) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        ScriptedProbe probe{c.busy, {}};
        const FreeAddress found = choose(c.inputs, probe);
        EXPECT_EQ(found.outcome, c.outcome);
        EXPECT_EQ(found.probes, c.probes);
        // Rows that find nothing leave address empty, so it is compared only for Found.
        if (c.outcome == FreeAddressOutcome::Found) {
            EXPECT_EQ(found.address, c.address);
        }
    }
}

TEST(FreeAddress, NamesTheSubnetTheAddressLiesIn) {
    ScriptedProbe probe{{}, {}};
    const FreeAddress found = choose(
        inputsOf({{{10, 0, 0, 1}, 30}, {{172, 16, 0, 1}, 24}}, {{10, 0, 0, 1}}, {{10, 0, 0, 2}}),
        probe);
    EXPECT_EQ(found.subnet, (InterfaceAddress{{172, 16, 0, 1}, 24}));
}

// The /24 has 254 hosts; less the two own ones leaves 252, so 252 probes means the subnet, known
// through both addresses, was probed once.
TEST(FreeAddress, ProbesEachAddressOnceWhenTheInterfaceHasTwoAddressesInOneSubnet) {
    std::set<Ipv4Address> everything;
    for (int host = 1; host < 255; ++host) {
        everything.insert({192, 168, 1, static_cast<std::uint8_t>(host)});
    }
    ScriptedProbe probe{everything, {}};
    const FreeAddress found =
        choose(inputsOf({kLan, {{192, 168, 1, 11}, 24}}, {{192, 168, 1, 10}, {192, 168, 1, 11}}),
               probe, {.probes = 1000, .together = 16});
    EXPECT_EQ(found.outcome, FreeAddressOutcome::AllTaken);
    EXPECT_EQ(found.probes, 252);
}

// All four top candidates go out in one call; .251 is also silent, but .253 comes first in
// top-down order, and probes counts every address sent.
TEST(FreeAddress, ProbesCandidatesTogetherAndTakesTheFirstSilentOneInOrder) {
    ScriptedProbe probe{{{192, 168, 1, 254}, {192, 168, 1, 252}}, {}};
    const FreeAddress found = choose(inputsOf({kLan}), probe, {.together = 4});
    EXPECT_EQ(found.address, (Ipv4Address{192, 168, 1, 253}));
    EXPECT_EQ(found.probes, 4);
    ASSERT_EQ(probe.asked.size(), 1u);
    EXPECT_EQ(probe.asked[0],
              (std::vector<Ipv4Address>{
                  {192, 168, 1, 254}, {192, 168, 1, 253}, {192, 168, 1, 252}, {192, 168, 1, 251}}));
}

TEST(FreeAddress, GivesUpWhenTheTimeOrTheProbesRunOut) {
    std::set<Ipv4Address> everything;
    for (int host = 1; host < 255; ++host) {
        everything.insert({192, 168, 1, static_cast<std::uint8_t>(host)});
    }
    ScriptedProbe counted{everything, {}};
    // Batches hold four, yet the reported count equals the limit of 10.
    const FreeAddress outOfProbes =
        choose(inputsOf({kLan}), counted, {.probes = 10, .together = 4});
    EXPECT_EQ(outOfProbes.outcome, FreeAddressOutcome::GaveUp);
    EXPECT_EQ(outOfProbes.probes, 10);

    // Each probe takes a second of a clock that only the probe moves.
    Clock::time_point time;
    ScriptedProbe timed{everything, {}};
    // Each call moves the clock a second, so after the third call three seconds have passed and
    // the three-second limit ends the search.
    const FreeAddress outOfTime = chooseFreeAddress(
        inputsOf({kLan}),
        [&](const auto& addresses) {
            time += 1s;
            return timed(addresses);
        },
        [&time] { return time; }, {.time = 3s, .together = 1});
    EXPECT_EQ(outOfTime.outcome, FreeAddressOutcome::GaveUp);
    EXPECT_EQ(outOfTime.probes, 3);
}

// The /30 gives two candidates; the probe answers only the first, and the search still ends
// AllTaken, not Found, so a missing answer counts as taken.
TEST(FreeAddress, CountsAMissingAnswerAsAnAnswer) {
    const FreeAddress found = chooseFreeAddress(
        inputsOf({{{10, 0, 0, 1}, 30}}),
        [](const std::vector<Ipv4Address>& addresses) {
            return std::vector<bool>(addresses.size() - 1, true); // none for the last
        },
        [] { return Clock::time_point(); }, {.together = 4});
    EXPECT_EQ(found.outcome, FreeAddressOutcome::AllTaken);
}

} // namespace
} // namespace vistrel::net
