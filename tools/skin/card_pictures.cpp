/*
 * Paints the camera card background and the icons that sit on it, at a scale of 1 or 2.
 * cardBackground draws the card face and the darker icon well over the list grey. Each icon
 * function then crops the part of that card under the icon's place and hands the crop to
 * keyedPicture with a painting function, so the icon is drawn over the card's own pixels. The
 * badged state icons also use that crop as a brush to cut a ring back to the card around their
 * badge. The five state pictures are picked from a table by number, and the view picture by
 * whether view is 2.
 */
#include "card_pictures.h"

#include "painting.h"
#include "palette.h"
#include "skin_layout.h"
#include "symbols.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace vistrel::skin {
namespace {

// The card's fill varies only from top to bottom wherever an icon sits, so the icons still
// match it when the program stretches the card to a narrower list.
constexpr QRectF kCardFace{4, 3, 492, 94};

void paintCardFace(QPainter& painter) {
    painter.setPen(QPen(kInk500, 1));
    painter.setBrush(verticalGradient(kCardFace.top(), kCardFace.bottom(), kInk600, kInk700));
    painter.drawRoundedRect(kCardFace.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    painter.setPen(QPen(withAlpha(kMist, 22), 1));
    painter.drawLine(QPointF(kCardFace.left() + 9, kCardFace.top() + 1.5),
                     QPointF(kCardFace.right() - 9, kCardFace.top() + 1.5));
}

// The darker square behind the state icon.
void paintIconWell(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(10, 90, kInk700, kInk800));
    // The well is 78 square at (11, 11), so the 64-square state icon at (18, 18) sits 7 in from
    // each side: 18 − 11 = 7 and 89 − 82 = 7.
    painter.drawRoundedRect(QRectF(11, 11, 78, 78), 12, 12);
}

} // namespace

QImage cardBackground(int scale) {
    // The card starts from the list's own grey, so the grey shows past the rounded corners of the
    // face.
    QImage image = blankImage(layout::kCardSize, kListGrey, scale);
    QPainter painter(&image);
    makeSmooth(painter);
    paintCardFace(painter);
    paintIconWell(painter);
    return image;
}

namespace {

// The colours of one camera drawing: the body's gradient, the lens ring's gradient and the LED.
// Three tones below give the new or set-up camera, the picked camera and another device.
struct CameraTone {
    QColor bodyTop;
    QColor bodyBottom;
    QColor ringLight;
    QColor ringDeep;
    QColor led;
};

const CameraTone kActiveCamera{kMist, kMistDim, kAccentLight, kAccentDeep, kAccentLight};
const CameraTone kPickedCamera{Qt::white, QColor(0xb4, 0xdf, 0xd9), QColor(0x8a, 0xf0, 0xe3),
                               kAccent, QColor(0x8a, 0xf0, 0xe3)};
const CameraTone kOtherDevice{kSteel, kSteelDark, kInk400, kInk500, kInk400};

// A dome-less box camera seen from the front, on a 64 × 64 grid, on a short stand.
void drawCameraFront(QPainter& painter, const CameraTone& tone) {
    painter.setPen(Qt::NoPen);
    // The base and the neck are drawn before the body. The body spans y 10 to 49 and covers the
    // top of the neck, which spans y 46 to 55, so only the neck's lower part shows.
    painter.setBrush(tone.bodyBottom);
    painter.drawRoundedRect(QRectF(19, 54, 26, 5), 2.5, 2.5);
    painter.drawRect(QRectF(28.5, 46, 7, 9));
    painter.setBrush(verticalGradient(10, 49, tone.bodyTop, tone.bodyBottom));
    painter.drawRoundedRect(QRectF(9, 10, 46, 39), 10, 10);
    // The lens is four discs, each drawn over the last: a dark rim of radius 14, the tone's ring
    // of 11.5, glass of 7.5 and a small highlight up and to the left.
    const QPointF lens(32, 29.5);
    painter.setBrush(kInk600);
    painter.drawEllipse(lens, 14, 14);
    painter.setBrush(diagonalGradient(QRectF(20, 18, 24, 24), tone.ringLight, tone.ringDeep));
    painter.drawEllipse(lens, 11.5, 11.5);
    painter.setBrush(kGlass);
    painter.drawEllipse(lens, 7.5, 7.5);
    painter.setBrush(withAlpha(Qt::white, 220));
    painter.drawEllipse(lens + QPointF(-3, -3), 2, 2);
    painter.setBrush(tone.led);
    painter.drawEllipse(QPointF(47.5, 17), 1.8, 1.8);
}

// The badge at (50, 50) with radius 10 sits over the lower right corner of the camera body, which
// ends at (55, 49).
constexpr QPointF kBadgeCentre{50, 50};
constexpr qreal kBadgeRadius = 10;

// Clears a ring around the badge back to the card, so the badge stands apart from the camera.
void cutBadgeRing(QPainter& painter, const QImage& backdrop) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(backdrop));
    // Filling with the card crop puts the card's pixels back in a disc 2.5 wider than the badge.
    painter.drawEllipse(kBadgeCentre, kBadgeRadius + 2.5, kBadgeRadius + 2.5);
}

void drawFilledBadge(QPainter& painter, const QImage& backdrop, const QColor& fill) {
    cutBadgeRing(painter, backdrop);
    painter.setBrush(fill);
    painter.drawEllipse(kBadgeCentre, kBadgeRadius, kBadgeRadius);
}

void drawNewCamera(QPainter& painter, const QImage& backdrop) {
    drawCameraFront(painter, kActiveCamera);
    drawFilledBadge(painter, backdrop, kAccent);
    drawPlus(painter, kBadgeCentre, 10, Qt::white, 2.4);
}

void drawPickedNewCamera(QPainter& painter, const QImage& backdrop) {
    // A glow that fades to no alpha at radius 32 fills a rounded square with an accent outline
    // that covers nearly the whole 64 grid, and marks the picked camera.
    QRadialGradient glow(QPointF(32, 32), 32);
    glow.setColorAt(0, withAlpha(kAccent, 230));
    glow.setColorAt(0.6, withAlpha(kAccent, 150));
    glow.setColorAt(0.85, withAlpha(kAccent, 40));
    glow.setColorAt(1, withAlpha(kAccent, 0));
    painter.setPen(QPen(kAccent, 2));
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    drawCameraFront(painter, kPickedCamera);
    cutBadgeRing(painter, backdrop);
    // The picked badge is 1 wider than the others and swaps their colours: a light fill with a
    // dark plus.
    painter.setBrush(kAccentLight);
    painter.drawEllipse(kBadgeCentre, kBadgeRadius + 1, kBadgeRadius + 1);
    drawPlus(painter, kBadgeCentre, 10, kInk800, 2.6);
}

void drawSetUpCamera(QPainter& painter, const QImage& backdrop) {
    drawCameraFront(painter, kActiveCamera);
    drawFilledBadge(painter, backdrop, kAccent);
    drawCheck(painter, kBadgeCentre, 11, Qt::white, 2.4);
}

// The second kind of set-up camera: the same check in an outlined badge.
void drawSetUpCameraOutlined(QPainter& painter, const QImage& backdrop) {
    drawCameraFront(painter, kActiveCamera);
    drawFilledBadge(painter, backdrop, kInk800);
    painter.setPen(QPen(kAccent, 2));
    painter.setBrush(Qt::NoBrush);
    // With a 2-wide pen, the ring at radius 9 spans 8 to 10, so it stays on the dark disc of
    // radius 10.
    painter.drawEllipse(kBadgeCentre, kBadgeRadius - 1, kBadgeRadius - 1);
    drawCheck(painter, kBadgeCentre, 10, kAccentLight, 2.2);
}

void drawOtherDevice(QPainter& painter, const QImage& backdrop) {
    drawCameraFront(painter, kOtherDevice);
    drawFilledBadge(painter, backdrop, kSteelDark);
    painter.setBrush(kMistDim);
    for (const qreal dx : {-4.5, 0.0, 4.5}) {
        painter.drawEllipse(kBadgeCentre + QPointF(dx, 0), 1.5, 1.5);
    }
}

using StateArt = void (*)(QPainter&, const QImage&);
// statePicture uses index state − 1, so this order is the order of the state-N numbers 1 to 5.
constexpr std::array<StateArt, 5> kStateArt{drawNewCamera, drawPickedNewCamera, drawSetUpCamera,
                                            drawSetUpCameraOutlined, drawOtherDevice};

QImage iconBackdrop(const QImage& card, QPoint at) {
    return cropped(card, QRect(at, layout::kCardIconSize));
}

} // namespace

QImage statePicture(int state, const QImage& card) {
    const QImage backdrop = iconBackdrop(card, layout::kStateIconAt);
    // std::array::at throws std::out_of_range for any state outside 1 to 5.
    const StateArt art = kStateArt.at(state - 1);
    return keyedPicture(
        backdrop, [&](QPainter& painter) { art(painter, backdrop); }, kStateKey);
}

namespace {

QPainterPath playTriangle() {
    QPainterPath triangle;
    // The triangle points right, with its tip on y 32, the centre line of the button.
    triangle.moveTo(27, 21.5);
    triangle.lineTo(43.5, 32);
    triangle.lineTo(27, 42.5);
    triangle.closeSubpath();
    return triangle;
}

void drawPreviewButton(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(kAccent, 80), 2));
    painter.drawEllipse(QPointF(32, 32), 26, 26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(verticalGradient(10, 54, kAccent, kAccentDeep));
    painter.drawEllipse(QPointF(32, 32), 21.5, 21.5);
    painter.setBrush(Qt::white);
    // The triangle is both filled and stroked with a round 2.5 pen, which rounds its corners.
    painter.setPen(roundPen(Qt::white, 2.5));
    painter.drawPath(playTriangle());
}

void drawPreviewUnavailable(QPainter& painter) {
    painter.setPen(QPen(kInk400, 1.5));
    painter.setBrush(kInk600);
    painter.drawEllipse(QPointF(32, 32), 21, 21);
    painter.setBrush(kInk400);
    painter.setPen(roundPen(kInk400, 2.5));
    painter.drawPath(playTriangle());
}

} // namespace

QImage viewPicture(int view, const QImage& card) {
    const QImage backdrop = iconBackdrop(card, layout::kViewIconAt);
    // Any view other than 2 gives the unavailable picture. These pictures are keyed on black, not
    // on the state key.
    return keyedPicture(backdrop, view == 2 ? drawPreviewButton : drawPreviewUnavailable, kViewKey);
}

namespace {

QPainterPath warningTriangle() {
    QPainterPath triangle;
    // The triangle's apex is at (11, 4) and its base runs from x 3 to 19 at y 18, inside the 22 ×
    // 22 picture.
    triangle.moveTo(11, 4);
    triangle.lineTo(19, 18);
    triangle.lineTo(3, 18);
    triangle.closeSubpath();
    return triangle;
}

// A rounded amber triangle with an exclamation mark, in a ring of the card that sets it apart
// from the camera icon beneath it. The ring has whole-pixel corners and no antialiasing, so that
// it cuts the same place out of the camera at every scale.
void drawNetworkWarning(QPainter& painter, const QImage& backdrop) {
    const QPainterPath triangle = warningTriangle();
    const QPolygon ring{{9, 1}, {13, 1}, {22, 16}, {20, 21}, {2, 21}, {0, 16}};
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(backdrop));
    painter.drawPolygon(ring);
    // Antialiasing comes back on at once, so only the ring is hard-edged.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(roundPen(kAmber, 3));
    painter.setBrush(verticalGradient(4, 18, kAmber, kAmberDeep));
    painter.drawPath(triangle);
    painter.setPen(roundPen(kInk800, 2.4));
    // The exclamation stroke runs down x 11, and its dot sits below it at y 15.6.
    painter.drawLine(QPointF(11, 8.8), QPointF(11, 12.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk800);
    painter.drawEllipse(QPointF(11, 15.6), 1.3, 1.3);
}

} // namespace

QImage networkWarningPicture(const QImage& card) {
    // The 22 × 22 crop at (12, 12) overlaps the state icon at (18, 18) by 16 pixels each way, so
    // the ring cuts into the camera's top left.
    const QImage backdrop = cropped(card, layout::kNetworkWarning);
    return keyedPicture(
        backdrop, [&](QPainter& painter) { drawNetworkWarning(painter, backdrop); }, kStateKey);
}

} // namespace vistrel::skin
