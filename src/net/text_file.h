#pragma once
// The whole text of a file of the system (/proc, /sys); empty when it cannot be read.

#include <filesystem>
#include <string>

namespace vistrel::net {

std::string readTextFile(const std::filesystem::path& path);

} // namespace vistrel::net
