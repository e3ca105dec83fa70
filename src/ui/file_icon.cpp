/*
 * Builds icons whose engine keeps only the file's path and the picture's size. Every pixmap or
 * paint request reads the file again and scales the picture to the size asked for, so no picture
 * stays in memory between requests.
 */
#include "ui/file_icon.h"

#include "ui/picture_file.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace vistrel {
namespace {

class FileIconEngine final : public QIconEngine {
public:
    FileIconEngine(QString path, QSize size) : path_(std::move(path)), size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QPixmap picture = readPictureFile(path_);
        // A null picture (an unreadable file) or one already at the requested size is returned as
        // read.
        if (picture.isNull() || picture.size() == size) {
            return picture;
        }
        // Keeping the aspect ratio can leave the result smaller than asked in one direction: a
        // 256×256 picture asked at 32×16 comes out 16×16.
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The file's size fitted into the request, never larger: for a 256×256 file, a request of
        // 512×512 reports 256×256 and one of 48×48 reports 48×48.
        return size_.scaled(size, Qt::KeepAspectRatio).boundedTo(size_);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QIconEngine* clone() const override { return new FileIconEngine(path_, size_); }

    QString key() const override { return QStringLiteral("VistrelFileIcon"); }

private:
    QString path_;
    QSize size_;
};

} // namespace

QIcon fileIcon(const QString& path) {
    // The header alone tells the size.
    const QSize size = pictureFileSize(path);
    return size.isValid() ? QIcon(new FileIconEngine(path, size)) : QIcon();
}

} // namespace vistrel
