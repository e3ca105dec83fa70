/*
 * Builds the report window: a read-only text view that wraps at its width, above a close button
 * pushed to the right. showReport sets the title, report and button text, then shows and raises
 * the window; setReport changes the same texts without showing it.
 */
#include "discovery/views/diagnosis_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr QSize kWindowSize{600, 440};

} // namespace

DiagnosisWindow::DiagnosisWindow(QWidget* parent)
    : QDialog(parent), report_(new QPlainTextEdit(this)), close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("Form_Diagnosis"));
    resize(kWindowSize);
    report_->setObjectName(QStringLiteral("Memo_Diagnosis"));
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    close_->setObjectName(QStringLiteral("Button_Diagnosis_Close"));
    // The default button, so Enter in the window closes it.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(report_);
    layout->addLayout(buttons);
}

void DiagnosisWindow::showReport(const QString& title, const QString& report,
                                 const QString& closeText) {
    setReport(title, report, closeText);
    show();
    raise();
    activateWindow();
}

void DiagnosisWindow::setReport(const QString& title, const QString& report,
                                const QString& closeText) {
    setWindowTitle(title);
    report_->setPlainText(report);
    // The report view takes the title as its accessible name, so a screen reader names it.
    report_->setAccessibleName(title);
    close_->setText(closeText);
}

} // namespace vistrel
