#pragma once
// Form_Diagnosis: the small window behind the empty list's "Why?" link. It shows the report of
// the last search as the command line's --diagnose prints it, in the user's language, and
// closes with its one button. It is made once and shown again with each new report.

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vistrel {

class DiagnosisWindow : public QDialog {
    Q_OBJECT

public:
    explicit DiagnosisWindow(QWidget* parent = nullptr);

    // Shows the report, titled, with the button's caption; raises the window when it is open.
    void showReport(const QString& title, const QString& report, const QString& closeText);
    // The same texts without showing the window: a window the user closed stays closed.
    void setReport(const QString& title, const QString& report, const QString& closeText);

    QPlainTextEdit& reportView() { return *report_; }
    QPushButton& closeButton() { return *close_; }

private:
    QPlainTextEdit* report_;
    QPushButton* close_;
};

} // namespace vistrel
