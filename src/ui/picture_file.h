#pragma once
// Reading a picture file into a pixmap for the windows.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vistrel {

// The picture of the file at `path`; a null pixmap when it is missing or unreadable. The file is
// read by the reader its suffix names (Qt's own for BMP and PNG), so no image-format plugin is
// loaded to guess the format; only a file that this reader refuses is tried against every
// reader, as a picture saved under the wrong suffix. Unlike QPixmap::load, the picture does not
// go into Qt's pixmap cache, where it would stay after the last control that shows it lets go.
QPixmap readPictureFile(const QString& path);
// The same as an image, in the format the file was read into.
QImage readPictureImage(const QString& path);

// The size of that picture, from the file's header; an invalid size when it cannot be read.
QSize pictureFileSize(const QString& path);

} // namespace vistrel
