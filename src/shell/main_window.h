#pragma once
// TMainForm: the finder's borderless, skinned main window. It owns the UDP endpoint, the
// configuration of the selected camera, the camera list with its drawn cards, the one-second
// timer, the tray icon and the secondary windows, each built at its first use.

#include "camhttp/windows/login_host.h"
#include "config/camera_configuration.h"
#include "discovery/camera_discovery.h"
#include "discovery/camera_list.h"
#include "discovery/search_cycle.h"
#include "discovery/views/camera_card_list.h"
#include "localization/windows/language_state.h"
#include "net/address_conflict.h"
#include "net/address_suggestion.h"
#include "net/admin_endpoint.h"
#include "net/diagnosis_report.h"
#include "net/diagnosis_text.h"
#include "net/received_reply.h"
#include "protocol/reply_dispatcher.h"
#include "setup/dhcp_wait.h"
#include "shell/message_windows/setup_hand_over.h"
#include "ui/background_picture.h"
#include "ui/picture_button.h"
#include "wizard/wizard_host.h"
#include "wizard/wizard_setup_host.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace vistrel {

class BatchSetupWindow;
class DiagnosisWindow;
class MessageWindows;
class TForm_Finish;
class TForm_Login;
class TForm_Preview;
class TForm_Waiting;
class TForm_Wizard;
class TMessage_Box_Wchar;
class TMessage_Dialog_Wchar;

class TMainForm : public QWidget,
                  private ReplyHandler,
                  public SetupHandOver,
                  private LoginHost,
                  private WizardHost,
                  private WizardSetupHost {
    Q_OBJECT

public:
    static const QString kCaption;

    // Creates the main window; the secondary windows follow at their first use. Requests go
    // out through the UDP endpoint, or through `sender` when one is given (tests).
    explicit TMainForm(DatagramSender* sender = nullptr);
    ~TMainForm() override;

    // Start-up: the first discovery request before anything else, then the timer, skin, window
    // shape and the language preselected from the system (applied by the first timer tick);
    // the tray icon once the event loop runs.
    void Form_OnCreate();

    LanguageState& language() { return language_; }
    void TntComboBox_LangChange();

    // The search cycle.
    void Image_Search_CameraClick();
    // Key-down of the camera list: Alt+C searches, Alt+S opens the selected camera's settings.
    bool Quick_press(int key, Qt::KeyboardModifiers modifiers);

    // The camera list.
    void ListBox_IPCAMClick();
    void IPCAM_TntListViewDblClick();
    void Image_SetClick();

    // Camera selection: the selected row fills the configuration and three queries ask the
    // camera for its settings. A click on a card runs it; MoveListItem runs it when a search
    // takes the selection away.
    void IPCAM_ListViewClick();
    void MoveListItem();
    // Configure (Alt+S): the login for the selected camera's settings.
    void Image_ConfigClick();
    // The selected camera's web page in the desktop's browser.
    void Image_BrowserClick() override;
    // Empties the camera list and searches again.
    void RestartSearch() override;
    // What a passed login opens: the live picture in preview mode, else the set-up wizard on
    // page 2, or page 12 for a camera in list state 5.
    void PreviewMode(bool previewModeFlag) override;

    CameraConfiguration& configuration() override { return config_; }
    // The hint of the web page image, read once at start-up.
    const QString& Image_Browser_Hint() const { return Image_Browser_Hint_; }

    void GetDhcp_TimerTimer();
    void Image_BgMouseDown(Qt::MouseButton button, int y);
    void minimizeToTray();
    void restoreFromTray();

    CameraList& cameraList() { return cameraList_; }
    CameraCardList& ListBox_IPCAM() { return *ListBox_IPCAM_; }
    SearchCycle& searchCycle() { return search_; }
    QTimer& GetDhcp_Timer() { return GetDhcp_Timer_; }
    // The endpoint's batch handler: the cameras join the list at once, the other replies are
    // decoded in arrival order.
    void takeReplies(net::ReplyBatch batch);
    // Decodes one datagram as if it had arrived alone (tests).
    void decodeDatagram(Bytes datagram);

    // The secondary windows, each built hidden at its first use, with its connections and the
    // texts of the language applied so far (main_window_windows.cpp).
    TForm_Login& loginDialog();
    TMessage_Box_Wchar& messageBox();
    TMessage_Dialog_Wchar& messageDialog();
    TForm_Wizard& wizard();
    TForm_Preview& previewWindow();
    TForm_Waiting& waitingWindow();
    TForm_Finish& finishWindow();
    BatchSetupWindow& batchSetupWindow();

    // The line below the list while a search found more cameras than the list holds: how many
    // replies it left out. Hidden otherwise.
    void showListFullLine();

    // Why no camera answered (main_window_diagnosis.cpp): a search that has no camera after
    // kNoAnswerMilliseconds shows a line saying so in the empty list, whose link opens the
    // diagnostics window with the report of the search. The system is read on a thread of its
    // own (the firewall's tools may take seconds); the window says "Wait..." until the report
    // is ready, and a window closed meanwhile stays closed.
    static constexpr int kNoAnswerMilliseconds = 3000;
    QTimer& noAnswerTimer() { return noAnswerTimer_; }
    void showNoCameraAnswered();
    void openDiagnosis();
    bool readingDiagnosis() const { return readingDiagnosis_; }
    // Seam for tests: what reads the system for the report, on the reading thread.
    using DiagnosisReader = std::function<net::DiagnosisInputs()>;
    void setDiagnosisReader(DiagnosisReader reader) { diagnosisReader_ = std::move(reader); }
    // Created when first opened.
    DiagnosisWindow* diagnosisWindow() { return diagnosisWindow_.get(); }

    // Whether the camera at this address answers (its web port is the selected camera's),
    // probed off the GUI thread under a busy cursor while the windows keep painting.
    bool Probe_Camera(const std::string& address);
    // The live picture after the set-up, once the message window's OK has cleared
    // SetupCompleted and restarted the timer: with the reachability check a camera that does
    // not answer gets the connect-failure text into the message box, which stays open;
    // otherwise closeWindow runs and the preview opens beside the main window after the
    // pause, the search starting again meanwhile.
    void handOverToPreview(bool withReachabilityCheck, const std::function<void()>& closeWindow);

    // The cards' menu (main_window_context_menu.cpp): filled afresh for the selected cards each
    // time it opens, and opened where the list asks. The menu is made when first needed.
    void fillCardMenu(QMenu& menu);
    void openCardMenu(QPoint globalPosition);
    QMenu& cardMenu();
    // The set-up of the selected cameras, in its window; the cameras are searched again when it
    // ends, so that their cards show their new addresses.
    void openBatchSetup();

    // The main window and the eight secondary windows, those not built yet built now.
    std::vector<QWidget*> allWindows();

    // SetupHandOver: what the message windows' OK buttons act on.
    void enableMainWindow() override { setEnabled(true); }
    void disableMainWindow() override { setEnabled(false); }
    void giveWizardStayOnTop() override;
    void showWizard() override;
    bool& DhcpFailed() override { return DhcpFailed_; }
    bool& SetupCompleted() override;
    void StartPreviewAfterSetup(bool withReachabilityCheck,
                                const std::function<void()>& closeWindow) override;

    // Seam for tests: the system move of a drag.
    void setStartDrag(std::function<bool()> startDrag) { startDrag_ = std::move(startDrag); }
    // Seam for tests: the check whether a fixed address about to be sent is already used. It
    // runs off the GUI thread.
    using AddressUseCheck =
        std::function<net::AddressConflict(const net::AddressConflictInputs& inputs)>;
    void setAddressUseCheck(AddressUseCheck check);
    // "Move into this network…" of a card whose address lies outside its network: the login,
    // then the wizard's page 2 (page 12 in state 5) with Static IP and a free address of the
    // network the camera was seen on, its netmask, gateway and DNS. Nothing for another card.
    void moveIntoThisNetwork();
    // Seam for tests: where the free address comes from (it runs off the GUI thread).
    struct MoveRequest {
        std::string interfaceName;                // where the camera was seen
        std::vector<Ipv4Address> cameraAddresses; // of every camera listed
    };
    using MoveSuggester = std::function<net::MoveSuggestion(const MoveRequest& request)>;
    void setMoveSuggestion(MoveSuggester suggest);
    // Seam for tests: the start of the browser; false when it failed.
    void setOpenUrl(std::function<bool(const QUrl&)> openUrl) { openUrl_ = std::move(openUrl); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onDiscoveryReply(const DiscoveryReply& reply) override;
    void onSettingsReply(Bytes datagram) override;
    void onStatusReply(ReplyCode code, std::uint8_t status) override;
    // The wireless replies of main_window_setup.cpp.
    void onWirelessRecordReply(const WirelessRecord& record) override;
    void onSiteSurveyReply(const std::vector<SiteSurveyEntry>& entries) override;
    void buildControls();
    void nameButtonsForAssistiveTools();
    void buildTray();
    void applyShapeAndTransparency();
    void afterListChanged();
    MessageWindows& messages();
    void onCardBodyPressed(int index);
    void onPreviewSquareReleased(int index);
    CardLabels cardLabels() const;

    // The diagnosis of main_window_diagnosis.cpp.
    void connectDiagnosis();
    void onDiscoverySent();
    net::TextOfKey languageTexts() const;
    QString cardWarning(int index) const;
    // What the last search recorded, added to inputs read from the system.
    void addSearchRecord(net::DiagnosisInputs& inputs) const;
    void showDiagnosisReport(net::DiagnosisInputs inputs);
    bool handleCameraListKey(const QKeyEvent& key);

    // The camera handling of main_window_cameras.cpp.
    const CameraListRow* selectedRow() const;
    void showWarning(const Warning& warning) override;
    void openLogin(const QString& cameraName, int passwordMaxLength, bool previewMode);
    void startDhcpWait(const std::string& defaultPasswordDigestText);
    // The DHCP wait of a new camera and its three ends (main_window_setup.cpp).
    void runDhcpWait();
    void openDhcpPage();
    void openManualConfigPage();
    void openSetUpLogin();
    // The camera handling of main_window_preview.cpp.
    void connectPreviewWindow();
    void openLivePreview();
    QString connectFailedText();
    // The password that opens the picture stream: the set-up wizard's new one when it holds
    // one, otherwise the one typed into the login.
    std::string streamPassword() const;
    void openSetUpWizard();

    // LoginHost
    void emptyWizardPassword() override;
    void showLoginMessage(const QString& text) override;
    QString textOf(const Warning& warning) override;

    // WizardHost
    std::string loginPassword() const override;
    bool cameraRowSelected() const override;
    void finishConfirm(const ConfirmResult& result) override;
    std::uint8_t AskOkCancel(const QString& text, const QString& title) override;
    QString wizardText(std::string_view key) override;
    // The check of a fixed address and its question (main_window_addresses.cpp).
    std::function<net::AddressConflict()> addressUseCheck(const Ipv4Address& address) override;
    bool askUseAddressAnyway(const QString& statement) override;
    static net::AddressConflict systemAddressUseCheck(const net::AddressConflictInputs& inputs);
    static net::MoveSuggestion systemMoveSuggestion(const MoveRequest& request);
    void showWizardWithFreeAddress();
    void fillFixedAddress(const net::AddressSuggestion& settings);

    // WizardSetupHost
    void SendDatagram(Bytes datagram) override;
    void trackCameraAddress() override;
    std::string cameraAddress() const override;
    void setLoginPassword(const std::string& password) override;
    void ShowMessageBox(const QString& text, const QString& title) override;
    void showWaitingWindow(bool visible) override;
    void ShowFinish(const QString& message, const QString& link) override;

    // The selected camera, its settings and the panel that edits them. Declared before the
    // windows that use it, so that it outlives them.
    CameraConfiguration config_;

    AdminEndpoint IdUDPServer_;
    const bool usesEndpoint_; // false when tests give a sender of their own
    DatagramSender& sender_;
    CameraList cameraList_;
    CameraDiscovery discovery_{cameraList_, config_.camera};
    SearchCycle search_;
    QTimer GetDhcp_Timer_;
    DhcpWait dhcpWait_;
    bool DhcpFailed_ = false;
    QTimer noAnswerTimer_;
    bool noAnswerShown_ = false;
    // What the last search sent and received: all by the default route.
    net::Traffic searchTraffic_;

    BackgroundPicture* Image_Bg_ = nullptr;
    PictureButton* Image_Min_ = nullptr;
    PictureButton* Image_Close_ = nullptr;
    PictureButton* TntImage_Search_ = nullptr;
    PictureButton* TntImage_Set_ = nullptr;
    CameraCardList* ListBox_IPCAM_ = nullptr;
    QLabel* Label_List_Full_ = nullptr;
    QComboBox* TntComboBox_Lang_ = nullptr;
    QSystemTrayIcon* TrayIcon_ = nullptr;
    QMenu* Main_TntPopupMenu_ = nullptr;
    QMenu* CardPopupMenu_ = nullptr;
    std::function<bool()> startDrag_;
    std::function<bool(const QUrl&)> openUrl_;
    AddressUseCheck addressUseCheck_ = systemAddressUseCheck;
    MoveSuggester moveSuggestion_ = systemMoveSuggestion;
    bool movingIntoNetwork_ = false; // the login was asked by moveIntoThisNetwork
    QString Image_Browser_Hint_;

    // The secondary windows are top-level windows: disabling the main window must not
    // disable them.
    std::unique_ptr<TForm_Login> TForm_Login_;
    std::unique_ptr<TMessage_Box_Wchar> TMessage_Box_Wchar_;
    std::unique_ptr<TMessage_Dialog_Wchar> TMessage_Dialog_Wchar_;
    std::unique_ptr<TForm_Wizard> TForm_Wizard_;
    std::unique_ptr<TForm_Preview> TForm_Preview_;
    std::unique_ptr<TForm_Waiting> TForm_Waiting_;
    std::unique_ptr<TForm_Finish> TForm_Finish_;
    std::unique_ptr<MessageWindows> messages_;
    std::unique_ptr<DiagnosisWindow> diagnosisWindow_;
    DiagnosisReader diagnosisReader_;
    bool readingDiagnosis_ = false;
    std::unique_ptr<BatchSetupWindow> batchSetupWindow_;
    LanguageState language_;
};

} // namespace vistrel
