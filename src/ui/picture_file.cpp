#include "ui/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace vistrel {
namespace {

// A reader that goes by the file's suffix alone. With format detection on, Qt asks every
// image-format plugin whether it reads the suffix's format, loading each plugin library.
void readBySuffix(QImageReader& reader, const QString& path) {
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readPictureImage(const QString& path) {
    QImageReader bySuffix(path);
    readBySuffix(bySuffix, path);
    QImage picture = bySuffix.read();
    return picture.isNull() ? QImageReader(path).read() : picture;
}

QPixmap readPictureFile(const QString& path) {
    return QPixmap::fromImage(readPictureImage(path));
}

QSize pictureFileSize(const QString& path) {
    QImageReader bySuffix(path);
    readBySuffix(bySuffix, path);
    const QSize size = bySuffix.size();
    return size.isValid() ? size : QImageReader(path).size();
}

} // namespace vistrel
