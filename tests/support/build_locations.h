#pragma once
// Where the source tree lies and where this build tree keeps its programs. The two roots live in
// one small generated source file (tests/support/CMakeLists.txt), never in a compile command,
// so that no test's object file depends on where the project was cloned and the compiler cache
// serves every clone.

#include <string>

namespace vistrel::test {

// A file of the source tree, such as sourcePath("data/camsim/demo.json").
std::string sourcePath(const std::string& relative);

// A file of the build tree, such as buildPath("bin/vistrel-finder").
std::string buildPath(const std::string& relative);

} // namespace vistrel::test
