// The shipped Language.ini in the real windows: every caption the windows read has a text in
// every language, and every caption, column, tab, card label, wizard state text and message of
// every window, rendered in each of the 23 languages, fits the control that shows it.

#include "config/warning_keys.h"
#include "discovery/card_geometry.h"
#include "discovery/model_names.h"
#include "discovery/views/camera_card_list.h"
#include "localization/language_keys.h"
#include "localization/language_position.h"
#include "localization/windows/localization.h"
#include "protocol/factory_defaults.h"
#include "shell/message_windows/form_finish.h"
#include "shell/message_windows/message_box_wchar.h"
#include "shell/message_windows/message_dialog_wchar.h"
#include "support/main_window_fixture.h"
#include "text_ink.h"
#include "ui/tnt_widgets.h"
#include "wizard/form_wizard.h"

#include <QHeaderView>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

// Passes the std::string_view keys of the tables below straight to LookupText, so the state, card
// and message checks all read one language section in the same way.
QString keyText(const QString& section, std::string_view key) {
    return LookupText(section, key);
}

// Where the wizard shows its state texts while it runs: the control, the key, and what the
// wizard appends ("Retry" becomes the question "Retry?").
struct StateText {
    // Object name of a wizard control, found by CaptionFitTest::control; a name that matches
    // nothing fails checkStateTexts.
    const char* control;
    // Key of the text the control shows; some rows borrow a button's caption key, such as
    // TntButton_T10_Retry.
    std::string_view key;
    // Appended after the looked-up text; empty unless the wizard adds something.
    const char* suffix = "";
};

// A control may appear in several rows, one for each text it can show, so it is measured with each
// of them and not only with the caption it was laid out with.
const StateText kStateTexts[] = {
    {"TntLabel_T7_1", language_keys::kLinkDetected},
    {"TntLabel_T7_1", language_keys::kLinkNotDetected},
    {"TntLabel_T11_1", language_keys::kWpsConnected},
    {"TntLabel_T11_1", language_keys::kWpsFailed},
    {"TntLabel_T7_2", "TntButton_T10_Retry", "?"},
    {"TntLabel_T11_2", "TntButton_T10_Retry", "?"},
    {"TntButton_T7_Next", language_keys::kWait},
    {"TntButton_T9_Next", language_keys::kWait},
    {"TntButton_T11_Start", language_keys::kWait},
    {"TntButton_T7_Next", "TntButton_T10_Retry"},
    {"TntButton_T11_Start", "TntButton_T10_Retry"},
    {"TntButton_T7_Next", "TntButton_T3_Next"},
    {"TntButton_T9_Next", "TntButton_T3_Next"},
    {"TntButton_T11_Start", "TntButton_T3_Next"},
};

// Messages shown as one text: the callers join the two keys with a blank line.
const std::pair<std::string_view, std::string_view> kJoinedMessages[] = {
    {language_keys::kLoginCancelled1, language_keys::kLoginCancelled2},
    {language_keys::kConnectFailed1, language_keys::kConnectFailed2},
};

// Two Windows line ends make the blank line the callers put between two parts, which adds a line's
// height to what the label must hold.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// The longest model name of the tables: the widest value a card's model line shows.
QString longestModelName() {
    // Starts empty, so the result stays empty only if every name the tables give is empty.
    std::string longest;
    // Model numbers start at 1 and vendor codes at 0, and each number, vendor and selector ("0" or
    // "2") is tried in turn.
    for (int number = 1; number < kModelNumbers; ++number) {
        for (int vendor = 0; vendor < kVendorCodes; ++vendor) {
            for (const char* selector : {"0", "2"}) {
                const std::string& name = ModelNameOf(number, vendor, selector);
                // The strict comparison keeps the first of two names of equal length. Only the
                // count of characters counts, not the drawn width.
                longest = name.size() > longest.size() ? name : longest;
            }
        }
    }
    return QString::fromStdString(longest);
}

// Collects the texts that do not fit, each named by language, window and control.
class FitCheck {
public:
    // Only the language name is kept; it begins every misfit, so a failing run names its language.
    explicit FitCheck(QString language) : language_(std::move(language)) {}

    // Empty as long as everything checked so far fits.
    const QStringList& misfits() const { return misfits_; }

    // Two separate tests on each placement: characters that no installed font draws, then ink
    // outside the room. One text can be reported by both.
    void check(const QString& where, const test::TextPlacement& placement) {
        const QString missing = test::charactersWithoutGlyphs(placement);
        if (!missing.isEmpty()) {
            misfits_.append(QStringLiteral("%1 %2: no installed font draws \"%3\" of \"%4\"")
                                .arg(language_, where, missing, placement.text));
        }
        const QRect ink = test::inkRect(placement);
        // A null ink rect is taken as fitting and is not compared. Example: ink 120x18 at (2,5) in
        // a room 100x20 at (0,0) reaches x=121, past the room's right edge at 99, and is reported.
        if (!ink.isNull() && !placement.room.contains(ink)) {
            misfits_.append(QStringLiteral("%1 %2: \"%3\" draws %4x%5 px at (%6,%7), the room "
                                           "is %8x%9 px at (%10,%11)")
                                .arg(language_, where, placement.text)
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(placement.room.width())
                                .arg(placement.room.height())
                                .arg(placement.room.x())
                                .arg(placement.room.y()));
        }
    }

    // Visits every label, button, tab control and tree list under the window, visible or not, each
    // with the text it holds now. The language must therefore be applied before this is called.
    void checkWindow(const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            check(nameOf(*label), test::placementOf(*label));
        }
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            check(nameOf(*button), test::placementOf(*button));
        }
        for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            checkTabs(*tabs);
        }
        for (const QTreeWidget* list : window.findChildren<QTreeWidget*>()) {
            checkColumns(*list);
        }
    }

    // Names a control by its top-level window and its own object name, as in
    // MainForm/ListBox_IPCAM.
    QString nameOf(const QWidget& control) const {
        return control.window()->objectName() + QLatin1Char('/') + control.objectName();
    }

private:
    // The tab row must fit the tab control, or it scrolls and cuts captions.
    void checkTabs(const QTabWidget& tabs) {
        // The bar's preferred width covers all of its tab captions with their padding. More than
        // the control's width means the bar cannot show every tab at once.
        const int needed = tabs.tabBar()->sizeHint().width();
        if (needed > tabs.width()) {
            misfits_.append(QStringLiteral("%1 %2: the tab captions need %3 px, the tabs have %4")
                                .arg(language_, nameOf(tabs))
                                .arg(needed)
                                .arg(tabs.width()));
        }
    }

    // A header caption within its column, less the style's margins. A column the design
    // keeps narrower than a line of text is not meant to be read and is skipped.
    void checkColumns(const QTreeWidget& list) {
        const QHeaderView& header = *list.header();
        const QFontMetrics metrics(header.font());
        // The gap the style keeps on each side of a header caption, so the caption's room is the
        // section width less twice this.
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < list.columnCount(); ++column) {
            const int width = header.sectionSize(column);
            const QString caption = list.headerItem()->text(column);
            // Example: with a 16 px line height a 10 px column is skipped, while a 100 px column
            // with a 4 px margin allows a caption of up to 92 px.
            if (width >= metrics.height() &&
                metrics.horizontalAdvance(caption) > width - 2 * margin) {
                misfits_.append(QStringLiteral("%1 %2 column %3: \"%4\" needs %5 px, has %6")
                                    .arg(language_, nameOf(list))
                                    .arg(column)
                                    .arg(caption)
                                    .arg(metrics.horizontalAdvance(caption))
                                    .arg(width - 2 * margin));
            }
        }
    }

    // Language section whose texts are being checked, put at the start of each misfit.
    QString language_;
    // One line of text for each misfit, in the order the checks found them.
    QStringList misfits_;
};

} // namespace

// The fixture's form is started once in initTestCase and shared by every test function, so a check
// that swaps a control's text puts the designed text back afterwards.
class CaptionFitTest : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { stop(); }
    void everyCaptionHasATextInEveryLanguage();
    // One row for each language position, named after its section.
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void measurementAgreesWithTheLabelsOwnPainting_data();
    void measurementAgreesWithTheLabelsOwnPainting();
    void captionsAlignToTheirOwnDirection();

private:
    void applyLanguage(int position);
    void checkStateTexts(FitCheck& fit, const QString& section);
    void checkCards(FitCheck& fit, const QString& section);
    void checkMessages(FitCheck& fit, const QString& section);
    void checkListFullLine(FitCheck& fit);
    // Looks only inside the wizard window, so a control of any other window is not found and the
    // call returns null.
    QWidget* control(const char* name) const;
};

// The timers tick only when told, so that no tick applies the system's language meanwhile.
// Every window is built now, so that every caption is checked.
void CaptionFitTest::initTestCase() {
    start({.firstTick = false, .timersByTest = true});
    form->allWindows();
    QVERIFY(QTest::qWaitForWindowExposed(form.get())); // lays out the list the cards fill
    // Fails early if Language.ini could not be read: without Section1, every later lookup would be
    // empty.
    QVERIFY(!LookupText(QStringLiteral("Language_List"), QStringLiteral("Section1")).isEmpty());
}

// A language applied the way the user picks it: the second pick also re-texts the dialogs.
void CaptionFitTest::applyLanguage(int position) {
    form->language().TntComboBox_LangChange(position);
    form->language().TntComboBox_LangChange(position);
}

QWidget* CaptionFitTest::control(const char* name) const {
    return form->wizard().findChild<QWidget*>(QLatin1String(name));
}

void CaptionFitTest::everyCaptionHasATextInEveryLanguage() {
    // The caption keys the language window reads. The three spot checks make sure the list holds
    // labels, message buttons and tab pages, not just one kind.
    const QStringList keys = form->language().captionKeys();
    QVERIFY(keys.contains(QStringLiteral("TntLabel_T1_Title")));
    QVERIFY(keys.contains(QStringLiteral("Button_Message_Dialog_Cancel")));
    QVERIFY(keys.contains(QStringLiteral("TntPageControl_T12.Pages[1]")));
    QStringList missing;
    // Language_List names its entries Section1 onward, so positions here run from 1 to
    // kLanguageCount.
    for (int position = 1; position <= kLanguageCount; ++position) {
        const QString section =
            LookupText(QStringLiteral("Language_List"), QStringLiteral("Section%1").arg(position));
        for (const QString& key : keys) {
            // An empty lookup counts as missing, whether the key is absent or its text is empty.
            if (LookupText(section, key).isEmpty()) {
                missing.append(section + QLatin1Char('/') + key);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void CaptionFitTest::everyTextFitsItsControl_data() {
    QTest::addColumn<int>("position");
    // The row holds the position that applyLanguage takes, counted from 0, while the section key
    // is one higher: position 0 reads Section1.
    for (int position = 0; position < kLanguageCount; ++position) {
        const QString section = LookupText(QStringLiteral("Language_List"),
                                           QStringLiteral("Section%1").arg(position + 1));
        QTest::newRow(qPrintable(section)) << position;
    }
}

void CaptionFitTest::everyTextFitsItsControl() {
    QFETCH(int, position);
    applyLanguage(position);
    // The section is read back from the language window rather than from the row, so the misfits
    // name the language that was really applied.
    const QString section = form->language().languageSection();
    FitCheck fit(section);
    for (const QWidget* window : form->allWindows()) {
        fit.checkWindow(*window);
    }
    checkStateTexts(fit, section);
    checkCards(fit, section);
    checkMessages(fit, section);
    // Comes last because it fills the camera list's count and then clears it again.
    checkListFullLine(fit);
    QVERIFY2(fit.misfits().isEmpty(), qPrintable(fit.misfits().join(QLatin1Char('\n'))));
}

void CaptionFitTest::checkStateTexts(FitCheck& fit, const QString& section) {
    for (const StateText& state : kStateTexts) {
        QWidget* target = control(state.control);
        QVERIFY2(target, state.control);
        // Example: key TntButton_T10_Retry with suffix "?" becomes "Retry?" in English.
        const QString text = keyText(section, state.key) + QLatin1String(state.suffix);
        const QString where = fit.nameOf(*target) + QStringLiteral(" showing ") +
                              QLatin1String(state.key.data(), qsizetype(state.key.size()));
        // The text is set only for the measurement, and then the designed caption is put back, so
        // later checks see each control as it was laid out.
        if (auto* label = qobject_cast<QLabel*>(target)) {
            const QString design = label->text();
            label->setText(text);
            fit.check(where, test::placementOf(*label));
            label->setText(design);
        } else if (auto* button = qobject_cast<QPushButton*>(target)) {
            const QString design = button->text();
            button->setText(text);
            fit.check(where, test::placementOf(*button));
            button->setText(design);
        }
    }
}

// Each card line draws "<label> : <value>" in its line box; the label must leave room for the
// widest value of its line.
void CaptionFitTest::checkCards(FitCheck& fit, const QString& section) {
    const CameraCardList& list = form->ListBox_IPCAM();
    const QFontMetrics metrics(list.font());
    // Line boxes come from the same card geometry the list uses, for the width of the first item's
    // rect and the fixed item height. This needs the list to be laid out, which initTestCase waits
    // for.
    const auto boxes =
        textLineBoxes(list.itemRect(0).width(), CameraCardList::kItemHeight, metrics.height());
    // One widest value for each card line, in the order of kCardLabels; the address values are
    // written at their greatest width.
    const QString widestValues[] = {QStringLiteral("Front door camera"), longestModelName(),
                                    QStringLiteral("255.255.255.255"),
                                    QStringLiteral("ff:ff:ff:ff:ff:ff")};
    for (std::size_t line = 0; line < boxes.size(); ++line) {
        const CardRect& box = boxes[line];
        const QString text = keyText(section, language_keys::kCardLabels[line]) +
                             QStringLiteral(" : ") + widestValues[line];
        fit.check(QStringLiteral("MainForm/ListBox_IPCAM line %1").arg(line + 1),
                  {QRect(box.left, box.top, box.width(), box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, list.font(), text});
    }
}

void CaptionFitTest::checkMessages(FitCheck& fit, const QString& section) {
    TMessage_Box_Wchar& box = form->messageBox();
    // One label serves every message: each SetMessage replaces the last text before it is
    // measured.
    auto* boxLabel = box.findChild<QLabel*>(QStringLiteral("Label_Message"));
    const auto showInBox = [&](const QString& text, std::string_view key) {
        box.SetMessage(text, QStringLiteral("Warning"));
        fit.check(fit.nameOf(*boxLabel) + QStringLiteral(" showing ") +
                      QLatin1String(key.data(), qsizetype(key.size())),
                  test::placementOf(*boxLabel));
    };
    for (const std::string_view key : language_keys::kMessageBoxMessages) {
        showInBox(keyText(section, key), key);
    }
    for (const std::string_view key : warning_keys::kAll) {
        showInBox(keyText(section, key), key);
    }
    for (const auto& [first, second] : kJoinedMessages) {
        // A joined message is named after its first key only.
        showInBox(keyText(section, first) + kBlankLine + keyText(section, second), first);
    }

    TMessage_Dialog_Wchar& dialog = form->messageDialog();
    // The dialog gets the one message the shown code puts into it, and its label is measured like
    // the box's.
    dialog.SetMessage(keyText(section, language_keys::kWantToLeave), QStringLiteral("Admin"));
    fit.check(QStringLiteral("Message_Dialog_Wchar/Label_Message showing Want_To_Leave"),
              test::placementOf(*dialog.findChild<QLabel*>(QStringLiteral("Label_Message"))));

    // The completion: camera name, blank line, both texts, blank line; the dynamic-DNS link.
    TForm_Finish* finish = nullptr;
    for (QWidget* window : form->allWindows()) {
        // Keeps the first window that casts to TForm_Finish; once found, later windows cannot
        // replace it.
        finish = finish ? finish : qobject_cast<TForm_Finish*>(window);
    }
    QVERIFY(finish);
    // The completion at its fullest: camera name, both texts and the blank lines, and a link with
    // a 12-character host before the dynamic-DNS domain.
    finish->SetFinish(
        QStringLiteral("Front door camera") + kBlankLine +
            keyText(section, language_keys::kSetupComplete1) + QStringLiteral("\r\n") +
            keyText(section, language_keys::kSetupComplete2) + kBlankLine,
        QStringLiteral("http://00a1b2c3d4e5.") +
            QLatin1String(kDynamicDnsDomain.data(), qsizetype(kDynamicDnsDomain.size())));
    for (const QLabel* label : finish->findChildren<QLabel*>()) {
        fit.check(fit.nameOf(*label) + QStringLiteral(" showing the completion"),
                  test::placementOf(*label));
    }
}

// The line of a full camera list, with a count of left-out replies far beyond any search's.
void CaptionFitTest::checkListFullLine(FitCheck& fit) {
    CameraList& list = form->cameraList();
    // The count goes into the line's text, so nine digits make the line as wide as the check
    // needs.
    list.countNotListed(999999999);
    form->showListFullLine();
    const auto* line = form->findChild<QLabel*>(QStringLiteral("Label_List_Full"));
    // Only a shown line is measured, so a hidden one fails here instead of passing unseen.
    QVERIFY(line && line->isVisible());
    fit.check(fit.nameOf(*line) + QStringLiteral(" showing Main_List_Full"),
              test::placementOf(*line));
    // Clears the list and shows the line again, so the count set above does not carry into the
    // next language's row.
    list.removeAllRows();
    form->showListFullLine();
}

void CaptionFitTest::measurementAgreesWithTheLabelsOwnPainting_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    // Two sentences and a blank line: wrapped in 180 px, they must still fit 100 px of height.
    const QString message = QStringLiteral("Die Kamera hat ihre Einstellungen noch nicht "
                                           "gesendet.\r\n\r\nBitte erneut.");
    // Left and vertically centred, the way the wizard's captions are aligned.
    const auto left = int(Qt::AlignLeft | Qt::AlignVCenter);
    // Each row pairs a text with whether it fits a 180x100 label in 16 px Arial. The rows cover a
    // short caption, one too wide for a single line, a wrapped message, the same message twice and
    // too tall, an Arabic caption and a Chinese one.
    QTest::newRow("left") << left << false << QStringLiteral("IP-Adresse") << true;
    QTest::newRow("too wide") << left << false << QStringLiteral("Adresse des DNS-Servers")
                              << false;
    QTest::newRow("centred, wrapped") << int(Qt::AlignCenter) << true << message << true;
    QTest::newRow("too tall") << int(Qt::AlignCenter) << true << message + kBlankLine + message
                              << false;
    QTest::newRow("right to left") << left << false << QStringLiteral("عنوان IP") << true;
    QTest::newRow("Chinese") << left << false << QStringLiteral("攝影機名稱") << true;
}

// The fit check draws a label's text itself; it must land where the label draws it, and the
// label cuts off what falls outside its room.
void CaptionFitTest::measurementAgreesWithTheLabelsOwnPainting() {
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QLabel label(text);
    // Font and size are fixed here, so that the rows do not depend on the fonts of the windows.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    label.setFont(font);
    label.setGeometry(0, 0, 180, 100);
    label.setAlignment(Qt::Alignment(alignment));
    label.setWordWrap(wrap);
    QImage painted(label.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // DrawChildren alone, without the background, leaves only the label's own text pixels on the
    // transparent image.
    label.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);

    const test::TextPlacement placement = test::placementOf(label);
    const QRect ink = test::inkRect(placement);
    // The measurement alone must tell a fitting text from one that overflows.
    QCOMPARE(placement.room.contains(ink), fits);
    if (fits) {
        // When the text fits, the measured ink and the painted ink must be the same rect, to the
        // pixel.
        QCOMPARE(ink, test::inkOf(painted));
    } else {
        // When it does not fit, the label clips its painting to the room, so only the measurement
        // shows the overflow.
        QVERIFY(placement.room.contains(test::inkOf(painted)));
    }
}

// A left-aligned caption starts at the side its own text starts from.
void CaptionFitTest::captionsAlignToTheirOwnDirection() {
    // Position 0 is applied before and again after, the second time to put back the caption
    // replaced below.
    applyLanguage(0);
    auto* caption = qobject_cast<QLabel*>(control("TntLabel_T2_IP"));
    QVERIFY(caption);
    const QRect room = test::placementOf(*caption).room;
    const QRect english = test::inkRect(test::placementOf(*caption));
    caption->setText(QStringLiteral("عنوان IP"));
    const QRect arabic = test::inkRect(test::placementOf(*caption));
    QImage painted(caption->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    caption->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    applyLanguage(0);

    // An English caption starts within 2 px of the room's left edge. The Arabic text ends within 2
    // px of the right edge and leaves more than 20 px free on the left.
    QVERIFY(english.left() - room.left() < 3);
    QVERIFY(room.right() - arabic.right() < 3);
    QVERIFY(arabic.left() - room.left() > 20);
    // The measured Arabic rect must match what the label itself paints.
    QCOMPARE(test::inkOf(painted), arabic);
}

} // namespace vistrel

// A GUI application main, since the windows under test are real widgets.
QTEST_MAIN(vistrel::CaptionFitTest)
#include "caption_fit_test.moc"
