#pragma once
// Writing a file the user named without following a symbolic link: the bytes go to a new file
// beside it, which then takes the name by rename. A link at the name is replaced by the file
// itself, so whatever the link pointed at is never written, and a reader never sees half a
// file.

#include <QString>
#include <cstddef>

namespace vistrel {

// Writes the bytes to a file of that name; a regular file there keeps its permissions, a new
// one gets those of the umask. False, with nothing left behind, when it cannot be written.
bool replaceFile(const QString& path, const char* data, std::size_t size);

} // namespace vistrel
