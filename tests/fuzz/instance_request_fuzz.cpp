// Feeds arbitrary bytes to the single-instance socket's reader as what one connection sent,
// and aborts when it asks for the window on fewer bytes than the request, or misses the
// request after what came before it.

#include "shell/instance_request.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    check(!vistrel::asksToShow(received) || size >= vistrel::kShowRequest.size());
    check(vistrel::asksToShow(std::string(received) + std::string(vistrel::kShowRequest)));
    return 0;
}
