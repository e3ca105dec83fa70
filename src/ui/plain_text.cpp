/*
 * Sets labels and message boxes to plain text, and escapes tooltip text into rich text.
 */
#include "ui/plain_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace vistrel {

void usePlainText(QLabel& label) {
    label.setTextFormat(Qt::PlainText);
}

void usePlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

QString plainToolTip(const QString& text) {
    // Empty text gives an empty result rather than an empty paragraph.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace vistrel
