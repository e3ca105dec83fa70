/*
 * Reads skin picture files, preferring the @2x file on high-density screens, and keeps the pixmaps
 * it has read in one static list keyed by path, size and modification time. loadIfExists reuses a
 * listed pixmap while its file is unchanged, and prunes entries that no one else holds.
 * loadSkinImage bypasses the list, and releaseUnusedSkinPictures prunes it and returns memory.
 */
#include "ui/skin_pictures.h"

#include "platform/data_paths.h"
#include "platform/freed_memory.h"
#include "ui/picture_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <vector>

namespace vistrel {

QString doubledFileName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return QString(fileName).insert(dot < 0 ? fileName.size() : dot, QLatin1String("@2x"));
}

namespace {

// A loaded picture file, known by its path, size and time of change, so that a file replaced
// on disk is read again.
struct LoadedPicture {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QPixmap picture;
};

// The pictures loaded so far. An entry that no control shares any more (the pixmap is detached:
// only this list holds it) is dropped. GUI thread only, like every pixmap.
std::vector<LoadedPicture>& loadedPictures() {
    static std::vector<LoadedPicture> pictures;
    return pictures;
}

bool dropUnusedPictures() {
    // QPixmap shares its data on copy, so isDetached is true once the list holds the only
    // reference. Returns whether anything was dropped.
    return std::erase_if(loadedPictures(), [](const LoadedPicture& loaded) {
               return loaded.picture.isDetached();
           }) > 0;
}

QPixmap loadIfExists(const QString& path, qreal devicePixelRatio) {
    const QFileInfo file(path);
    if (!file.exists()) {
        return {};
    }
    const qint64 size = file.size();
    const QDateTime modified = file.lastModified();
    // Because pruning comes first, a file whose earlier pixmap no one holds any more is read again
    // rather than reused.
    dropUnusedPictures();
    for (const LoadedPicture& loaded : loadedPictures()) {
        // A file rewritten with a new size or time no longer matches, so it is read again; its old
        // entry stays until it is unused.
        if (loaded.path == path && loaded.size == size && loaded.modified == modified) {
            return loaded.picture;
        }
    }
    QPixmap picture = readPictureFile(path);
    if (!picture.isNull()) {
        picture.setDevicePixelRatio(devicePixelRatio);
        loadedPictures().push_back({path, size, modified, picture});
    }
    return picture;
}

bool screensShowFinerPixels() {
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1;
}

} // namespace

QPixmap loadSkinPicture(const QString& fileName) {
    return loadSkinPicture(QDir(skinDirectory()), fileName);
}

QPixmap loadSkinPicture(const QDir& skin, const QString& fileName) {
    if (screensShowFinerPixels()) {
        QPixmap doubled = loadIfExists(skin.filePath(doubledFileName(fileName)), 2);
        if (!doubled.isNull()) {
            return doubled;
        }
    }
    return loadIfExists(skin.filePath(fileName), 1);
}

QImage loadSkinImage(const QString& fileName) {
    return loadSkinImage(QDir(skinDirectory()), fileName);
}

QImage loadSkinImage(const QDir& skin, const QString& fileName) {
    if (screensShowFinerPixels()) {
        // Images skip the shared list, so each call reads the file again.
        QImage doubled = readPictureImage(skin.filePath(doubledFileName(fileName)));
        if (!doubled.isNull()) {
            doubled.setDevicePixelRatio(2);
            return doubled;
        }
    }
    return readPictureImage(skin.filePath(fileName));
}

void releaseUnusedSkinPictures() {
    if (dropUnusedPictures()) {
        returnFreedMemory();
    }
}

QIcon loadSkinIcon(const QString& fileName) {
    const QDir skin(skinDirectory());
    QIcon icon;
    // Both sizes are loaded whatever the screen, the plain one first; a missing one is skipped, so
    // an icon with neither is null.
    for (const QPixmap& picture : {loadIfExists(skin.filePath(fileName), 1),
                                   loadIfExists(skin.filePath(doubledFileName(fileName)), 2)}) {
        if (!picture.isNull()) {
            icon.addPixmap(picture);
        }
    }
    return icon;
}

} // namespace vistrel
