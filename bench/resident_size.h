#pragma once
// A process's resident size, read from /proc, for the benchmarks that watch memory.

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/types.h>

namespace vistrel::bench {

// The resident size of the process in MiB; 0 when the process is gone.
inline double residentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
        }
    }
    return 0;
}

} // namespace vistrel::bench
