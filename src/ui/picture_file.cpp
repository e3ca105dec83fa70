#include "ui/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <utility>

namespace vistrel {
namespace {

// A reader that goes by the file's suffix alone. With format detection on, Qt asks every
// image-format plugin whether it reads the suffix's format, loading each plugin library.
void readBySuffix(QImageReader& reader, const QString& path) {
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QPixmap readPictureFile(const QString& path) {
    QImageReader bySuffix(path);
    readBySuffix(bySuffix, path);
    QImage picture = bySuffix.read();
    if (picture.isNull()) {
        picture = QImageReader(path).read();
    }
    return QPixmap::fromImage(std::move(picture));
}

QSize pictureFileSize(const QString& path) {
    QImageReader bySuffix(path);
    readBySuffix(bySuffix, path);
    const QSize size = bySuffix.size();
    return size.isValid() ? size : QImageReader(path).size();
}

} // namespace vistrel
