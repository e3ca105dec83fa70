#pragma once
// One part of a multipart picture stream, as the benchmarks' servers send it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::bench {

inline std::string streamPart(std::string_view boundary, const std::vector<std::uint8_t>& jpeg) {
    std::string part =
        "--" + std::string(boundary) +
        "\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(jpeg.size()) +
        "\r\n\r\n";
    part.append(jpeg.begin(), jpeg.end());
    part += "\r\n";
    return part;
}

} // namespace vistrel::bench
