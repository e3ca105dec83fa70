#pragma once
// The one way text from outside reaches a widget. Camera names, network names, addresses and
// the texts of files come from anyone on the LAN or the disk; Qt would render such a text as
// rich text wherever it guesses markup in it, so that "<img src=/dev/zero>" reads a device file
// without end and "<a href=…>" becomes a link. Labels and message boxes therefore show plain
// text, and where only rich text can be had (tooltips) the text is escaped into it.

#include <QString>

class QLabel;
class QMessageBox;

namespace vistrel {

// The label shows every text it is given as it stands.
void usePlainText(QLabel& label);
// The message box shows its text as it stands.
void usePlainText(QMessageBox& box);

// A tooltip that shows text as it stands, wrapped as a paragraph so that a long one wraps
// instead of running off the screen; line breaks stay line breaks.
QString plainToolTip(const QString& text);

} // namespace vistrel
