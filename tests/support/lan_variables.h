#pragma once
// What scripts/lans tells the command it runs, such as VISTREL_LAN_B_INTERFACE: empty when the
// test does not run there.

#include <QString>
#include <cstdlib>
#include <string>

namespace vistrel::test {

inline QString environment(const char* name) {
    return QString::fromLocal8Bit(std::getenv(name));
}

// lanVariable('B', "INTERFACE") reads VISTREL_LAN_B_INTERFACE.
inline QString lanVariable(char lan, const char* what) {
    const std::string name = std::string("VISTREL_LAN_") + lan + "_" + what;
    return environment(name.c_str());
}

} // namespace vistrel::test
