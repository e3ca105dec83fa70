#pragma once
// The listening TCP socket of the benchmarks' own servers (picture replay, hostile cameras).

#include <cstdint>

namespace vistrel::bench {

// A socket listening on address:port with a backlog of 16, its address reusable at once;
// `extraTypeFlags` are added to SOCK_STREAM | SOCK_CLOEXEC (such as SOCK_NONBLOCK). -1 when
// it cannot be bound.
int listenOnTcp(const char* address, std::uint16_t port, int extraTypeFlags = 0);

} // namespace vistrel::bench
