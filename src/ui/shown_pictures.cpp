/*
 * Fills registered labels with their skin pictures when the watched window shows, and empties them
 * when code hides it, so their shared pixmaps are held only while the window is visible. One
 * instance per window lives as its direct child and is found again by of(). The event filter on
 * the window drives load() and release().
 */
#include "ui/shown_pictures.h"

#include "platform/data_paths.h"
#include "ui/skin_pictures.h"

#include <QEvent>

namespace vistrel {

ShownPictures::ShownPictures(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("ShownPictures"));
    window_->installEventFilter(this);
}

ShownPictures& ShownPictures::of(QWidget* window) {
    auto* pictures = window->findChild<ShownPictures*>(QString(), Qt::FindDirectChildrenOnly);
    // The first call creates the instance; every later call finds that same child and adds no
    // second filter.
    return pictures ? *pictures : *new ShownPictures(window);
}

void ShownPictures::add(QLabel* label, const QString& fileName) {
    pictures_.push_back({label, QDir(skinDirectory()), fileName});
    if (window_->isVisible()) {
        label->setPixmap(loadSkinPicture(pictures_.back().skin, fileName));
    }
}

bool ShownPictures::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            load();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            release();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ShownPictures::load() {
    for (const Picture& picture : pictures_) {
        // A label still filled, for example by add() while the window showed, keeps its pixmap; a
        // destroyed label reads as null through QPointer and is skipped.
        if (picture.label && picture.label->pixmap().isNull()) {
            picture.label->setPixmap(loadSkinPicture(picture.skin, picture.fileName));
        }
    }
}

void ShownPictures::release() {
    for (const Picture& picture : pictures_) {
        if (picture.label) {
            picture.label->setPixmap(QPixmap());
        }
    }
    // Emptying the labels first is what leaves the cached copies detached, so they can be dropped.
    releaseUnusedSkinPictures();
}

} // namespace vistrel
