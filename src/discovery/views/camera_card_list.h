#pragma once
// ListBox_IPCAM: the visible camera list, one drawn 100-pixel card per entry of the camera
// list. It holds only a count, a selected index and the focus; the cards are painted from the
// entries. Presses on a card's body and releases on its preview square are reported before the
// list's own selection handling, as the main window's list hook needs them. Assistive tools see
// the cards and their preview squares (card_list_accessibility.h). A card may carry a warning,
// shown as its tooltip and told to assistive tools; an empty list may show a line with a link.
//
// Several cards may be selected: Ctrl+click (or Ctrl+Space) toggles a card and Shift+click
// selects the cards from the last plainly clicked one, without making either the current card
// or running the selection; from the keyboard, Ctrl+arrows move the focus (the current card)
// without selecting, Shift+arrows select from the card chosen plainly to the focused one and
// Ctrl+A selects every card. The selected cards are kept by MAC, so that a search, which empties
// the list, gives them back as their cameras answer again. A plain click or a move of the
// current card by the arrows selects that card alone, as a list of one selection does.

#include "discovery/camera_list.h"
#include "discovery/views/card_painter.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vistrel {

class CameraCardList : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kItemHeight = 100;

    explicit CameraCardList(const CameraList& list, QWidget* parent = nullptr);

    // The pictures come from `load` when the list first holds a card, so that a list that
    // stays empty holds none.
    void setPictures(std::function<CardPictures()> load);
    // Labels are looked up at every paint, so a language change shows at the next redraw.
    void setLabelProvider(std::function<CardLabels()> labels) { labels_ = std::move(labels); }
    // The warning of the card at an index, empty for none; asked when it is shown.
    void setWarningProvider(std::function<QString(int index)> warning) {
        warning_ = std::move(warning);
    }
    QString warningText(int index) const;

    // The line an empty list shows, followed by a button that reads as a link; an empty text
    // shows neither. Cards hide them.
    void setEmptyListNote(const QString& text, const QString& linkText);
    QLabel& emptyListNote() { return *emptyListNote_; }
    QPushButton& emptyListLink() { return *emptyListLink_; }

    int count() const { return count_; }
    void setCount(int count);
    int currentIndex() const { return currentIndex_; }
    // Makes a card the current one; scrolls it into view unless told not to (the list
    // re-sorting under the user's eyes must not move the view). While no more than one card is
    // selected, the selection follows the current card; several selected cards stay selected.
    void setCurrentIndex(int index, bool scrollIntoView = true);

    // The selection: whether the card at an index is drawn selected, and the indices of the
    // selected cards the list holds now, in list order.
    bool isSelected(int index) const;
    std::vector<int> selectedIndices() const;

    int indexAt(QPoint viewportPosition) const; // -1 below the last card
    QRect itemRect(int index) const;            // in viewport coordinates
    void redraw();

    const CameraList& cameraList() const { return list_; }
    CardLabels labels() const;
    // What a click on a card's preview square does: selects the card, then reports the release
    // on the square.
    void pressPreviewSquare(int index);

signals:
    void cardBodyPressed(int index);
    void previewSquareReleased(int index);
    void clicked(); // a click changed or confirmed the selection
    void doubleClicked();
    void emptyListLinkActivated();
    // A right click, the menu key or Shift+F10 asks for the cards' menu at this point.
    void contextMenuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateScrollRange();
    void scrollTo(int index);
    void placeEmptyListNote();
    std::string captionOf(int index) const;
    // A plain click or move: this card alone is selected and becomes the current one.
    void selectOnly(int index);
    // The focus alone moves to this card (Ctrl with a navigation key); the selection stays.
    void moveFocusTo(int index);
    void toggleSelected(int index);
    void selectRangeTo(int index);
    void selectAll();
    std::optional<int> navigationTarget(int key) const;
    void requestMenuFromKeyboard();

    const CameraList& list_;
    CardPictures pictures_;
    std::function<CardPictures()> loadPictures_;
    std::function<CardLabels()> labels_;
    std::function<QString(int)> warning_;
    QLabel* emptyListNote_ = nullptr;
    QPushButton* emptyListLink_ = nullptr;
    int count_ = 0;
    int currentIndex_ = -1;
    std::set<std::string> selected_; // MACs of the selected cards
    std::string anchor_;             // MAC of the last card clicked plainly
};

} // namespace vistrel
