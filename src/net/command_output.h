#pragma once
// Runs a system tool that reports state (nft, iptables-save) and collects what it prints. The
// tool comes only from the system's own directories, never from the caller's PATH, and gets a
// minimal environment of its own: nothing of the caller's (no VISTREL_PASSWORD, no PATH or
// library path a user chose) reaches it, also when the finder runs with administrator rights.
// It reads nothing (standard input is /dev/null), speaks English (LC_ALL=C) and is ended when
// it takes longer than the time given: the report never waits on it.

#include <chrono>
#include <string>
#include <vector>

namespace vistrel::net {

struct CommandOutput {
    enum class Status { Exited, NotFound, TimedOut, Failed };
    Status status = Status::Failed;
    int exitCode = -1; // when Exited
    std::string output;
    std::string errors;

    bool succeeded() const { return status == Status::Exited && exitCode == 0; }
};

// Where system tools are looked for, in this order.
inline constexpr const char* kSystemProgramDirectories[] = {"/usr/sbin", "/sbin", "/usr/bin"};

// The whole environment of a tool.
inline constexpr const char* kToolEnvironment[] = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C",
                                                   "LC_ALL=C"};

// The first executable file of that name in kSystemProgramDirectories; empty when there is
// none or the name is not a bare file name.
std::string findSystemProgram(const std::string& name);

CommandOutput runCommand(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeout);

} // namespace vistrel::net
