/*
 * Opens a listening IPv4 TCP socket for the benchmarks' servers, closing it again and giving -1
 * when creating, binding or listening fails.
 */
#include "tcp_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel::bench {

int listenOnTcp(const char* address, std::uint16_t port, int extraTypeFlags) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | extraTypeFlags, 0);
    if (fd < 0) {
        return -1;
    }
    const int on = 1;
    // SO_REUSEADDR lets a benchmark run again at once on the same port while the last run's
    // connections still linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    inet_pton(AF_INET, address, &socketAddress.sin_addr);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) != 0 ||
        listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace vistrel::bench
