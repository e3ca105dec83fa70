// Pages 1, 3, 4 and 10: the cloud test after the camera got its address, and its outcomes.

#include "wizard/wizard_page_kit.h"
#include "wizard/wizard_pages.h"

namespace vistrel {

using namespace wizard_kit;

namespace {

// Pages 3, 4 and 10 list the camera's addresses in a compact block of rows.
constexpr int kSummaryPitch = 32;

// The captions stand in the caption column 32 pixels apart, so from y 84 they occupy 84, 116, 148
// and 180, each 28 high.
AddressCaptions addSummaryCaptions(QWidget* page, const QString& key, int y) {
    return addAddressCaptions(page, key, {kCaptionX, y}, kSummaryPitch);
}

AddressValues addSummaryValues(QWidget* page, const QString& key, int y) {
    // Values stand in the edit column at the captions' y and pitch, so each value is beside its
    // caption; for key "T3" they run from Label_T3_IPText to Label_T3_DNSText and start hidden.
    return addAddressValues(page, QStringLiteral("Label_%1_").arg(key), QStringLiteral("Text"),
                            {kEditX, y}, kSummaryPitch);
}

// Titles are 21-pixel bold text, so each title line is 31 pixels high.
TTntLabel* addTitle(QWidget* page, const QString& name, const QString& text, int y) {
    return addFullWidthLine(page, name, text, y, kTitleText, Weight::Bold);
}

TTntLabel* addInstruction(QWidget* page, const QString& name, const QString& text, int y) {
    return addFullWidthLine(page, name, text, y, kCaptionText);
}

} // namespace

DhcpPage buildDhcpPage(QWidget* page) {
    DhcpPage p;
    p.title = addTitle(page, QStringLiteral("TntLabel_T1_Title"),
                       QStringLiteral("DHCP address obtained"), 136);
    p.lines[0] = addInstruction(page, QStringLiteral("TntLabel_T1_1"),
                                QStringLiteral("Testing cloud connection"), 186);
    p.lines[1] = addInstruction(page, QStringLiteral("TntLabel_T1_2"),
                                QStringLiteral("and detect network camera type."), 210);
    // Starts out showing "10" and hidden; it stays invisible until shown elsewhere.
    p.seconds = addCountdown(page, QStringLiteral("Label_T1_Sec"), QStringLiteral("10"), 0, 252,
                             kPageWidth);
    p.seconds->hide();
    // Four hidden values named Label_T1_IP to Label_T1_DNS, with no captions, 28 pixels apart from
    // y 296, so the last one starts at 380.
    p.addresses = addAddressValues(page, QStringLiteral("Label_T1_"), {}, {kCaptionX, 296}, 28);
    // A plain QPushButton rather than a kit button, so it is neither autoDefault nor default, and
    // it starts hidden.
    p.next = new QPushButton(QStringLiteral("Next"), page);
    p.next->setObjectName(QStringLiteral("Button_T1_Next"));
    p.next->setGeometry(kActionX, kButtonRowY, kButtonWidth, kButtonHeight);
    p.next->hide();
    return p;
}

WirePage buildWirePage(QWidget* page) {
    WirePage p;
    p.title = addTitle(page, QStringLiteral("TntLabel_T3_Title"),
                       QStringLiteral("Connection test passed"), 36);
    p.captions = addSummaryCaptions(page, QStringLiteral("T3"), 84);
    p.values = addSummaryValues(page, QStringLiteral("T3"), 84);
    // Instruction lines start at 228, below the summary's last row, which ends at 180 + 28 = 208.
    p.lines[0] = addInstruction(page, QStringLiteral("TntLabel_T3_1"),
                                QStringLiteral("Your camera is connected to the cloud."), 228);
    p.lines[1] = addInstruction(page, QStringLiteral("TntLabel_T3_2"),
                                QStringLiteral("This is a wire network camera."), 252);
    // The second pair of lines starts 40 pixels below the first pair; the lines within a pair are
    // 24 apart.
    p.lines[2] = addInstruction(page, QStringLiteral("TntLabel_T3_3"),
                                QStringLiteral("Click Next to set the name and password"), 292);
    p.lines[3] = addInstruction(page, QStringLiteral("TntLabel_T3_4"),
                                QStringLiteral("of your network camera."), 316);
    p.next = addActionButton(page, QStringLiteral("TntButton_T3_Next"), QStringLiteral("Next"),
                             {kActionX, kButtonRowY});
    return p;
}

WirelessPage buildWirelessPage(QWidget* page) {
    WirelessPage p;
    p.title = addTitle(page, QStringLiteral("TntLabel_T4_Title"),
                       QStringLiteral("Connection test passed"), 36);
    p.captions = addSummaryCaptions(page, QStringLiteral("T4"), 84);
    p.values = addSummaryValues(page, QStringLiteral("T4"), 84);
    p.lines[0] = addInstruction(page, QStringLiteral("TntLabel_T4_1"),
                                QStringLiteral("Your camera is connected to the cloud."), 228);
    p.lines[1] = addInstruction(page, QStringLiteral("TntLabel_T4_2"),
                                QStringLiteral("This is a wireless network camera."), 252);
    p.lines[2] = addFullWidthLine(page, QStringLiteral("TntLabel_T4_3"),
                                  QStringLiteral("Do you want to set up a wireless connection?"),
                                  292, kTitleText);
    // No takes the second position left of Yes; Yes, as the default button, is pressed by Enter.
    p.no = addButton(page, QStringLiteral("TntButton_T4_No"), QStringLiteral("No"),
                     {kSecondX, kButtonRowY});
    p.yes = addActionButton(page, QStringLiteral("TntButton_T4_Yes"), QStringLiteral("Yes"),
                            {kActionX, kButtonRowY});
    return p;
}

CloudFailedPage buildCloudFailedPage(QWidget* page) {
    CloudFailedPage p;
    // The failure line uses the result size 24 in bold, so it is 36 pixels high and ends at 72.
    p.failed =
        addFullWidthLine(page, QStringLiteral("TntLabel_T10_1"),
                         QStringLiteral("Cloud connection failed."), 36, kResultText, Weight::Bold);
    // The summary starts at 100 here instead of 84, below the taller failure line.
    p.captions = addSummaryCaptions(page, QStringLiteral("T10"), 100);
    p.values = addSummaryValues(page, QStringLiteral("T10"), 100);
    p.retryQuestion = addFullWidthLine(page, QStringLiteral("TntLabel_T10_2"),
                                       QStringLiteral("Retry?"), 260, kTitleText);
    p.cancel = addButton(page, QStringLiteral("TntButton_T10_Cancel"), QStringLiteral("Cancel"),
                         {kSecondX, kButtonRowY});
    p.retry = addActionButton(page, QStringLiteral("TntButton_T10_Retry"), QStringLiteral("Retry"),
                              {kActionX, kButtonRowY});
    return p;
}

} // namespace vistrel
