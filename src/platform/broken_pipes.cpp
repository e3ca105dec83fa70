/*
 * Sets SIGPIPE's disposition to ignored for the whole process; the previous disposition is not
 * kept.
 */
#include "platform/broken_pipes.h"

#include <csignal>

namespace vistrel {

void ignoreBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

} // namespace vistrel
