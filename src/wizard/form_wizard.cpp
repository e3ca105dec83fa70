/*
 * Builds the wizard window as a stacked widget of page sheets, each with a background label, and
 * keeps the page builders' results in pages_. ShowPage hides every sheet, refreshes the texts of
 * some pages and makes one sheet current and visible. shownPage finds the page again by which
 * sheet is not hidden, so it relies on ShowPage hiding the rest. setHost links the host's address
 * choice to addressPages_ and unlinks the previous host, also on destruction.
 */
#include "wizard/form_wizard.h"

#include "platform/camera_text.h"
#include "ui/shown_pictures.h"
#include "wizard/wizard_host.h"
#include "wizard/wizard_page_kit.h"
#include "wizard/wizard_pages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace vistrel {
namespace {

// Top-left corner of the window on the screen at creation.
constexpr QPoint kDesignPosition(390, 329);

// The pages are as wide as the window and a few pixels taller; the window cuts them off.
constexpr QRect kPageArea(0, 0, wizard_kit::kPageWidth, wizard_kit::kBackgroundHeight);

// A fixed-size window with title, system menu, minimise and close buttons but no maximise button;
// CustomizeWindowHint makes only the listed hints apply.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QString pageName(const char* prefix, int n) {
    return QString::fromLatin1(prefix) + QString::number(n);
}

} // namespace

TForm_Wizard::TForm_Wizard(QWidget* parent) : QWidget(parent, kFrame) {
    setObjectName(QStringLiteral("Form_Wizard"));
    setWindowTitle(QStringLiteral("Admin"));
    setFixedSize(wizard_kit::kPageWidth, wizard_kit::kPageHeight);
    move(kDesignPosition);
    // A hidden secondary window: closing it must neither destroy it nor end the program.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    wizard_kit::fillWithWindowGrey(this);
    // loadBackgrounds needs the labels that buildPages creates, and the later steps need the built
    // pages, so this order must hold.
    buildPages();
    loadBackgrounds();
    connectSettingsPages();
    connectProgressPages();
    connectWirelessPages();
    nameSurveyList();
    // Only the interval is set here; nothing starts the timer.
    Timer_Wizard_.setInterval(1000);
}

TForm_Wizard::~TForm_Wizard() {
    // Clearing the host detaches addressPages_ from the host's address choice, which would
    // otherwise keep a pointer into this destroyed window.
    setHost(nullptr);
}

void TForm_Wizard::setHost(WizardHost* host) {
    if (host_) {
        host_->configuration().addressChoice.setWizardView(nullptr);
    }
    host_ = host;
    if (host_) {
        host_->configuration().addressChoice.setWizardView(&addressPages_);
    }
}

void TForm_Wizard::buildPages() {
    pageControl_ = new QStackedWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl_Wizard"));
    pageControl_->setGeometry(kPageArea);
    // Sheet n sits at stack index n - 1 and in tabSheets_[n - 1]; page() and shownPage rely on
    // this numbering.
    for (int n = 1; n <= kWizardPageCount; ++n) {
        auto* sheet = new QWidget;
        sheet->setObjectName(pageName("TabSheet", n));
        backgrounds_[static_cast<std::size_t>(n - 1)] =
            wizard_kit::addBackground(sheet, pageName("Image_T", n), kPageArea);
        pageControl_->addWidget(sheet);
        tabSheets_[static_cast<std::size_t>(n - 1)] = sheet;
    }
    pages_.dhcp = buildDhcpPage(page(WizardPage::Dhcp));
    pages_.network = buildNetworkPage(page(WizardPage::Network));
    pages_.wire = buildWirePage(page(WizardPage::Wire));
    pages_.wireless = buildWirelessPage(page(WizardPage::Wireless));
    pages_.name = buildNamePage(page(WizardPage::Name));
    pages_.wconfig = buildWConfigPage(page(WizardPage::WConfig));
    pages_.test = buildTestPage(page(WizardPage::Test));
    pages_.rePlugIn = buildRePlugInPage(page(WizardPage::RePlugIn));
    pages_.manualConfig = buildManualConfigPage(page(WizardPage::ManualConfig));
    pages_.cloudFailed = buildCloudFailedPage(page(WizardPage::CloudFailed));
    pages_.wpsSetup = buildWpsSetupPage(page(WizardPage::WpsSetup));
    pages_.oldNetwork = buildOldNetworkPage(page(WizardPage::OldNetwork));
}

// Every page and both tabs of page 12 share one background, there while the window shows;
// without the file they stay empty.
void TForm_Wizard::loadBackgrounds() {
    // All the labels use one file name, so load() reads it once and every later label shares the
    // pixmap listed by the first.
    const QString background = QStringLiteral("729-x-429.bmp");
    ShownPictures& pictures = ShownPictures::of(this);
    for (QLabel* label : backgrounds_) {
        pictures.add(label, background);
    }
    pictures.add(pages_.oldNetwork.lanBackground, background);
    pictures.add(pages_.oldNetwork.nameBackground, background);
}

// A list reads no label, so screen readers get the page's hidden title as its name.
void TForm_Wizard::nameSurveyList() {
    pages_.wconfig.survey->setAccessibleName(pages_.wconfig.title->text());
}

QWidget* TForm_Wizard::page(WizardPage page) const {
    const int n = pageNumber(page);
    if (n < 1 || n > kWizardPageCount) {
        return nullptr;
    }
    return tabSheets_[static_cast<std::size_t>(n - 1)];
}

void TForm_Wizard::ShowPage(WizardPage page) {
    cancelAddressCheck(); // what the page asked for is no longer on the screen
    for (QWidget* sheet : tabSheets_) {
        sheet->hide();
    }
    // The name is read once, even for pages that do not use it; an unset source gives an empty
    // name.
    const std::string cameraName = cameraName_ ? cameraName_() : std::string();
    if (page == WizardPage::Name) {
        showCameraText(*pages_.name.account.name, cameraName);
        pages_.name.account.password->clear();
        pages_.name.account.confirm->clear();
    } else if (page == WizardPage::OldNetwork) {
        showCameraText(*pages_.oldNetwork.account.name, cameraName);
    } else if (page == WizardPage::WConfig) {
        nameSurveyList(); // in the language of now
    }
    QWidget* sheet = this->page(page);
    if (sheet == nullptr) {
        return;
    }
    pageControl_->setCurrentWidget(sheet);
    sheet->show();
    setWindowTitle(QStringLiteral("Admin"));
}

WizardPage TForm_Wizard::shownPage() const {
    for (int n = 1; n <= kWizardPageCount; ++n) {
        // isHidden reads the sheet's own flag, so the answer holds while the window is hidden. The
        // first sheet not hidden names the page: sheet 4 gives WizardPage value 4.
        if (!tabSheets_[static_cast<std::size_t>(n - 1)]->isHidden()) {
            return static_cast<WizardPage>(n);
        }
    }
    return WizardPage::None;
}

QPushButton* TForm_Wizard::shownDefaultButton() const {
    const QWidget* sheet = page(shownPage());
    if (sheet == nullptr) {
        return nullptr;
    }
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        // isVisible leaves out a default button that is hidden, so only one on the screen is
        // pressed.
        if (button->isDefault() && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

void TForm_Wizard::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier; masking it out lets it count as plain Enter, while
    // Shift or Ctrl with Enter go to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        if (QPushButton* button = shownDefaultButton(); button && button->isEnabled()) {
            button->click();
        }
        // Enter is consumed even when no enabled default button exists, so it never reaches the
        // base handler.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm_Wizard::setStayOnTop() {
    const bool shown = isVisible();
    // Changing window flags hides a shown window, so it is shown again when it was visible before.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) {
        show();
    }
}

void TForm_Wizard::setCameraNameSource(std::function<std::string()> source) {
    cameraName_ = std::move(source);
}

} // namespace vistrel
