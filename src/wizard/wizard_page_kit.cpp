/*
 * Creates and places the wizard's page controls. Each public builder makes one widget through
 * makeText or makeButton, which parent it and give it its object name and fixed rectangle; labels
 * are then styled by styleText as white Arial at a given pixel size and weight. The composite
 * builders repeat the single builders for the four address rows. They compose each object name
 * from a page key and an entry of kAddressKeys, and step each row down by a pitch through row().
 * The radio pair and the account rows also link captions to their controls as buddies. No state is
 * kept between calls; the only shared data are the constant tables at the top.
 */
#include "wizard/wizard_page_kit.h"

#include "ui/plain_text.h"
#include "ui/shown_pictures.h"

#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace vistrel::wizard_kit {
namespace {

// Edits are 145 × 28, and the 28-pixel height is reused for captions, value texts and radio
// buttons, so every control of a row shares its top and height.
constexpr int kEditWidth = 145;
constexpr int kEditHeight = 28;
// Value texts take an edit's place in its column but are 220 pixels wide instead of 145.
constexpr int kValueWidth = 220;
constexpr int kAccountEditWidth = 220;
// The Advanced button is 105 pixels wide against the 81 of the other buttons, at the same 25-pixel
// height.
constexpr int kAdvancedWidth = 105;
// A radio button's caption starts 20 + 2 = 22 pixels right of the button's x and is 110 wide, so
// with the button at 187 its caption covers 209 to 319.
constexpr int kRadioSize = 20;
constexpr int kRadioCaptionGap = 2;
constexpr int kRadioCaptionWidth = 110;

// Both tables are indexed by the same row number 0 to 3, so a row's object-name key and its
// visible caption always belong together; the builders' loops run over exactly these four entries.
const std::array<QString, 4> kAddressKeys = {QStringLiteral("IP"), QStringLiteral("Subnet"),
                                             QStringLiteral("Gateway"), QStringLiteral("DNS")};
const std::array<QString, 4> kAddressCaptions = {QStringLiteral("IP Address"),
                                                 QStringLiteral("Subnet Mask"),
                                                 QStringLiteral("Gateway"), QStringLiteral("DNS")};

// Line heights leave room for descenders under each text size.
int lineHeight(int pixelSize) {
    // Integer arithmetic: 16 gives 24, 21 gives 31 (21 / 2 is 10), 24 gives 36.
    return pixelSize + pixelSize / 2;
}

// A fresh Arial font is built on each call, so no earlier font setting of the label survives; the
// palette is copied from the label, so only its WindowText role changes.
void styleText(QLabel* label, int pixelSize, Weight weight, Qt::Alignment alignment) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(weight == Weight::Bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAlignment(alignment);
}

// Labels show their text as it stands: camera names, addresses and network names come from
// anyone on the LAN, and markup in them must not be rendered.
template <typename Label>
Label* makeText(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    // Label is TTntLabel or QLabel here, each taking its text and parent in the constructor;
    // passing the parent makes the parent own and delete the widget.
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    usePlainText(*label);
    return label;
}

// autoDefault is set for every wizard button made here; addActionButton additionally makes one of
// them the default.
TTntButton* makeButton(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* button = new TTntButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

// row must lie in 0 to 3, the size of kAddressKeys; prefix "Edit_T2_", row 3 and an empty suffix
// give "Edit_T2_DNS".
QString addressName(const QString& prefix, int row, const QString& suffix) {
    return prefix + kAddressKeys[static_cast<std::size_t>(row)] + suffix;
}

// A first point of (187, 144), index 2 and pitch 40 give (187, 224).
QPoint row(QPoint first, int index, int pitch) {
    return first + QPoint(0, index * pitch);
}

} // namespace

// Without autoFillBackground, the Window colour set in the palette would not be painted behind the
// widget.
void fillWithWindowGrey(QWidget* widget) {
    QPalette grey = widget->palette();
    grey.setColor(QPalette::Window, QColor(132, 132, 132));
    widget->setPalette(grey);
    widget->setAutoFillBackground(true);
}

TTntLabel* addLine(QWidget* parent, const QString& name, const QString& text, int x, int y,
                   int width, int pixelSize, Weight weight) {
    // For example, pixel size 21 gives a 31-pixel-high rectangle at (x, y) of the given width.
    auto* label = makeText<TTntLabel>(parent, name, text, {x, y, width, lineHeight(pixelSize)});
    styleText(label, pixelSize, weight, Qt::AlignCenter);
    return label;
}

TTntLabel* addFullWidthLine(QWidget* parent, const QString& name, const QString& text, int y,
                            int pixelSize, Weight weight) {
    // Starts at x 0 and spans kPageWidth (729), so the centred text sits in the middle of the
    // page.
    return addLine(parent, name, text, 0, y, kPageWidth, pixelSize, weight);
}

QLabel* addCountdown(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width) {
    // Always at the result size 24 and normal weight, so its rectangle is 36 pixels high.
    auto* label = makeText<QLabel>(parent, name, text, {x, y, width, lineHeight(kResultText)});
    styleText(label, kResultText, Weight::Normal, Qt::AlignCenter);
    return label;
}

TTntLabel* addCaption(QWidget* parent, const QString& name, const QString& text, QPoint at,
                      int width) {
    // Same 28-pixel height as an edit, and vertical centring lines the caption's text up with the
    // edit's text on the same row.
    auto* label = makeText<TTntLabel>(parent, name, text, {at, QSize(width, kEditHeight)});
    styleText(label, kCaptionText, Weight::Normal, Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* addText(QWidget* parent, const QString& name, QRect geometry) {
    // Created empty; its text is set later by the caller.
    auto* label = makeText<QLabel>(parent, name, QString(), geometry);
    styleText(label, kCaptionText, Weight::Normal, Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* addEdit(QWidget* parent, const QString& name, QRect geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

TTntButton* addButton(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    // Every plain button is 81 × 25.
    return makeButton(parent, name, text, {at, QSize(kButtonWidth, kButtonHeight)});
}

TTntButton* addActionButton(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    TTntButton* button = addButton(parent, name, text, at);
    // setDefault comes on top of the autoDefault set in makeButton.
    button->setDefault(true);
    return button;
}

TTntButton* addAdvancedButton(QWidget* parent, const QString& name, QPoint at) {
    return makeButton(parent, name, QStringLiteral("Advanced"),
                      {at, QSize(kAdvancedWidth, kButtonHeight)});
}

QLabel* addPicture(QWidget* parent, const QString& name, const QString& fileName, QRect geometry) {
    auto* picture = makeText<QLabel>(parent, name, QString(), geometry);
    // The label starts with no text; the file name is handed to the ShownPictures list of the
    // parent's top-level window, so parent must be non-null.
    ShownPictures::of(parent->window()).add(picture, fileName);
    return picture;
}

QLabel* addBackground(QWidget* parent, const QString& name, QRect geometry) {
    auto* background = makeText<QLabel>(parent, name, QString(), geometry);
    // Scaled contents stretch any pixmap set later to the label's full size, also when a layout
    // sizes the label and the given geometry is empty.
    background->setScaledContents(true);
    return background;
}

AddressCaptions addAddressCaptions(QWidget* parent, const QString& page, QPoint firstRow,
                                   int pitch) {
    AddressCaptions captions{};
    // For page "T2" the prefix is "TntLabel_T2_", so the captions are TntLabel_T2_IP,
    // TntLabel_T2_Subnet, TntLabel_T2_Gateway and TntLabel_T2_DNS.
    const QString prefix = QStringLiteral("TntLabel_%1_").arg(page);
    for (int i = 0; i < 4; ++i) {
        // Row i goes pitch × i below firstRow: with (187, 144) and pitch 40, the DNS caption
        // stands at (187, 264).
        captions[static_cast<std::size_t>(i)] =
            addCaption(parent, addressName(prefix, i, {}),
                       kAddressCaptions[static_cast<std::size_t>(i)], row(firstRow, i, pitch));
    }
    return captions;
}

AddressEdits addAddressEdits(QWidget* parent, const QString& page, QPoint firstRow, int pitch) {
    AddressEdits edits{};
    // Names follow the captions' scheme, such as Edit_T2_Gateway; each edit is 145 × 28.
    const QString prefix = QStringLiteral("Edit_%1_").arg(page);
    for (int i = 0; i < 4; ++i) {
        edits[static_cast<std::size_t>(i)] =
            addEdit(parent, addressName(prefix, i, {}),
                    {row(firstRow, i, pitch), QSize(kEditWidth, kEditHeight)});
    }
    return edits;
}

// Unlike the captions and edits, the caller passes the whole prefix and suffix, so "Label_T3_"
// with "Text" gives Label_T3_IPText.
AddressValues addAddressValues(QWidget* parent, const QString& prefix, const QString& suffix,
                               QPoint firstRow, int pitch) {
    AddressValues values{};
    for (int i = 0; i < 4; ++i) {
        QLabel* value = addText(parent, addressName(prefix, i, suffix),
                                {row(firstRow, i, pitch), QSize(kValueWidth, kEditHeight)});
        // Hidden from the start; each value label stays hidden until shown elsewhere.
        value->hide();
        values[static_cast<std::size_t>(i)] = value;
    }
    return values;
}

RadioPair addRadioPair(QWidget* parent, const QString& page, QPoint dhcpAt, QPoint staticAt) {
    // Both buttons share parent, and Qt radio buttons are auto-exclusive by default, so they form
    // one exclusive group with any other radio button directly under that parent.
    const auto radio = [parent](const QString& name, QPoint at) {
        auto* button = new QRadioButton(parent);
        button->setObjectName(name);
        button->setGeometry({at, QSize(kRadioSize, kEditHeight)});
        return button;
    };
    const auto caption = [parent](const QString& name, const QString& text, QPoint at) {
        // The caption is placed 22 pixels right of the radio, at the radio's y and with the same
        // 28-pixel height.
        return addCaption(parent, name, text, at + QPoint(kRadioSize + kRadioCaptionGap, 0),
                          kRadioCaptionWidth);
    };
    RadioPair pair;
    pair.dhcp = radio(QStringLiteral("RadioButton_%1_DHCP").arg(page), dhcpAt);
    pair.staticIp = radio(QStringLiteral("RadioButton_%1_IP").arg(page), staticAt);
    pair.dhcpCaption =
        caption(QStringLiteral("TntLabel_%1_1").arg(page), QStringLiteral("DHCP"), dhcpAt);
    pair.staticCaption =
        caption(QStringLiteral("TntLabel_%1_2").arg(page), QStringLiteral("Static IP"), staticAt);
    pair.dhcpCaption->setBuddy(pair.dhcp);
    pair.staticCaption->setBuddy(pair.staticIp);
    // Checking Static IP leaves DHCP unchecked through that auto-exclusivity.
    pair.staticIp->setChecked(true);
    return pair;
}

AccountRows addAccountRows(QWidget* parent, const QString& page, QPoint firstRow, int pitch) {
    // Edits are shifted right by kEditX − kCaptionX (141), so firstRow is the caption column's
    // position and the edit lands in the edit column: firstRow (187, 140) puts the name edit at
    // (328, 140).
    const auto edit = [&](const QString& key, int index) {
        auto* line = addEdit(parent, QStringLiteral("Edit_%1_%2").arg(page, key),
                             {row(firstRow, index, pitch) + QPoint(kEditX - kCaptionX, 0),
                              QSize(kAccountEditWidth, kEditHeight)});
        // Each of the three edits accepts at most 64 characters.
        line->setMaxLength(64);
        return line;
    };
    const auto caption = [&](const QString& key, const QString& text, int index) {
        return addCaption(parent, QStringLiteral("TntLabel_%1_%2").arg(page, key), text,
                          row(firstRow, index, pitch));
    };
    AccountRows rows;
    // With pitch 44 and firstRow y 140, the three rows are at 140, 184 and 228.
    rows.nameCaption = caption(QStringLiteral("Name"), QStringLiteral("Camera Name"), 0);
    rows.passwordCaption = caption(QStringLiteral("Pwd"), QStringLiteral("Password"), 1);
    rows.confirmCaption = caption(QStringLiteral("Confirm"), QStringLiteral("Confirm"), 2);
    rows.name = edit(QStringLiteral("Name"), 0);
    rows.password = edit(QStringLiteral("Pwd"), 1);
    rows.confirm = edit(QStringLiteral("Confirm"), 2);
    rows.password->setEchoMode(QLineEdit::Password);
    rows.confirm->setEchoMode(QLineEdit::Password);
    // The buddy lets the caption's mnemonic move the focus to its edit.
    rows.nameCaption->setBuddy(rows.name);
    rows.passwordCaption->setBuddy(rows.password);
    rows.confirmCaption->setBuddy(rows.confirm);
    return rows;
}

} // namespace vistrel::wizard_kit
