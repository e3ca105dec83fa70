// Several cards selected in the main window with real clicks and keys: a plain click selects one
// card and queries its camera as before; Ctrl+click toggles a card and Shift+click selects a
// range, neither querying anything, and the keyboard does the same; the selection of several cards
// outlives a search by MAC; the cards' menu offers the set-up of the selected cameras, which opens
// its window with them. Requests are recorded instead of sent.

#include "shell/batch_setup_window.h"
#include "support/datagram_fixtures.h"
#include "support/main_window_fixture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace vistrel {

namespace {

constexpr int kDiscovery = 0x0004;

MacAddress macOf(std::uint8_t id) {
    return {0x02, 0x56, 0x49, 0x00, 0x20, id};
}

std::string macText(std::uint8_t id) {
    return formatMacText(macOf(id));
}

} // namespace

class CardSelectionTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private:
    // Cameras 1 to 4 of one state, listed in this order.
    void listCameras(std::initializer_list<std::uint8_t> ids = {1, 2, 3, 4}) {
        for (const std::uint8_t id : ids) {
            test::DiscoveryReplyFields fields;
            fields.mac = macOf(id);
            const std::string name = "Camera " + std::to_string(id);
            fields.name = name;
            fields.ip = {192, 168, 2, static_cast<std::uint8_t>(10 + id)};
            form->decodeDatagram(test::discoveryReply(fields));
        }
    }

    std::vector<std::string> selectedMacs() const {
        std::vector<std::string> macs;
        for (const int index : form->ListBox_IPCAM().selectedIndices()) {
            macs.push_back(form->cameraList().row(index).caption());
        }
        return macs;
    }

    int indexOf(std::uint8_t id) const {
        for (int index = 0; index < form->cameraList().rowCount(); ++index) {
            if (form->cameraList().row(index).caption() == macText(id)) {
                return index;
            }
        }
        return -1;
    }

    void click(std::uint8_t id, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(form->ListBox_IPCAM().viewport(), Qt::LeftButton, modifiers,
                          cardBody(indexOf(id)));
    }

    // What a right click on the card delivers besides its press and release.
    void rightClick(std::uint8_t id) {
        QWidget* viewport = form->ListBox_IPCAM().viewport();
        const QPoint at = cardBody(indexOf(id));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    }

    std::vector<std::string> macs(std::initializer_list<std::uint8_t> ids) const {
        std::vector<std::string> texts;
        for (const std::uint8_t id : ids) {
            texts.push_back(macText(id));
        }
        return texts;
    }

    int queriesSent() const {
        return static_cast<int>(requests.sent.size()) - sentCount(kDiscovery);
    }

private slots:
    void init() {
        start();
        listCameras();
    }
    void cleanup() { stop(); }

    void clicksWithCtrlAndShiftChooseCardsWithoutQueryingThem() {
        click(2);
        QCOMPARE(selectedMacs(), macs({2}));
        QCOMPARE(form->configuration().camera.macText, macText(2));
        const int queries = queriesSent();
        QCOMPARE(queries, 3); // the selection's three queries

        click(3, Qt::ControlModifier);
        QCOMPARE(selectedMacs(), macs({2, 3}));
        click(4, Qt::ShiftModifier); // from the card clicked plainly
        QCOMPARE(selectedMacs(), macs({2, 3, 4}));
        click(1, Qt::ShiftModifier);
        QCOMPARE(selectedMacs(), macs({1, 2}));
        click(2, Qt::ControlModifier);
        QCOMPARE(selectedMacs(), macs({1}));
        QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selectedMacs(), macs({1, 2})); // the current card, toggled back
        QCOMPARE(queriesSent(), queries);
        QCOMPARE(form->configuration().camera.macText, macText(2));
        QCOMPARE(form->ListBox_IPCAM().currentIndex(), indexOf(2));

        click(4);
        QCOMPARE(selectedMacs(), macs({4}));
        QCOMPARE(queriesSent(), 2 * queries);
        QCOMPARE(form->configuration().camera.macText, macText(4));
    }

    // The same from the keyboard: Ctrl+arrows move the focus alone, Ctrl+Space toggles the
    // focused card, Shift+arrows select from the card chosen plainly to the focused one, Ctrl+A
    // selects every card; none of them queries a camera. A plain arrow selects one card again.
    void theKeyboardChoosesSeveralCardsWithoutQueryingThem() {
        CameraCardList& list = form->ListBox_IPCAM();
        const auto press = [&list](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(&list, key, modifiers);
        };
        click(1);
        const int queries = queriesSent();
        press(Qt::Key_Down, Qt::ControlModifier);
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(list.currentIndex(), indexOf(3));
        QCOMPARE(selectedMacs(), macs({1}));
        press(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(selectedMacs(), macs({1, 3}));
        press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedMacs(), macs({1, 2, 3, 4}));
        press(Qt::Key_Up, Qt::ShiftModifier);
        press(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(selectedMacs(), macs({1, 2}));
        QCOMPARE(list.currentIndex(), indexOf(2));
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(list.currentIndex(), indexOf(1));
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedMacs(), macs({1, 2, 3, 4}));
        QCOMPARE(queriesSent(), queries);
        QCOMPARE(form->configuration().camera.macText, macText(1));
        form->fillCardMenu(form->cardMenu());
        QCOMPARE(form->cardMenu().actions().size(), 1); // the set-up of the selected cameras

        press(Qt::Key_Down, Qt::NoModifier);
        QCOMPARE(selectedMacs(), macs({2}));
        QCOMPARE(form->configuration().camera.macText, macText(2));
        QCOMPARE(queriesSent(), 2 * queries);
        press(Qt::Key_Down, Qt::ShiftModifier); // from the card chosen plainly
        QCOMPARE(selectedMacs(), macs({2, 3}));
    }

    void assistiveToolsSeeEverySelectedCard() {
        click(1);
        click(3, Qt::ControlModifier);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&form->ListBox_IPCAM());
        QVERIFY(list && list->state().multiSelectable);
        for (const std::uint8_t id : {1, 2, 3, 4}) {
            QCOMPARE(list->child(indexOf(id))->state().selected, id == 1 || id == 3);
        }
    }

    // A search empties the list and the cameras come back in another order: several selected
    // cards stay selected by MAC; one selected card is gone as before.
    void aSelectionOfSeveralCardsOutlivesASearch() {
        click(1);
        click(3, Qt::ControlModifier);
        click(4, Qt::ControlModifier);
        form->Image_Search_CameraClick();
        QCOMPARE(form->ListBox_IPCAM().count(), 0);
        listCameras({4, 2, 3, 1});
        QCOMPARE(selectedMacs(), macs({4, 3, 1}));

        click(2);
        form->Image_Search_CameraClick();
        listCameras({2, 1});
        QVERIFY(selectedMacs().empty());
        QCOMPARE(form->ListBox_IPCAM().currentIndex(), -1);
    }

    void theCardsMenuOffersTheSetUpOfSeveralSelectedCameras() {
        click(2);
        rightClick(2);
        QVERIFY(form->cardMenu().actions().isEmpty()); // nothing for one camera yet
        rightClick(1); // a card outside the selection is selected alone, as by a click
        QCOMPARE(selectedMacs(), macs({1}));
        QCOMPARE(form->configuration().camera.macText, macText(1));

        click(3, Qt::ShiftModifier);
        rightClick(2);
        QCOMPARE(selectedMacs(), macs({1, 2, 3}));
        QCOMPARE(form->cardMenu().actions().size(), 1);
        QVERIFY(form->cardMenu().isVisible());
        form->cardMenu().close();
        QTest::keyClick(&form->ListBox_IPCAM(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(form->cardMenu().isVisible());
        QAction* setUp = form->cardMenu().actions().front();
        QCOMPARE(setUp->text(), text("Batch_Setup_Menu"));
        form->cardMenu().close();

        setUp->trigger();
        BatchSetupWindow& window = form->batchSetupWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), text("Batch_Setup_Title"));
        QCOMPARE(window.rowsView().topLevelItemCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const QTreeWidgetItem* item = window.rowsView().topLevelItem(row);
            QCOMPARE(item->text(BatchSetupWindow::kMacColumn).toStdString(),
                     macText(static_cast<std::uint8_t>(row + 1)));
            QCOMPARE(item->text(BatchSetupWindow::kNameColumn),
                     QStringLiteral("Camera %1").arg(row + 1));
            QCOMPARE(item->text(BatchSetupWindow::kAddressColumn),
                     QStringLiteral("192.168.2.%1").arg(11 + row));
            QCOMPARE(item->text(BatchSetupWindow::kResultColumn), text("Batch_Result_Waiting"));
        }
    }

    // Counted addresses starting outside the network a selected camera answered on would leave
    // that camera unreachable: Start refuses them and runs nothing.
    void aFirstAddressOutsideACamerasNetworkStartsNothing() {
        BatchSetupWindow& window = form->batchSetupWindow();
        const MacAddress garden{0x02, 0x56, 0x49, 0x00, 0x00, 0x02};
        const BatchSetupWindow::CameraNetworks lanA{net::InterfaceAddress{{192, 168, 50, 10}, 24}};
        const BatchSetupWindow::CameraNetworks lanB{net::InterfaceAddress{{10, 77, 0, 10}, 24}};
        window.showCameras({{{0x02, 0x56, 0x49, 0x00, 0x00, 0x01}, "Front door", {}, {}},
                            {garden, "Garden", {}, {}}},
                           {lanA, lanB});
        auto* fixed = window.findChild<QRadioButton*>(QStringLiteral("Batch_Setup_Fixed"));
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2)); // its circle
        QVERIFY(fixed->isChecked());
        window.findChild<QLineEdit*>(QStringLiteral("Edit_Batch_First_Address"))
            ->setText(QStringLiteral("192.168.50.29"));
        window.findChild<QLineEdit*>(QStringLiteral("Edit_Batch_Password"))
            ->setText(QStringLiteral("2580"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Batch_Setup_Start")),
                          Qt::LeftButton);
        QVERIFY(!window.running());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label_Batch_Status"))->text(),
                 QStringLiteral("The first address 192.168.50.29 is outside the network "
                                "10.77.0.0/24, on which Garden (02:56:49:00:00:02) answered. "
                                "Nothing was sent."));
        QCOMPARE(window.rows().at(1).result, BatchResult::Waiting);
    }

    // Every address the count gives must stay a host address of the typed subnet and of the
    // network the cameras answered on (LAN A, 192.168.50.0/24), also past the first one.
    void aCountThatStrandsACameraStartsNothing_data() {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("netmask");
        QTest::addColumn<QString>("status");
        QTest::newRow("the sixth on LAN A's broadcast address under a wider netmask")
            << 6 << QStringLiteral("192.168.50.250") << QStringLiteral("255.255.0.0")
            << QStringLiteral("Counting up from 192.168.50.250, a camera would get "
                              "192.168.50.255. The IP address is the broadcast address of its "
                              "network, which no camera can use. Nothing was sent.");
        QTest::newRow("the first on the network's own address")
            << 2 << QStringLiteral("192.168.50.0") << QStringLiteral("255.255.255.0")
            << QStringLiteral("Counting up from 192.168.50.0, a camera would get 192.168.50.0. "
                              "The IP address is the network's own address, which no camera can "
                              "use. Nothing was sent.");
        QTest::newRow("the third past a /31")
            << 3 << QStringLiteral("192.168.50.20") << QStringLiteral("255.255.255.254")
            << QStringLiteral("Counting up from 192.168.50.20, a camera would get "
                              "192.168.50.22, outside the network 192.168.50.20/31. Nothing was "
                              "sent.");
    }

    void aCountThatStrandsACameraStartsNothing() {
        QFETCH(int, cameras);
        QFETCH(QString, first);
        QFETCH(QString, netmask);
        QFETCH(QString, status);
        BatchSetupWindow& window = form->batchSetupWindow();
        const BatchSetupWindow::CameraNetworks lanA{net::InterfaceAddress{{192, 168, 50, 10}, 24}};
        std::vector<BatchCamera> selected;
        for (int i = 1; i <= cameras; ++i) {
            selected.push_back({macOf(static_cast<std::uint8_t>(i)), "", {}, {}});
        }
        window.showCameras(selected, std::vector<BatchSetupWindow::CameraNetworks>(
                                         static_cast<std::size_t>(cameras), lanA));
        auto* fixed = window.findChild<QRadioButton*>(QStringLiteral("Batch_Setup_Fixed"));
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(6, fixed->height() / 2));
        window.findChild<QLineEdit*>(QStringLiteral("Edit_Batch_First_Address"))->setText(first);
        window.findChild<QLineEdit*>(QStringLiteral("Edit_Batch_Netmask"))->setText(netmask);
        window.findChild<QLineEdit*>(QStringLiteral("Edit_Batch_Password"))
            ->setText(QStringLiteral("2580"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Batch_Setup_Start")),
                          Qt::LeftButton);
        QVERIFY(!window.running());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label_Batch_Status"))->text(), status);
        QCOMPARE(window.rows().front().result, BatchResult::Waiting);
    }
};

} // namespace vistrel

QTEST_MAIN(vistrel::CardSelectionTest)
#include "card_selection_test.moc"
