/*
 * Makes a label act as a button. Hovering swaps between picture variants 1 and 2. A left release
 * inside the control, or Space or Enter without modifiers, goes through click. A factory installed
 * once gives assistive tools a button with a press action. A left release outside the control only
 * resets the picture and reports hookReleased.
 */
#include "ui/picture_button.h"

#include "ui/skin_pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vistrel {

namespace {

// The button as assistive tools see it: a button with a press action, where a plain label
// would be a picture without any action.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        // The press action is listed first, ahead of the widget's own actions.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // The cast relies on pictureButtonAccessible, which builds this interface only for
            // objects whose class name is PictureButton's.
            static_cast<PictureButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

QAccessibleInterface* pictureButtonAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureButton::staticMetaObject.className())) {
        return new PictureButtonAccessible(static_cast<PictureButton*>(object));
    }
    // Returning null lets Qt try other factories for any other class.
    return nullptr;
}

} // namespace

PictureButton::PictureButton(const QString& pictureStem, QWidget* parent)
    : QLabel(parent), pictureStem_(pictureStem) {
    // The static initialiser runs once per process, so the factory is installed when the first
    // button is built and never again.
    static const bool accessibleAsButton = [] {
        QAccessible::installFactory(pictureButtonAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsButton);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so clicking the button does not take the focus from where it is.
    setFocusPolicy(Qt::TabFocus);
    showPicture(2);
}

void PictureButton::showPicture(int variant) {
    // The stem and variant form the file name: stem "close" with variant 1 gives "close-1.bmp".
    const QPixmap picture =
        loadSkinPicture(QStringLiteral("%1-%2.bmp").arg(pictureStem_).arg(variant));
    if (!picture.isNull()) {
        setPixmap(picture);
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    showPicture(1);
    QLabel::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    showPicture(2);
    QLabel::leaveEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A press shows the normal picture rather than the hover one; there is no pressed variant.
        showPicture(2);
    }
    QLabel::mousePressEvent(event);
}

void PictureButton::click() {
    showPicture(2);
    emit hookReleased();
    emit clicked();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The release position decides: inside the control it is a full click, outside only
        // hookReleased is emitted, so the hook still learns that the button was let go.
        if (rect().contains(event->position().toPoint())) {
            click();
        } else {
            showPicture(2);
            emit hookReleased();
        }
    }
    QLabel::mouseReleaseEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only plain or keypad keys click; with Ctrl or another modifier the key goes on to
        // QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

// The picture, and around it the focus frame while the keyboard is on it.
void PictureButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The frame is drawn over the label's picture only while the button has the focus.
    if (hasFocus()) {
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace vistrel
