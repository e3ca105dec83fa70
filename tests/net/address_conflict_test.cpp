// The conflict check of a fixed address: who uses it, and that the probe runs only when the
// cameras, the neighbour table and the computer's own addresses have not told.

#include "localization/language_keys.h"
#include "net/address_conflict.h"

#include <gtest/gtest.h>

namespace vistrel::net {
namespace {

// kCamera is the camera being re-addressed, kLivingRoom is another camera in the list, and
// kPrinter is a device known only from the neighbour table.
const MacAddress kCamera{0x02, 0x56, 0x00, 0x00, 0x00, 0x01};
const MacAddress kLivingRoom{0x02, 0x56, 0x3a, 0x10, 0x20, 0x30};
const MacAddress kPrinter{0x02, 0x00, 0x00, 0x00, 0x00, 0x30};

// The camera now sits at .50 and Living room at .20. The neighbours are the printer at .30, Living
// room's MAC at .21, the camera's own MAC at .60 and an entry without a MAC at .70. The computer
// is .10. The /24 mask makes .0 and .255 not hosts.
AddressConflictInputs inputsFor(Ipv4Address newAddress) {
    AddressConflictInputs inputs;
    inputs.camera = kCamera;
    inputs.oldAddress = {192, 168, 1, 50};
    inputs.newAddress = newAddress;
    inputs.cameras = {{kCamera, "Porch", {192, 168, 1, 50}, "eth0", true},
                      {kLivingRoom, "Living room", {192, 168, 1, 20}, "eth0", true}};
    inputs.neighbours = {{{192, 168, 1, 30}, kPrinter, "eth0"},
                         {{192, 168, 1, 21}, kLivingRoom, "eth0"},
                         {{192, 168, 1, 60}, kCamera, "eth0"},
                         {{192, 168, 1, 70}, std::nullopt, "eth0"}};
    inputs.ownAddresses = {{192, 168, 1, 10}};
    inputs.netmask = Ipv4Address{255, 255, 255, 0};
    return inputs;
}

// probeAnswers is what the probe callback returns. probed says whether the check must have called
// it at all.
struct ConflictCase {
    const char* name;
    Ipv4Address address;
    bool probeAnswers;
    AddressConflict expected;
    bool probed;
};

// At .21 the neighbour MAC belongs to Living room, so the camera is named even though its reported
// address is .20. At .60 the MAC is the camera's own, which is no conflict, so the probe runs and
// its silence gives Free.
const ConflictCase kCases[] = {
    {"the address it has", {192, 168, 1, 50}, true, AddressConflict(AddressUse::Unchanged), false},
    {"another camera reports it",
     {192, 168, 1, 20},
     false,
     AddressConflict(AddressUse::UsedByCamera, "Living room", kLivingRoom),
     false},
    {"the neighbour entry of another camera's MAC",
     {192, 168, 1, 21},
     false,
     AddressConflict(AddressUse::UsedByCamera, "Living room", kLivingRoom),
     false},
    {"a neighbour entry",
     {192, 168, 1, 30},
     false,
     AddressConflict(AddressUse::UsedByDevice),
     false},
    {"a neighbour entry without a MAC",
     {192, 168, 1, 70},
     false,
     AddressConflict(AddressUse::UsedByDevice),
     false},
    {"the computer's own address",
     {192, 168, 1, 10},
     false,
     AddressConflict(AddressUse::UsedByDevice),
     false},
    {"the camera's own neighbour entry, silent",
     {192, 168, 1, 60},
     false,
     AddressConflict(AddressUse::Free),
     true},
    {"a device that answers the probe",
     {192, 168, 1, 40},
     true,
     AddressConflict(AddressUse::UsedByDevice),
     true},
    {"nobody", {192, 168, 1, 40}, false, AddressConflict(AddressUse::Free), true},
    // An echo to a broadcast address cannot even be sent; silence there says nothing.
    {"the subnet's broadcast address",
     {192, 168, 1, 255},
     false,
     AddressConflict(AddressUse::NotAHost),
     false},
    {"the subnet's own address",
     {192, 168, 1, 0},
     false,
     AddressConflict(AddressUse::NotAHost),
     false},
};

TEST(AddressConflict, NamesWhoUsesTheAddressAndProbesOnlyWhenNothingElseTells) {
    for (const ConflictCase& c : kCases) {
        SCOPED_TRACE(c.name);
        bool probed = false;
        // The neighbour reader gives the same table as the inputs, so a silent probe finds nothing
        // new there.
        const AddressConflict conflict = checkAddressConflict(
            inputsFor(c.address),
            [&](const Ipv4Address& address) {
                EXPECT_EQ(address, c.address);
                probed = true;
                return c.probeAnswers;
            },
            [&] { return inputsFor(c.address).neighbours; });
        EXPECT_EQ(conflict, c.expected);
        EXPECT_EQ(probed, c.probed);
        // inUse() must be true for UsedByCamera and UsedByDevice and false for every other use.
        EXPECT_EQ(conflict.inUse(), c.expected.use == AddressUse::UsedByCamera ||
                                        c.expected.use == AddressUse::UsedByDevice);
    }
}

// A device that drops the probe still answers the ARP request the probe causes: the neighbour
// table read after the probe shows it.
TEST(AddressConflict, ASilentProbeIsFollowedByTheNeighbourTableAsItIsThen) {
    // Each row is the neighbour table as read after a silent probe of .40. An entry for .41 is
    // ignored, and an entry with the camera's own MAC counts as Free.
    const struct {
        const char* name;
        std::vector<NeighbourEntry> after;
        AddressConflict expected;
    } cases[] = {
        {"no entry", {}, AddressConflict(AddressUse::Free)},
        {"an entry of another address",
         {{{192, 168, 1, 41}, kPrinter, "eth0"}},
         AddressConflict(AddressUse::Free)},
        {"a firewalled device",
         {{{192, 168, 1, 40}, kPrinter, "eth0"}},
         AddressConflict(AddressUse::UsedByDevice)},
        {"another camera, by its MAC",
         {{{192, 168, 1, 40}, kLivingRoom, "eth0"}},
         AddressConflict(AddressUse::UsedByCamera, "Living room", kLivingRoom)},
        {"the camera itself",
         {{{192, 168, 1, 40}, kCamera, "eth0"}},
         AddressConflict(AddressUse::Free)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int reads = 0;
        const auto readAfter = [&] {
            ++reads;
            return c.after;
        };
        EXPECT_EQ(
            checkAddressConflict(
                inputsFor({192, 168, 1, 40}), [](const Ipv4Address&) { return false; }, readAfter),
            c.expected);
        // A silent probe leads to exactly one read of the table.
        EXPECT_EQ(reads, 1);
    }
    // An answered probe needs no second look.
    int reads = 0;
    EXPECT_EQ(checkAddressConflict(
                  inputsFor({192, 168, 1, 40}), [](const Ipv4Address&) { return true; },
                  [&] {
                      ++reads;
                      return std::vector<NeighbourEntry>{};
                  }),
              AddressConflict(AddressUse::UsedByDevice));
    EXPECT_EQ(reads, 0);
}

// A camera is shown as "name (MAC)", or as the MAC alone when its name is empty. The MAC is
// lowercase hex joined by colons, and the address is dotted decimal. Free, Unchanged and NotAHost
// give no statement.
TEST(AddressConflict, StatementNamesTheAddressAndTheCamera) {
    EXPECT_EQ(
        conflictStatement(AddressConflict(AddressUse::UsedByCamera, "Living room", kLivingRoom),
                          {192, 168, 1, 20}),
        (KeyedText{language_keys::kAddressUsedByCamera,
                   {"192.168.1.20", "Living room (02:56:3a:10:20:30)"}}));
    EXPECT_EQ(
        conflictStatement(AddressConflict(AddressUse::UsedByCamera, "", kLivingRoom),
                          {192, 168, 1, 20}),
        (KeyedText{language_keys::kAddressUsedByCamera, {"192.168.1.20", "02:56:3a:10:20:30"}}));
    EXPECT_EQ(conflictStatement(AddressConflict(AddressUse::UsedByDevice), {10, 0, 0, 7}),
              (KeyedText{language_keys::kAddressUsedByDevice, {"10.0.0.7"}}));
    EXPECT_EQ(conflictStatement(AddressConflict(AddressUse::Free), {10, 0, 0, 7}), std::nullopt);
    EXPECT_EQ(conflictStatement(AddressConflict(AddressUse::Unchanged), {10, 0, 0, 7}),
              std::nullopt);
    // The settings checks refuse such an address with their own warning; it is no conflict
    // that --force or the window's question could override.
    EXPECT_EQ(conflictStatement(AddressConflict(AddressUse::NotAHost), {10, 0, 0, 255}),
              std::nullopt);
}

} // namespace
} // namespace vistrel::net
