/*
 * Finds which other processes hold a UDP socket on a given port: the local port column of
 * /proc/net/udp and udp6 gives socket inode numbers, each process's fd directory is scanned for
 * links of the form socket:[inode], and each match is named by its /proc/pid/comm. A process
 * holding several matching sockets is listed once; excludedPid is left out.
 */
#include "net/udp_port_users.h"

#include "net/text_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace vistrel::net {

namespace {

template <typename Number> std::optional<Number> parseNumber(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be a number: "12x" or an empty text gives nothing, not 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The local port of a "0100007F:3434" address field.
std::optional<std::uint16_t> portOf(std::string_view localAddress) {
    // The last colon precedes the port; "0100007F:3434" gives 0x3434, that is 13364.
    const std::size_t colon = localAddress.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    return parseNumber<std::uint16_t>(localAddress.substr(colon + 1), 16);
}

// Processes whose descriptors include one of the sockets.
std::vector<int> processesHolding(const std::vector<std::uint64_t>& inodes, int excludedPid) {
    namespace fs = std::filesystem;
    std::vector<int> pids;
    std::error_code error;
    // Only entries whose names are numbers are processes, so entries such as /proc/net are
    // skipped; a failing listing leaves an empty loop rather than throwing.
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
        const std::optional<int> pid = parseNumber<int>(process.path().filename().string());
        if (!pid || *pid == excludedPid) {
            continue;
        }
        std::error_code fdError; // another user's process: its descriptors stay closed to us
        for (const fs::directory_entry& fd :
             fs::directory_iterator(process.path() / "fd", fdError)) {
            std::error_code linkError;
            const std::optional<std::uint64_t> inode =
                socketInodeOfLink(fs::read_symlink(fd.path(), linkError).string());
            if (inode && std::ranges::find(inodes, *inode) != inodes.end()) {
                pids.push_back(*pid);
                // One matching socket is enough; the rest of this process's descriptors are not
                // read.
                break;
            }
        }
    }
    return pids;
}

} // namespace

std::vector<std::uint64_t> socketInodesOnPort(std::string_view procNetUdp, std::uint16_t port) {
    std::vector<std::uint64_t> inodes;
    for (const std::vector<std::string>& columns : tableRows(procNetUdp)) {
        // Column 1 is the local address and column 9 the inode; shorter rows are skipped.
        if (columns.size() < 10 || portOf(columns[1]) != port) {
            continue;
        }
        const std::optional<std::uint64_t> inode = parseNumber<std::uint64_t>(columns[9]);
        // Inode 0 is skipped, and each inode is kept once.
        if (inode && *inode != 0 && std::ranges::find(inodes, *inode) == inodes.end()) {
            inodes.push_back(*inode);
        }
    }
    return inodes;
}

std::optional<std::uint64_t> socketInodeOfLink(std::string_view target) {
    constexpr std::string_view kPrefix = "socket:[";
    if (!target.starts_with(kPrefix) || !target.ends_with(']')) {
        return std::nullopt;
    }
    target.remove_prefix(kPrefix.size());
    target.remove_suffix(1);
    return parseNumber<std::uint64_t>(target);
}

std::string portUsersText(const std::vector<PortUser>& users) {
    std::string text;
    for (const PortUser& user : users) {
        text +=
            (text.empty() ? "" : ", ") + user.program + " (PID " + std::to_string(user.pid) + ")";
    }
    return text;
}

std::vector<PortUser> readUdpPortUsers(std::uint16_t port, int excludedPid) {
    std::vector<std::uint64_t> inodes = socketInodesOnPort(readTextFile("/proc/net/udp"), port);
    // IPv6 sockets on the same port join the IPv4 ones.
    for (const std::uint64_t inode : socketInodesOnPort(readTextFile("/proc/net/udp6"), port)) {
        inodes.push_back(inode);
    }
    std::vector<PortUser> users;
    // With no socket on the port, /proc is not walked at all.
    if (inodes.empty()) {
        return users;
    }
    for (const int pid : processesHolding(inodes, excludedPid)) {
        std::string program = readTextFile("/proc/" + std::to_string(pid) + "/comm");
        // The comm text ends with a newline; an unreadable one leaves an empty program name.
        while (!program.empty() && program.back() == '\n') {
            program.pop_back();
        }
        users.push_back({pid, program});
    }
    return users;
}

} // namespace vistrel::net
