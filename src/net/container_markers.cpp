/*
 * Works out what kind of container, if any, this process runs in, from markers on the running
 * system. readContainerKind gathers two marker files and init's environment and control group list
 * into ContainerMarkers. containerKindOf then judges them in a fixed order: init's own container
 * variable first, then the Podman and Docker marker files, then words in init's control group
 * paths.
 */
#include "net/container_markers.h"

#include "net/text_file.h"

#include <array>
#include <filesystem>
#include <utility>

namespace vistrel::net {

namespace {

// Words in the control group paths of containers, with the kind they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCgroupWords{{
    {"kubepods", "Kubernetes"},
    {"libpod", "Podman"},
    {"docker", "Docker"},
    {"lxc", "LXC"},
    {"containerd", "containerd"},
    {"machine.slice/systemd-nspawn", "systemd-nspawn"},
}};

// Walks the NUL-separated entries; "container=" with an empty value is passed over, so a later
// entry can still match. Example: "A=1\0container=lxc\0" gives "lxc".
std::optional<std::string> containerVariable(std::string_view environment) {
    constexpr std::string_view kName = "container=";
    while (!environment.empty()) {
        const std::size_t end = environment.find('\0');
        const std::string_view entry = environment.substr(0, end);
        if (entry.starts_with(kName) && entry.size() > kName.size()) {
            return std::string(entry.substr(kName.size()));
        }
        if (end == std::string_view::npos) {
            break;
        }
        environment.remove_prefix(end + 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> containerKindOf(const ContainerMarkers& markers) {
    if (std::optional<std::string> name = containerVariable(markers.initEnvironment)) {
        return name;
    }
    if (markers.containerEnvFile) {
        return "Podman";
    }
    if (markers.dockerEnvFile) {
        return "Docker";
    }
    // Words are tried in table order, so control group text holding both "kubepods" and "docker"
    // gives Kubernetes.
    for (const auto& [word, kind] : kCgroupWords) {
        if (markers.initCgroups.find(word) != std::string::npos) {
            return std::string(kind);
        }
    }
    return std::nullopt;
}

std::optional<std::string> readContainerKind() {
    std::error_code error;
    ContainerMarkers markers;
    // With an error_code, exists returns false on failure instead of throwing, so an unreadable
    // path counts as absent.
    markers.dockerEnvFile = std::filesystem::exists("/.dockerenv", error);
    markers.containerEnvFile = std::filesystem::exists("/run/.containerenv", error);
    markers.initEnvironment = readTextFile("/proc/1/environ"); // root's only: usually unreadable
    markers.initCgroups = readTextFile("/proc/1/cgroup");
    return containerKindOf(markers);
}

} // namespace vistrel::net
