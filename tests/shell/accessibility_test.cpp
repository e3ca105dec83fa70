// What screen readers and other assistive tools find in the windows: the controls that show
// only a picture are buttons with names and a press action that does what a click does, and
// the camera list's cards are list items with their preview square as a button.

#include "discovery/card_geometry.h"
#include "discovery/views/camera_card_list.h"
#include "discovery/views/diagnosis_window.h"
#include "shell/batch_setup_window.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"
#include "support/modal_answers.h"
#include "ui/picture_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabBar>
#include <string_view>

namespace vistrel {
namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

void press(QAccessibleInterface* control) {
    QVERIFY(control && control->actionInterface());
    QVERIFY(control->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibilityTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    QAccessibleInterface* accessibleNamed(const char* objectName) {
        return accessibleOf(form->findChild<QWidget*>(QLatin1String(objectName)));
    }

    void addCamera(std::uint8_t lastMacByte, std::uint8_t setupFlagA, std::string_view name) {
        test::DiscoveryReplyFields fields;
        fields.mac[5] = lastMacByte;
        fields.ip[3] = lastMacByte;
        fields.setupFlagA = setupFlagA;
        fields.name = name;
        form->decodeDatagram(test::discoveryReply(fields));
    }

    // The card of the camera named `name`, with its index among the list's children.
    std::pair<QAccessibleInterface*, int> cardNamed(const QString& name) {
        QAccessibleInterface* list = accessibleNamed("ListBox_IPCAM");
        for (int i = 0; list && i < list->childCount(); ++i) {
            if (list->child(i)->text(QAccessible::Name) == name) {
                return {list->child(i), i};
            }
        }
        return {nullptr, -1};
    }

    // Where a control sits, for the failure message: its window's and its own object names.
    static QString placeOf(const QWidget* control) {
        return control->window()->objectName() + QLatin1Char('/') + control->objectName() +
               QStringLiteral(" (") + QLatin1String(control->metaObject()->className()) +
               QLatin1Char(')');
    }

    // The controls a mouse can press, type into or choose from. A table's header goes with its
    // table.
    static bool usableByMouse(const QWidget* control) {
        if (qobject_cast<const QHeaderView*>(control)) {
            return false;
        }
        return qobject_cast<const QAbstractButton*>(control) ||
               qobject_cast<const PictureButton*>(control) ||
               qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
               qobject_cast<const QAbstractItemView*>(control) ||
               qobject_cast<const CameraCardList*>(control) ||
               qobject_cast<const QTabBar*>(control);
    }

private slots:
    void init() { start({.firstTick = false}); }
    void cleanup() { stop(); }

    void pictureButtonsAreNamedButtons_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        const auto english = [](const char* key) {
            return LookupText(QStringLiteral("English"), QLatin1String(key));
        };
        QTest::newRow("search") << "TntImage_Search" << english("Image_Search_Camera_Hint");
        QTest::newRow("settings") << "TntImage_Set" << english("Image_Config_Hint");
        QTest::newRow("close") << "Image_Close" << english("Main_TntPopupMenu_MenuItem0");
        QTest::newRow("minimise") << "Image_Min"
                                  << "Minimize";
    }

    void pictureButtonsAreNamedButtons() {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QAccessibleInterface* button = accessibleNamed(qPrintable(objectName));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(!name.isEmpty());
        QCOMPARE(button->text(QAccessible::Name), name);
        QVERIFY(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void pressingAPictureButtonDoesWhatAClickDoes() {
        ++form->searchCycle().TimerTicks; // past the busy first second
        const std::size_t before = requests.sent.size();
        press(accessibleNamed("TntImage_Search"));
        QCOMPARE(requests.sent.size() - before, 2u); // the hook's search and the click handler's
        press(accessibleNamed("Image_Close"));
        QVERIFY(!form->isVisible());
    }

    // Every window, built as the finder builds it: each control a mouse can use is in the Tab
    // order, and each control that takes the focus has a name for screen readers (its own text,
    // its label's or an accessible name).
    void everyControlIsReachedByTabAndNamed() {
        form->GetDhcp_TimerTimer(); // the language's texts, as a user sees them
        std::vector<QWidget*> windows = form->allWindows();
        form->batchSetupWindow().showCameras({}); // as the cards' menu opens it
        form->openDiagnosis();
        windows.push_back(form->diagnosisWindow());
        QStringList faults;
        for (QWidget* window : windows) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                // One hidden by itself gets its text when it shows; a focus proxy is walked
                // itself.
                if (control->isHidden() || control->focusProxy()) {
                    continue;
                }
                if (usableByMouse(control) && !(control->focusPolicy() & Qt::TabFocus)) {
                    faults << placeOf(control) + QStringLiteral(": not in the Tab order");
                }
                QAccessibleInterface* accessible = accessibleOf(control);
                if (control->focusPolicy() != Qt::NoFocus && accessible &&
                    accessible->text(QAccessible::Name).trimmed().isEmpty()) {
                    faults << placeOf(control) + QStringLiteral(": no name");
                }
            }
        }
        for (const QString& fault : faults) {
            qWarning("%s", qPrintable(fault)); // the failure message would cut a long list
        }
        // The diagnostics report is read on a thread of its own; it ends before the window goes.
        QTRY_VERIFY_WITH_TIMEOUT(!form->readingDiagnosis(), 15000);
        QCOMPARE(faults.size(), 0);
    }

    // The picture buttons come after the cameras in the Tab order, and Space or Enter presses
    // the one with the focus as a click does.
    void tabReachesThePictureButtonsAndSpacePressesThem() {
        ++form->searchCycle().TimerTicks; // past the busy first second
        form->ListBox_IPCAM().setFocus();
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            order << form->focusWidget()->objectName();
        }
        QCOMPARE(order.join(QLatin1Char(' ')),
                 QStringLiteral("TntImage_Search TntImage_Set TntComboBox_Lang Image_Min "
                                "Image_Close"));
        auto* search = form->findChild<QWidget*>(QStringLiteral("TntImage_Search"));
        search->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            const std::size_t before = requests.sent.size();
            QTest::keyClick(search, key);
            QCOMPARE(requests.sent.size() - before, 2u); // as a click: the hook's and the handler's
        }
    }

    void theWpsButtonIsNamed() {
        QAccessibleInterface* wps =
            accessibleOf(form->wizard().findChild<QWidget*>(QStringLiteral("SpeedButton_T6")));
        QVERIFY(wps);
        QCOMPARE(wps->role(), QAccessible::Button);
        QCOMPARE(wps->text(QAccessible::Name), QStringLiteral("Set up with WPS"));
    }

    void cardsAreListItemsWithTheirPreviewSquare() {
        addCamera(1, 0, "Front door"); // new: no live picture yet
        addCamera(2, 1, "Garden");     // set up
        QAccessibleInterface* list = accessibleNamed("ListBox_IPCAM");
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 2);

        const auto [newCard, newIndex] = cardNamed(QStringLiteral("Front door"));
        const auto [setUpCard, setUpIndex] = cardNamed(QStringLiteral("Garden"));
        QVERIFY(newCard && setUpCard);
        QCOMPARE(list->indexOfChild(setUpCard), setUpIndex);
        QCOMPARE(setUpCard->role(), QAccessible::ListItem);
        QCOMPARE(setUpCard->parent(), list);
        QVERIFY2(setUpCard->text(QAccessible::Description).contains(QStringLiteral("192.168.2.2")),
                 qPrintable(setUpCard->text(QAccessible::Description)));

        const auto& cards = form->ListBox_IPCAM();
        const QRect itemRect = cards.itemRect(setUpIndex);
        const CardRect square = previewSquare(
            {itemRect.left(), itemRect.top(), itemRect.right() + 1, itemRect.bottom() + 1});
        QAccessibleInterface* preview = setUpCard->child(0);
        QCOMPARE(setUpCard->childCount(), 1);
        QCOMPARE(preview->role(), QAccessible::Button);
        QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Live picture"));
        QCOMPARE(preview->parent(), setUpCard);
        QCOMPARE(preview->rect(),
                 QRect(cards.viewport()->mapToGlobal(QPoint(square.left, square.top)),
                       QSize(square.width(), square.height())));
        QVERIFY(!preview->state().disabled);
        QCOMPARE(setUpCard->childAt(preview->rect().center().x(), preview->rect().center().y()),
                 preview);
        QCOMPARE(list->childAt(setUpCard->rect().center().x(), setUpCard->rect().center().y()),
                 setUpCard);

        QAccessibleInterface* unavailable = newCard->child(0);
        QVERIFY(unavailable->state().disabled);
        QVERIFY(unavailable->actionInterface()->actionNames().isEmpty());
    }

    void pressingAPreviewSquareAsksForThePassword() {
        addCamera(2, 1, "Garden");
        form->GetDhcp_TimerTimer(); // past the busy first second
        const auto [card, index] = cardNamed(QStringLiteral("Garden"));
        QVERIFY(card);
        auto& login = form->loginDialog();
        auto& box = form->messageBox();
        const auto click = [](QWidget& window, const char* button) {
            QTest::mouseClick(window.findChild<QWidget*>(QLatin1String(button)), Qt::LeftButton);
        };
        QVERIFY(test::ModalAnswers()
                    .then(login, [&] { click(login, "Button_Login_Cancel"); })
                    .then(box, [&] { click(box, "Button_Message_Box_OK"); })
                    .run([&] { press(card->child(0)); }));
        QCOMPARE(form->ListBox_IPCAM().currentIndex(), index);
        QVERIFY(card->state().selected);
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::AccessibilityTest)
#include "accessibility_test.moc"
