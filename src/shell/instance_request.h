#pragma once
// What a later start of the finder sends the running one over the single-instance socket: one
// line asking it to bring its window forward. Anyone who can reach the socket may send
// anything, so the running instance acts only on this request.

#include <string_view>

namespace vistrel {

inline constexpr std::string_view kShowRequest = "show\n";

// Whether the bytes received on one connection ask for the window.
bool asksToShow(std::string_view received);

} // namespace vistrel
