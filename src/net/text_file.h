#pragma once
// The whole text of a file of the system (/proc, /sys); empty when it cannot be read. And the
// rows of a table as /proc prints them: a heading line, then one row a line, its columns
// apart by blanks.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::net {

std::string readTextFile(const std::filesystem::path& path);

// The columns of each line after the heading.
std::vector<std::vector<std::string>> tableRows(std::string_view table);

} // namespace vistrel::net
