/*
 * Reads a whole file through a binary stream, so no line endings are translated, and splits a
 * /proc table into whitespace-separated columns per line.
 */
#include "net/text_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace vistrel::net {

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that fails to open gives an empty stream, hence an empty text.
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::vector<std::string>> tableRows(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line); // the heading
    std::vector<std::vector<std::string>> rows;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        rows.emplace_back(std::istream_iterator<std::string>(fields),
                          std::istream_iterator<std::string>());
    }
    return rows;
}

} // namespace vistrel::net
