#include "discovery/views/camera_card_list.h"

#include "discovery/card_geometry.h"
#include "discovery/views/card_list_accessibility.h"
#include "ui/plain_text.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <utility>

namespace vistrel {

namespace {

CardRect toCardRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The empty list's line: white plain text on the list's grey, and after it a flat button that
// reads as a link, in the skin's light teal. Interface names come from the system, so the line
// reads no markup.
constexpr int kNoteMargin = 12;
constexpr int kNoteGap = 4;
const QColor kLinkColour{0x66, 0xdd, 0xcf};

QPalette withColour(QPalette palette, QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(role, colour);
    return palette;
}

} // namespace

CameraCardList::CameraCardList(const CameraList& list, QWidget* parent)
    : QAbstractScrollArea(parent), list_(list) {
    static const bool accessibleAsCards = [] {
        QAccessible::installFactory(cameraCardListAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsCards);
    setObjectName(QStringLiteral("ListBox_IPCAM"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kItemHeight / 4);
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Noto Sans")});
    listFont.setPixelSize(11);
    setFont(listFont);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Base, kCameraListColour);
    colours.setColor(QPalette::Window, kCameraListColour);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);

    emptyListNote_ = new QLabel(viewport());
    emptyListNote_->setObjectName(QStringLiteral("Label_NoCameraAnswered"));
    usePlainText(*emptyListNote_);
    emptyListNote_->setWordWrap(true);
    // Inside the viewport a label would take the list's text colour (black); this one is light.
    emptyListNote_->setForegroundRole(QPalette::WindowText);
    emptyListNote_->setPalette(
        withColour(emptyListNote_->palette(), QPalette::WindowText, Qt::white));
    emptyListNote_->hide();
    emptyListLink_ = new QPushButton(viewport());
    emptyListLink_->setObjectName(QStringLiteral("Button_Why"));
    emptyListLink_->setFlat(true);
    emptyListLink_->setAutoDefault(false);
    emptyListLink_->setCursor(Qt::PointingHandCursor);
    emptyListLink_->setPalette(
        withColour(emptyListLink_->palette(), QPalette::ButtonText, kLinkColour));
    QFont underlined = emptyListLink_->font();
    underlined.setUnderline(true);
    emptyListLink_->setFont(underlined);
    emptyListLink_->hide();
    connect(emptyListLink_, &QPushButton::clicked, this, [this] { emit emptyListLinkActivated(); });
}

QString CameraCardList::warningText(int index) const {
    return warning_ && index >= 0 && index < count_ ? warning_(index) : QString();
}

void CameraCardList::setEmptyListNote(const QString& text, const QString& linkText) {
    emptyListNote_->setText(text);
    emptyListLink_->setText(linkText);
    placeEmptyListNote();
}

// The link follows the text on its line when both fit, else it goes below the wrapped text.
void CameraCardList::placeEmptyListNote() {
    const bool shown = count_ == 0 && !emptyListNote_->text().isEmpty();
    emptyListNote_->setVisible(shown);
    emptyListLink_->setVisible(shown);
    if (!shown) {
        return;
    }
    const int width = viewport()->width() - 2 * kNoteMargin;
    const QSize link = emptyListLink_->sizeHint();
    const int textWidth =
        emptyListNote_->fontMetrics().horizontalAdvance(emptyListNote_->text()) + 1;
    if (textWidth + kNoteGap + link.width() <= width) {
        const int textHeight = emptyListNote_->heightForWidth(textWidth);
        const int lineHeight = std::max(textHeight, link.height());
        emptyListNote_->setGeometry(kNoteMargin, kNoteMargin + (lineHeight - textHeight) / 2,
                                    textWidth, textHeight);
        emptyListLink_->setGeometry(kNoteMargin + textWidth + kNoteGap,
                                    kNoteMargin + (lineHeight - link.height()) / 2, link.width(),
                                    link.height());
    } else {
        const int textHeight = emptyListNote_->heightForWidth(width);
        emptyListNote_->setGeometry(kNoteMargin, kNoteMargin, width, textHeight);
        emptyListLink_->setGeometry(kNoteMargin, kNoteMargin + textHeight, link.width(),
                                    link.height());
    }
}

void CameraCardList::setPictures(std::function<CardPictures()> load) {
    pictures_ = {};
    loadPictures_ = std::move(load);
    setCount(count_);
}

void CameraCardList::setCount(int count) {
    count_ = std::max(0, count);
    if (count_ > 0 && loadPictures_) {
        pictures_ = std::exchange(loadPictures_, nullptr)();
    }
    if (currentIndex_ >= count_) {
        currentIndex_ = -1;
        if (selected_.size() <= 1) {
            selected_.clear(); // a single selection goes with its card, as the list's own does
        }
    }
    updateScrollRange();
    placeEmptyListNote();
    redraw();
}

void CameraCardList::setCurrentIndex(int index, bool scrollIntoView) {
    const std::string before = captionOf(currentIndex_);
    currentIndex_ = (index >= 0 && index < count_) ? index : -1;
    const std::string now = captionOf(currentIndex_);
    // Re-sorting keeps the same card current; only another card takes a single selection.
    if (selected_.size() <= 1 && now != before) {
        selected_.clear();
        if (!now.empty()) {
            selected_.insert(now);
        }
    }
    if (scrollIntoView) {
        scrollTo(currentIndex_);
    }
    redraw();
}

std::string CameraCardList::captionOf(int index) const {
    // An index with no entry behind it has no camera.
    return index >= 0 && index < count_ && index < list_.rowCount() ? list_.row(index).caption()
                                                                    : std::string();
}

bool CameraCardList::isSelected(int index) const {
    const std::string caption = captionOf(index);
    return !caption.empty() && selected_.contains(caption);
}

std::vector<int> CameraCardList::selectedIndices() const {
    std::vector<int> indices;
    for (int index = 0; index < count_; ++index) {
        if (isSelected(index)) {
            indices.push_back(index);
        }
    }
    return indices;
}

void CameraCardList::selectOnly(int index) {
    selected_.clear();
    anchor_ = captionOf(index);
    if (!anchor_.empty()) {
        selected_.insert(anchor_);
    }
    setCurrentIndex(index);
}

void CameraCardList::moveFocusTo(int index) {
    currentIndex_ = index;
    scrollTo(index);
    redraw();
}

void CameraCardList::selectAll() {
    for (int index = 0; index < count_; ++index) {
        if (const std::string caption = captionOf(index); !caption.empty()) {
            selected_.insert(caption);
        }
    }
    redraw();
}

void CameraCardList::toggleSelected(int index) {
    const std::string caption = captionOf(index);
    if (caption.empty()) {
        return;
    }
    if (!selected_.erase(caption)) {
        selected_.insert(caption);
    }
    redraw();
}

// From the last card clicked plainly (or the current one, or this one when neither is listed)
// to this one.
void CameraCardList::selectRangeTo(int index) {
    if (captionOf(index).empty()) {
        return;
    }
    int from = -1;
    for (int other = 0; other < count_ && !anchor_.empty(); ++other) {
        from = captionOf(other) == anchor_ ? other : from;
    }
    if (from < 0) {
        from = currentIndex_ >= 0 ? currentIndex_ : index;
    }
    selected_.clear();
    for (int between = std::min(from, index); between <= std::max(from, index); ++between) {
        selected_.insert(captionOf(between));
    }
    redraw();
}

int CameraCardList::indexAt(QPoint position) const {
    if (position.y() < 0) {
        return -1;
    }
    const int index = (position.y() + verticalScrollBar()->value()) / kItemHeight;
    return index < count_ ? index : -1;
}

QRect CameraCardList::itemRect(int index) const {
    return QRect(0, index * kItemHeight - verticalScrollBar()->value(), viewport()->width(),
                 kItemHeight);
}

void CameraCardList::redraw() {
    viewport()->update();
}

CardLabels CameraCardList::labels() const {
    return labels_ ? labels_() : CardLabels{};
}

void CameraCardList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const CardLabels lineLabels = labels();
    const int first = std::max(0, verticalScrollBar()->value() / kItemHeight);
    for (int index = first; index < count_; ++index) {
        const QRect rect = itemRect(index);
        if (rect.top() >= viewport()->height()) {
            break;
        }
        // An index with no entry behind it is never drawn.
        if (index >= list_.rowCount() || !rect.intersects(event->rect())) {
            continue;
        }
        const CardMarks marks{isSelected(index), !list_.row(index).inSubnet};
        painter.drawImage(rect.topLeft(),
                          composeCard(list_.entry(index), pictures_, lineLabels, font(),
                                      rect.size(), marks, viewport()->devicePixelRatioF()));
        if (index == currentIndex_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void CameraCardList::mousePressEvent(QMouseEvent* event) {
    const int index = indexAt(event->position().toPoint());
    if (index < 0 || event->button() != Qt::LeftButton) {
        return; // a press below the last card has no card to act on
    }
    if (event->modifiers() & Qt::ControlModifier) {
        toggleSelected(index);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        selectRangeTo(index);
        return;
    }
    const QPoint at = event->position().toPoint();
    const CardRect card = toCardRect(itemRect(index));
    if (cardBody(card).contains(at.x(), at.y()) && !previewSquare(card).contains(at.x(), at.y())) {
        emit cardBodyPressed(index);
    }
    selectOnly(index);
    emit clicked();
}

namespace {

// Ctrl and Shift make a click one on the selection alone.
bool choosing(const QMouseEvent& event) {
    return event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

void CameraCardList::pressPreviewSquare(int index) {
    if (index < 0 || index >= count_) {
        return;
    }
    selectOnly(index);
    emit clicked();
    emit previewSquareReleased(index);
}

void CameraCardList::mouseReleaseEvent(QMouseEvent* event) {
    const int index = indexAt(event->position().toPoint());
    if (index < 0 || event->button() != Qt::LeftButton || choosing(*event)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    if (previewSquare(toCardRect(itemRect(index))).contains(at.x(), at.y())) {
        emit previewSquareReleased(index);
    }
}

void CameraCardList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !choosing(*event) &&
        indexAt(event->position().toPoint()) >= 0) {
        emit doubleClicked();
    }
}

// The card a navigation key moves the focus to; nullopt for any other key.
std::optional<int> CameraCardList::navigationTarget(int key) const {
    const int pageStep = std::max(1, viewport()->height() / kItemHeight);
    switch (key) {
    case Qt::Key_Up:
        return std::max(0, currentIndex_ - 1);
    case Qt::Key_Down:
        return std::min(count_ - 1, currentIndex_ + 1);
    case Qt::Key_PageUp:
        return std::max(0, currentIndex_ - pageStep);
    case Qt::Key_PageDown:
        return std::min(count_ - 1, currentIndex_ + pageStep);
    case Qt::Key_Home:
        return count_ > 0 ? 0 : -1;
    case Qt::Key_End:
        return count_ - 1;
    default:
        return std::nullopt;
    }
}

// A plain navigation key selects the card it moves to, as a click does; with Shift it selects
// from the card chosen plainly to there, with Ctrl it moves only the focus. Ctrl+Space toggles
// the focused card and Ctrl+A selects every card; none of these runs the selection.
void CameraCardList::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shift)) {
        requestMenuFromKeyboard();
        return;
    }
    if (event->key() == Qt::Key_Space && control) {
        toggleSelected(currentIndex_);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    const std::optional<int> target = navigationTarget(event->key());
    if (!target) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (*target < 0) {
        return; // no card to move to
    }
    if (shift) {
        if (anchor_.empty()) {
            anchor_ = captionOf(currentIndex_); // the range starts where the focus was
        }
        moveFocusTo(*target);
        selectRangeTo(*target);
    } else if (control) {
        moveFocusTo(*target);
    } else if (*target != currentIndex_) {
        selectOnly(*target);
        emit clicked();
    }
}

// The menu key and Shift+F10 come here as keys, on every platform; the context menu event some
// platforms add for the menu key is left alone, so that the menu opens once.
void CameraCardList::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    // A right click on a card outside the selection selects that card, as a left click does.
    const int index = indexAt(event->pos());
    if (index >= 0 && !isSelected(index)) {
        selectOnly(index);
        emit clicked();
    }
    emit contextMenuRequested(event->globalPos());
}

void CameraCardList::requestMenuFromKeyboard() {
    const QRect card = itemRect(currentIndex_);
    const QPoint at = currentIndex_ >= 0 && viewport()->rect().intersects(card)
                          ? card.center()
                          : viewport()->rect().topLeft();
    emit contextMenuRequested(viewport()->mapToGlobal(at));
}

void CameraCardList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    placeEmptyListNote();
}

bool CameraCardList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = indexAt(help->pos());
    const QString warning = warningText(index);
    if (warning.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), plainToolTip(warning), viewport(), itemRect(index));
    }
    return true;
}

void CameraCardList::scrollContentsBy(int, int) {
    redraw();
}

void CameraCardList::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, count_ * kItemHeight - viewport()->height()));
}

void CameraCardList::scrollTo(int index) {
    if (index < 0) {
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int top = index * kItemHeight;
    if (top < bar->value()) {
        bar->setValue(top);
    } else if (top + kItemHeight > bar->value() + viewport()->height()) {
        bar->setValue(top + kItemHeight - viewport()->height());
    }
}

} // namespace vistrel
