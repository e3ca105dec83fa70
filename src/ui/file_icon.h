#pragma once
// An icon drawn from its picture file each time a size of it is asked for, holding no picture
// in between: the window icon is wanted only when a window is created, and a large picture kept
// for the whole run would cost more memory than reading it again.

#include <QIcon>
#include <QString>

namespace vistrel {

// The icon of the picture file at `path`, at the file's size and scaled down to smaller ones;
// a null icon when the file is missing or unreadable.
QIcon fileIcon(const QString& path);

} // namespace vistrel
