#include "shell/main_window.h"

#include "camhttp/windows/form_login.h"
#include "camhttp/windows/form_preview.h"
#include "config/key_filters.h"
#include "discovery/card_highlight.h"
#include "discovery/views/diagnosis_window.h"
#include "localization/language_keys.h"
#include "localization/windows/localization.h"
#include "net/reply_delivery.h"
#include "platform/camera_text.h"
#include "platform/data_paths.h"
#include "platform/freed_memory.h"
#include "probe/system_check.h"
#include "shell/batch_setup_window.h"
#include "shell/message_windows/form_finish.h"
#include "shell/message_windows/form_waiting.h"
#include "shell/message_windows/message_box_wchar.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "shell/message_windows/message_windows.h"
#include "ui/key_character.h"
#include "ui/picture_file.h"
#include "ui/skin_pictures.h"
#include "ui/window_shape.h"
#include "ui/window_style.h"
#include "wizard/form_wizard.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace vistrel {

const QString TMainForm::kCaption = QStringLiteral("Vistrel Finder v1.0.28");

namespace {

constexpr QSize kClientSize{524, 495};
constexpr qreal kWindowAlpha = 240 / 255.0;

} // namespace

TMainForm::TMainForm(DatagramSender* sender)
    : QWidget(nullptr,
              Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      usesEndpoint_(sender == nullptr), sender_(sender ? *sender : IdUDPServer_),
      search_(cameraList_, discovery_, sender_, config_.templates,
              {[this] {
                   ListBox_IPCAM_->setCount(0);
                   MoveListItem();
                   showListFullLine();
               },
               [this] { ListBox_IPCAM_->setFocus(); }, [this] { onDiscoverySent(); }}),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFixedSize(kClientSize);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    buildControls();
    language_.setWindows({.searchImage = TntImage_Search_, .setImage = TntImage_Set_});
    language_.setCameraListRepaint([this] {
        ListBox_IPCAM_->redraw();
        if (batchSetupWindow_) {
            batchSetupWindow_->showResults(); // its table's texts, in the new language
        }
        if (noAnswerShown_) {
            showNoCameraAnswered(); // again, in the new language
        }
        showListFullLine();
    });
    startDrag_ = [this] { return windowHandle() && windowHandle()->startSystemMove(); };
    discovery_.setListChanged([this] { afterListChanged(); });
    IdUDPServer_.setBatchHandler([this](net::ReplyBatch batch) { takeReplies(std::move(batch)); });
    GetDhcp_Timer_.setInterval(1000);
    connect(&GetDhcp_Timer_, &QTimer::timeout, this, &TMainForm::GetDhcp_TimerTimer);
    connectDiagnosis();
}

void TMainForm::buildControls() {
    Image_Bg_ = new BackgroundPicture(this);
    Image_Bg_->setObjectName(QStringLiteral("Image_Bg"));
    Image_Bg_->setGeometry(0, -4, 537, 508);
    Image_Bg_->installEventFilter(this);

    const auto pictureButton = [this](const char* name, const QString& stem, QRect place) {
        auto* button = new PictureButton(stem, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(place);
        return button;
    };
    Image_Min_ = pictureButton("Image_Min", QStringLiteral("min"), {448, 13, 25, 21});
    Image_Min_->setToolTip(QStringLiteral("Minimum"));
    Image_Close_ = pictureButton("Image_Close", QStringLiteral("close"), {475, 13, 25, 21});
    Image_Close_->setToolTip(QStringLiteral("Close"));
    TntImage_Search_ =
        pictureButton("TntImage_Search", QStringLiteral("search"), {224, 460, 24, 24});
    TntImage_Set_ = pictureButton("TntImage_Set", QStringLiteral("setting"), {280, 460, 24, 24});

    // A click on the search picture runs the search from the button hook and again from the
    // control's click handler: two discovery requests, one row per camera all the same.
    connect(TntImage_Search_, &PictureButton::hookReleased, this,
            &TMainForm::Image_Search_CameraClick);
    connect(TntImage_Search_, &PictureButton::clicked, this, &TMainForm::Image_Search_CameraClick);
    connect(TntImage_Set_, &PictureButton::hookReleased, this, [this] {
        const int selected = ListBox_IPCAM_->currentIndex();
        if (selected >= 0 && selected < cameraList_.rowCount()) {
            ListBox_IPCAM_->redraw();
        }
    });
    connect(TntImage_Set_, &PictureButton::clicked, this, &TMainForm::Image_SetClick);
    connect(Image_Min_, &PictureButton::hookReleased, this, &TMainForm::minimizeToTray);
    connect(Image_Close_, &PictureButton::hookReleased, this, &QWidget::close);

    ListBox_IPCAM_ = new CameraCardList(cameraList_, this);
    ListBox_IPCAM_->setGeometry(12, 42, 500, 400);
    ListBox_IPCAM_->installEventFilter(this);
    connect(ListBox_IPCAM_, &CameraCardList::clicked, this, &TMainForm::ListBox_IPCAMClick);
    connect(ListBox_IPCAM_, &CameraCardList::doubleClicked, this,
            &TMainForm::IPCAM_TntListViewDblClick);
    connect(ListBox_IPCAM_, &CameraCardList::cardBodyPressed, this, &TMainForm::onCardBodyPressed);
    connect(ListBox_IPCAM_, &CameraCardList::previewSquareReleased, this,
            &TMainForm::onPreviewSquareReleased);
    connect(ListBox_IPCAM_, &CameraCardList::contextMenuRequested, this, &TMainForm::openCardMenu);
    ListBox_IPCAM_->setLabelProvider([this] { return cardLabels(); });

    // Below the list, left of the search button: how many replies a full list left out.
    Label_List_Full_ = new QLabel(this);
    Label_List_Full_->setObjectName(QStringLiteral("Label_List_Full"));
    Label_List_Full_->setGeometry(12, 444, 206, 50);
    Label_List_Full_->setFont(designFont());
    styleTransparentLabel(Label_List_Full_, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    Label_List_Full_->hide();

    TntComboBox_Lang_ = new QComboBox(this);
    TntComboBox_Lang_->setObjectName(QStringLiteral("TntComboBox_Lang"));
    TntComboBox_Lang_->setGeometry(381, 461, 130, 21);
    TntComboBox_Lang_->addItems(languageSelectorEntries());
    TntComboBox_Lang_->installEventFilter(this);
    // Only a pick by the user counts as a change; the preselection at start-up does not.
    connect(TntComboBox_Lang_, &QComboBox::activated, this, &TMainForm::TntComboBox_LangChange);

    // Tab goes from the cameras to the controls below them, then to those of the title bar.
    setTabOrder(ListBox_IPCAM_, TntImage_Search_);
    setTabOrder(TntImage_Search_, TntImage_Set_);
    setTabOrder(TntImage_Set_, TntComboBox_Lang_);
    setTabOrder(TntComboBox_Lang_, Image_Min_);
    setTabOrder(Image_Min_, Image_Close_);
}

// The picture buttons show no text, so screen readers name them by these English texts: those
// of the language file where it has one for the button's action. The camera list has no
// caption either.
void TMainForm::nameButtonsForAssistiveTools() {
    const auto english = [](const char* key, const char* withoutFile) {
        const QString text = LookupText(QStringLiteral("English"), QLatin1String(key));
        return text.isEmpty() ? QString::fromLatin1(withoutFile) : text;
    };
    TntImage_Search_->setAccessibleName(english("Image_Search_Camera_Hint", "Search for cameras"));
    TntImage_Set_->setAccessibleName(english("Image_Config_Hint", "Set up the selected camera"));
    Image_Close_->setAccessibleName(english("Main_TntPopupMenu_MenuItem0", "Close"));
    Image_Min_->setAccessibleName(QStringLiteral("Minimize"));
    ListBox_IPCAM_->setAccessibleName(QStringLiteral("Cameras found"));
}

// The preview's stop serves events while its worker ends: the timers and the endpoint's
// deliveries stop first, while every window and object they touch still exists.
TMainForm::~TMainForm() {
    GetDhcp_Timer_.stop();
    noAnswerTimer_.stop();
    if (TForm_Wizard_) {
        TForm_Wizard_->Timer_Wizard().stop();
    }
    IdUDPServer_.setBatchHandler({});
    if (TForm_Preview_) {
        TForm_Preview_->Stop_View();
    }
}

void TMainForm::TntComboBox_LangChange() {
    language_.TntComboBox_LangChange(TntComboBox_Lang_->currentIndex());
}

CardLabels TMainForm::cardLabels() const {
    CardLabels labels;
    for (int line = 0; line < 4; ++line) {
        labels[line] = LookupText(language_.languageSection(),
                                  language_keys::kCardLabels[static_cast<std::size_t>(line)]);
    }
    return labels;
}

// After the first frame: on some desktops the tray waits for the session bus.
void TMainForm::buildTray() {
    Main_TntPopupMenu_ = new QMenu(this);
    Main_TntPopupMenu_->setObjectName(QStringLiteral("Main_TntPopupMenu"));
    QAction* closeItem = Main_TntPopupMenu_->addAction(QStringLiteral("Closed"));
    closeItem->setObjectName(QStringLiteral("MenuItem0"));
    connect(closeItem, &QAction::triggered, this, &QWidget::close);

    TrayIcon_ = new QSystemTrayIcon(this);
    TrayIcon_->setObjectName(QStringLiteral("TrayIcon"));
    TrayIcon_->setToolTip(kCaption);
    TrayIcon_->setContextMenu(Main_TntPopupMenu_);
    connect(TrayIcon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    restoreFromTray();
                }
            });
    TrayIcon_->setIcon(
        QIcon(readPictureFile(dataFilePath(QStringLiteral("icons/vistrel-finder-64.png")))));
    TrayIcon_->show();
    language_.addWindows({.trayCloseItem = closeItem});
}

void TMainForm::Form_OnCreate() {
    // The first search goes out before anything that only the window needs.
    // Sends are silent about failures, so a port that cannot be had is said once, here.
    if (usesEndpoint_ && !IdUDPServer_.bind()) {
        const QString problem = QStringLiteral("Vistrel Finder cannot use UDP port 13364, so it "
                                               "finds no cameras: %1")
                                    .arg(IdUDPServer_.errorString());
        qWarning("vistrel-finder: %s", qUtf8Printable(problem));
        messages().ShowMessageBoxModeless(problem, QStringLiteral("Warning"));
    }
    config_.panel.returnToListMode(false);
    // The first discovery; nothing is listed yet, so nothing is emptied.
    search_.sendDiscovery();
    GetDhcp_Timer_.start();

    // The camera list paints every pixel of its own but where its scroll bar may show, so the
    // background under the rest of it is never seen.
    QRect underTheList = ListBox_IPCAM_->geometry().translated(-Image_Bg_->pos());
    underTheList.setRight(underTheList.right() -
                          ListBox_IPCAM_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    Image_Bg_->setPicture(loadSkinImage(QStringLiteral("bg.bmp")), underTheList);
    if (!Image_Bg_->hasPicture()) {
        qWarning("vistrel-finder: the background picture %s is missing or unreadable",
                 qUtf8Printable(skinDirectory() + QStringLiteral("/bg.bmp")));
    }
    applyShapeAndTransparency();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // The system's own message box, not the finder's: the warning comes before any language.
    Check_Windows_Version(queryOsVersion(),
                          [](const std::string& text, const std::string& caption) {
                              QMessageBox::warning(nullptr, QString::fromStdString(caption),
                                                   QString::fromStdString(text));
                          });
    ListBox_IPCAM_->setPictures(&CardPictures::fromSkin);
    // Selecting the system's language here does not apply it: the first timer tick does.
    TntComboBox_Lang_->setCurrentIndex(systemLanguagePosition());
    // No language section exists yet, so these hints start empty until the first tick.
    TntImage_Search_->setToolTip(LookupText({}, language_keys::kSearchHint));
    TntImage_Set_->setToolTip(LookupText({}, language_keys::kConfigHint));
    Image_Browser_Hint_ = LookupText({}, language_keys::kBrowserHint);
    nameButtonsForAssistiveTools();
    QTimer::singleShot(0, this, &TMainForm::buildTray);
}

void TMainForm::applyShapeAndTransparency() {
    setMask(roundedWindowRegion(size()));
    setWindowOpacity(kWindowAlpha);
}

void TMainForm::takeReplies(net::ReplyBatch batch) {
    net::deliverReplies(std::move(batch), discovery_, config_.camera.macText, *this);
}

void TMainForm::decodeDatagram(Bytes datagram) {
    decodeReply(datagram, config_.camera.macText, *this);
}

void TMainForm::onDiscoveryReply(const DiscoveryReply& reply) {
    ++searchTraffic_.repliesReceived;
    discovery_.addDiscoveredCamera(reply);
}

void TMainForm::afterListChanged() {
    ListBox_IPCAM_->setCount(cameraList_.rowCount());
    // The selected camera keeps its card selected while others are sorted in around it.
    ListBox_IPCAM_->setCurrentIndex(cameraList_.selectedIndex(), false);
    showListFullLine();
}

void TMainForm::showListFullLine() {
    const long long notListed = cameraList_.notListed();
    Label_List_Full_->setVisible(notListed > 0);
    if (notListed > 0) {
        Label_List_Full_->setText(
            LookupText(language_.languageSection(), language_keys::kListFull)
                .arg(QString::number(cameraList_.capacity()), QString::number(notListed)));
    }
}

void TMainForm::Image_Search_CameraClick() {
    search_.Image_Search_CameraClick();
}

bool TMainForm::Quick_press(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::AltModifier)) {
        return false;
    }
    if (key == Qt::Key_C) {
        Image_Search_CameraClick();
        return true;
    }
    if (key == Qt::Key_S) {
        Image_ConfigClick();
        return true;
    }
    return false;
}

void TMainForm::ListBox_IPCAMClick() {
    const int index = ListBox_IPCAM_->currentIndex();
    if (search_.busy() || index < 0) {
        return;
    }
    cameraList_.select(index);
    IPCAM_ListViewClick();
}

void TMainForm::onCardBodyPressed(int index) {
    TntComboBox_LangChange();
    int highlighted = search_.highlightedRow();
    if (pressOnCardBody(cameraList_, highlighted, index)) {
        ListBox_IPCAM_->redraw();
    }
    search_.setHighlightedRow(highlighted);
}

void TMainForm::onPreviewSquareReleased(int index) {
    ListBox_IPCAMClick();
    const int row = cameraList_.selectedIndex();
    if (row < 0 || row != index || cameraList_.entry(row).view != 2) {
        return;
    }
    TntComboBox_LangChange();
    const std::string& name = cameraList_.row(row).columns[kColumnName];
    loginDialog().PrepareOpening(fromCameraText(name),
                                 /*previewMode=*/true);
    loginDialog().exec();
}

void TMainForm::Image_SetClick() {
    ListBox_IPCAMClick();
    IPCAM_TntListViewDblClick();
}

void TMainForm::GetDhcp_TimerTimer() {
    runDhcpWait();
    // The search after a hand-over to the preview may come while a new camera's DHCP wait
    // runs, which needs the timer until it ends.
    if (search_.runPendingSearch() && !dhcpWait_.active()) {
        GetDhcp_Timer_.stop();
    }
    if (search_.TimerTicks == 0) {
        TntComboBox_LangChange();
        returnFreedMemory(); // what start-up used and freed
    }
    ++search_.TimerTicks;
}

void TMainForm::Image_BgMouseDown(Qt::MouseButton button, int y) {
    if (button != Qt::LeftButton || !Image_BgDragBand(y)) {
        return;
    }
    startDrag_();
    // Repaint the list after the move.
    ListBox_IPCAM_->hide();
    ListBox_IPCAM_->show();
}

void TMainForm::minimizeToTray() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
    } else {
        showMinimized(); // without a tray the window must stay reachable from the task bar
    }
}

void TMainForm::restoreFromTray() {
    showNormal();
    raise();
    activateWindow();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image_Bg_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        Image_BgMouseDown(press->button(), press->position().toPoint().y());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == ListBox_IPCAM_) {
            return handleCameraListKey(key);
        }
        // Check_Exit: Escape in the language selector closes the main window.
        if (watched == TntComboBox_Lang_ && Check_Exit(typedCharacter(key)).closeWindow) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::handleCameraListKey(const QKeyEvent& key) {
    if (Quick_press(key.key(), key.modifiers())) {
        return true;
    }
    // Judge_Enter: Enter opens the selected camera's web page, Escape closes the main window.
    const KeyPressDecision decision = Judge_Enter(typedCharacter(key));
    if (decision.openWebPage) {
        Image_BrowserClick();
    } else if (decision.closeWindow) {
        close();
    }
    return decision.openWebPage || decision.closeWindow;
}

void TMainForm::changeEvent(QEvent* event) {
    // The system's minimise command also goes to the tray.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        QTimer::singleShot(0, this, &QWidget::hide);
    }
    QWidget::changeEvent(event);
}

void TMainForm::giveWizardStayOnTop() {
    wizard().setStayOnTop();
}

void TMainForm::showWizard() {
    wizard().show();
}

bool& TMainForm::SetupCompleted() {
    return wizard().state().SetupCompleted;
}

void TMainForm::StartPreviewAfterSetup(bool withReachabilityCheck,
                                       const std::function<void()>& closeWindow) {
    // The timer's next tick applies the language again and its sixth searches, so the list
    // shows the camera at the address it now has.
    search_.requestDelayedSearch();
    GetDhcp_Timer_.start();
    handOverToPreview(withReachabilityCheck, closeWindow);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (TrayIcon_) {
        TrayIcon_->hide();
    }
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

} // namespace vistrel
