/*
 * Parses the text of /proc/net/arp into neighbour entries and filters them by interface. tableRows
 * splits the text into column lists, entryOf checks and converts each one, and any line that fails
 * a check is dropped silently.
 */
#include "net/neighbour_table.h"

#include "net/text_file.h"

#include <charconv>

namespace vistrel::net {

namespace {

constexpr unsigned kEntryComplete = 0x02; // ATF_COM: the hardware address is known

std::optional<unsigned> hexNumberOf(std::string_view text) {
    // The flags are written as 0x-prefixed hex. from_chars does not accept that prefix, so it is
    // removed first.
    if (!text.starts_with("0x")) {
        return std::nullopt;
    }
    text.remove_prefix(2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Rejects an empty number after the prefix and any trailing characters, so "0x" and "0x2z"
    // both fail.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// One line: "IP address  HW type  Flags  HW address  Mask  Device".
std::optional<NeighbourEntry> entryOf(const std::vector<std::string>& columns) {
    if (columns.size() < 6) {
        return std::nullopt;
    }
    const auto address = parseDottedDecimal(columns[0]);
    const auto flags = hexNumberOf(columns[2]);
    // Only the complete bit is tested, so a flags value of 0x6 still counts while 0x0 is skipped.
    if (!address || !flags || (*flags & kEntryComplete) == 0) {
        return std::nullopt;
    }
    // The entry is kept even when the MAC text does not parse; its mac is then left empty.
    return NeighbourEntry{*address, parseWrittenMac(columns[3]), columns[5]};
}

} // namespace

std::vector<NeighbourEntry> parseNeighbourTable(std::string_view procNetArp) {
    std::vector<NeighbourEntry> entries;
    for (const std::vector<std::string>& columns : tableRows(procNetArp)) {
        if (auto entry = entryOf(columns)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::vector<NeighbourEntry> readNeighbourTable() {
    return parseNeighbourTable(readTextFile("/proc/net/arp"));
}

std::vector<NeighbourEntry> neighboursOn(const std::vector<NeighbourEntry>& entries,
                                         std::string_view interfaceName) {
    std::vector<NeighbourEntry> on;
    for (const NeighbourEntry& entry : entries) {
        if (interfaceName.empty() || entry.interfaceName == interfaceName) {
            on.push_back(entry);
        }
    }
    return on;
}

} // namespace vistrel::net
