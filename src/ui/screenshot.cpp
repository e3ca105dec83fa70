/*
 * Saves a window's picture as a PNG file, with the area outside the window's mask made fully
 * transparent; the file is only replaced once the whole PNG is encoded in memory.
 */
#include "ui/screenshot.h"

#include "platform/file_replacement.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace vistrel {

bool saveWindowScreenshot(QWidget& window, const QString& fileName) {
    QImage picture = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!window.mask().isEmpty()) {
        QPainter painter(&picture);
        // The clip covers only the pixels outside the mask, so the clear fill leaves the masked
        // shape untouched.
        painter.setClipRegion(QRegion(picture.rect()).subtracted(window.mask()));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(picture.rect(), Qt::transparent);
    }
    QByteArray png;
    QBuffer buffer(&png);
    // Gives false when the buffer cannot open, the encoding fails or replaceFile fails.
    return buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG") &&
           replaceFile(fileName, png.constData(), static_cast<std::size_t>(png.size()));
}

} // namespace vistrel
