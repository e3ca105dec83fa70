#include "net/text_file.h"

#include <fstream>
#include <iterator>

namespace vistrel::net {

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace vistrel::net
