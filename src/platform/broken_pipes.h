#pragma once
// How the process meets a peer that has gone away.

namespace vistrel {

// Makes a write to a closed connection fail with EPIPE instead of ending the process with
// SIGPIPE. The display connection is written to without MSG_NOSIGNAL: when the X server dies,
// the toolkit must see the error and end the program with its own status rather than be
// killed in the middle of a paint.
void ignoreBrokenPipes();

} // namespace vistrel
