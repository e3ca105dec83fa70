#pragma once
// A window's background picture. It is kept at three bytes per pixel when it has no
// transparency, a quarter less than a pixmap on a 32-bit screen, and converted a line at a time
// as it is drawn. The part that an opaque control covers for good is not kept at all.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

namespace vistrel {

class BackgroundPicture : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundPicture(QWidget* parent = nullptr);

    // Shows the picture, stretched over the control where their sizes differ. `covered` (in
    // this control's coordinates) is where an opaque control lies for good: when the picture
    // fits the control, that part of it is let go and, should it ever show, filled with the
    // colour of its middle.
    void setPicture(const QImage& picture, const QRect& covered = {});
    bool hasPicture() const { return !pieces_.empty(); }
    // The memory the kept pixels take.
    qsizetype keptBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A part of the picture and where it lies in the control.
    struct Piece {
        QPoint at;
        QImage image;
    };

    std::vector<Piece> pieces_;
    QRect covered_;
    QColor coveredColour_;
};

} // namespace vistrel
