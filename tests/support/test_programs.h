#pragma once
// The programs and files of this build that Qt tests start or read, as QStrings.

#include "support/build_locations.h"

#include <QString>

namespace vistrel::test {

inline QString finderProgram() {
    return QString::fromStdString(buildPath("bin/vistrel-finder"));
}

inline QString camsimProgram() {
    return QString::fromStdString(buildPath("bin/vistrel-camsim"));
}

// A file of the source tree, such as sourceFile("data/camsim/demo.json").
inline QString sourceFile(const char* relative) {
    return QString::fromStdString(sourcePath(relative));
}

inline QString demoScenario() {
    return sourceFile("data/camsim/demo.json");
}

} // namespace vistrel::test
