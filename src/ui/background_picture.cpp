/*
 * Keeps a window's background picture as one or more QImage pieces and paints them. setPicture
 * either keeps the whole picture, at three bytes per pixel when it is opaque, or, when the picture
 * matches the control's size and a covered rectangle lies inside the control, keeps only the
 * strips around that rectangle and the colour at its centre. paintEvent stretches a single picture
 * whose size differs from the control's; otherwise it draws each piece at its place and fills the
 * covered rectangle where the repaint reaches it.
 */
#include "ui/background_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace vistrel {
namespace {

// Only opaque pictures are converted; null pictures and pictures with alpha pass through
// unchanged.
QImage compact(QImage picture) {
    if (!picture.isNull() && !picture.hasAlphaChannel()) {
        picture.convertTo(QImage::Format_RGB888);
    }
    return picture;
}

// The part of the picture, in its own pixels, under a rectangle of the control.
QRect inPicturePixels(const QRect& inControl, qreal ratio) {
    // Edges are scaled rather than last pixels: right+1 and bottom+1 are scaled and one is taken
    // off. At ratio 1.5, columns 10 to 19 map to 15 to 29, because 20 scales to 30.
    const auto scaled = [ratio](int value) { return static_cast<int>(std::lround(value * ratio)); };
    return QRect(QPoint(scaled(inControl.left()), scaled(inControl.top())),
                 QPoint(scaled(inControl.right() + 1) - 1, scaled(inControl.bottom() + 1) - 1));
}

} // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent) {}

void BackgroundPicture::setPicture(const QImage& picture, const QRect& covered) {
    // The old pieces and covered area are dropped first, so a null picture leaves nothing to
    // paint.
    pieces_.clear();
    covered_ = {};
    if (picture.isNull()) {
        // With no picture nothing fills the background, so the widget must not claim to paint
        // opaquely.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        update();
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    const QRect hole = covered.intersected(rect());
    // Without a hole inside the control, or when the picture's logical size differs from the
    // control's, the whole picture is kept as one piece at the origin, and paintEvent stretches
    // it.
    if (hole.isEmpty() || picture.deviceIndependentSize().toSize() != size()) {
        pieces_.push_back({{0, 0}, compact(picture)});
    } else {
        // Up to four strips around the hole: above and below it across the whole width, and
        // beside it at its height.
        covered_ = hole;
        const QRect whole = picture.rect();
        const QRect gap = inPicturePixels(hole, ratio);
        // paintEvent fills the dropped region with the colour taken at its middle.
        coveredColour_ = picture.pixelColor(gap.center());
        // For a 100×50 picture with gap columns 20–79 and rows 10–39: above is rows 0–9, below is
        // rows 40–49, left is columns 0–19 and right is columns 80–99, both in rows 10–39. A gap
        // touching an edge leaves that strip empty.
        const QRect strips[] = {
            QRect(QPoint(0, 0), QPoint(whole.right(), gap.top() - 1)),
            QRect(QPoint(0, gap.bottom() + 1), whole.bottomRight()),
            QRect(QPoint(0, gap.top()), QPoint(gap.left() - 1, gap.bottom())),
            QRect(QPoint(gap.right() + 1, gap.top()), QPoint(whole.right(), gap.bottom())),
        };
        for (const QRect& strip : strips) {
            if (strip.isEmpty()) {
                continue;
            }
            QImage piece = compact(picture.copy(strip));
            // With the ratio on the piece, drawImage sizes it in device-independent pixels; its
            // position is the strip's pixel origin divided by the ratio.
            piece.setDevicePixelRatio(ratio);
            pieces_.push_back({QPoint(static_cast<int>(std::lround(strip.left() / ratio)),
                                      static_cast<int>(std::lround(strip.top() / ratio))),
                               std::move(piece)});
        }
    }
    // Opaque painting lets Qt skip clearing under the widget, which holds only when the picture
    // has no alpha.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    update();
}

// Only the kept pieces count, so the covered part adds nothing.
qsizetype BackgroundPicture::keptBytes() const {
    qsizetype bytes = 0;
    for (const Piece& piece : pieces_) {
        bytes += piece.image.sizeInBytes();
    }
    return bytes;
}

void BackgroundPicture::paintEvent(QPaintEvent* event) {
    if (pieces_.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QImage& first = pieces_.front().image;
    // Only a single piece with no covered area and a size other than the control's is stretched. A
    // full-size single piece falls through and is drawn at its point.
    if (pieces_.size() == 1 && covered_.isEmpty() &&
        first.deviceIndependentSize().toSize() != size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), first);
        return;
    }
    for (const Piece& piece : pieces_) {
        painter.drawImage(piece.at, piece.image);
    }
    // The fill runs only when the repainted region reaches the covered rectangle, which normally
    // lies under the opaque control.
    if (!covered_.isEmpty() && event->region().intersects(covered_)) {
        painter.fillRect(covered_, coveredColour_);
    }
}

} // namespace vistrel
