#pragma once
// --diagnose's output: the report as text for people (the window's text, in English) or as JSON
// for scripts, with camelCase keys and each hint's language key beside its text.

#include "net/diagnosis_report.h"
#include "net/diagnosis_text.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

QString formatDiagnosisText(const net::DiagnosisReport& report,
                            const std::vector<std::string>& searchedInterfaces,
                            const net::TextOfKey& text);

QByteArray formatDiagnosisJson(const net::DiagnosisReport& report,
                               const std::vector<std::string>& searchedInterfaces,
                               const net::TextOfKey& text);

} // namespace vistrel
