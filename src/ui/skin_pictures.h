#pragma once
// The skin pictures of the windows, loaded from the skin directory (platform/data_paths.h) at
// the size the screen wants. A picture file is read once while some control shows it: every
// load of the same file meanwhile shares that one picture.

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace vistrel {

// A picture of the skin directory; a null pixmap when the file is missing or unreadable. When a
// screen shows more than one device pixel per window pixel, the picture drawn at twice the size
// (name@2x.bmp for name.bmp) is taken where it exists, with a device pixel ratio of 2, so that
// it shows at the same size in the window, only sharper.
QPixmap loadSkinPicture(const QString& fileName);
// The same from a skin directory chosen earlier.
QPixmap loadSkinPicture(const QDir& skin, const QString& fileName);

// A skin picture read as an image for a control that keeps it in a format of its own, at the
// size the screen wants as above; not shared. A null image when the file is missing or
// unreadable.
QImage loadSkinImage(const QString& fileName);
QImage loadSkinImage(const QDir& skin, const QString& fileName);

// Lets go of the pictures that no control shows any more.
void releaseUnusedSkinPictures();

// A skin picture as an icon, at both sizes where both exist, so that every screen gets its own.
QIcon loadSkinIcon(const QString& fileName);

// "name@2x.bmp" for "name.bmp": the file name of the picture drawn at twice the size.
QString doubledFileName(const QString& fileName);

} // namespace vistrel
