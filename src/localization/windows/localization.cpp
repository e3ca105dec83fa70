/*
 * Gives the windows their language texts: LookupText turns Qt strings into UTF-8 and reads the key
 * through one process-wide LanguageFile at languageFilePath(). Warnings either carry fixed words
 * or a key looked up that way. It also lists the language selector's entries and maps the system
 * locale to a selector position through a Windows language id.
 */
#include "localization/windows/localization.h"

#include "localization/language_file.h"
#include "localization/language_position.h"
#include "platform/data_paths.h"

#include <QFile>

namespace vistrel {
namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::string codeOf(const QString& code) {
    return code.toStdString();
}

} // namespace

QString LookupText(const QString& section, const QString& key) {
    // Kept across calls so parsed sections are reused; the path is set on every call, so the next
    // lookup reads whatever file languageFilePath names.
    static LanguageFile file;
    file.setPath(nativePath(languageFilePath()));
    return QString::fromStdString(file.lookup(section.toStdString(), key.toStdString()));
}

QString LookupText(const QString& section, std::string_view key) {
    return LookupText(section, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

QString warningText(const Warning& warning, const QString& section) {
    if (warning.kind == Warning::Kind::FixedText) {
        return QString::fromStdString(warning.text);
    }
    return LookupText(section, QString::fromStdString(warning.text));
}

// An entry's index is its selector position: LanguageState reads position 0 as key Section1 of
// Language_List, so this order must follow that list.
QStringList languageSelectorEntries() {
    return {
        QStringLiteral("English"),   QStringLiteral("繁體中文"),   QStringLiteral("简体中文"),
        QStringLiteral("Deutsch"),   QStringLiteral("Français"),   QStringLiteral("Nederlands"),
        QStringLiteral("Italiano"),  QStringLiteral("Español"),    QStringLiteral("Português"),
        QStringLiteral("Polski"),    QStringLiteral("Magyar"),     QStringLiteral("čeština"),
        QStringLiteral("العربية"),   QStringLiteral("Russian"),    QStringLiteral("Română"),
        QStringLiteral("Ukrainian"), QStringLiteral("Slovenčina"), QStringLiteral("Türkçe"),
        QStringLiteral("Việt Nam"),  QStringLiteral("Indonesia"),  QStringLiteral("Thai"),
        QStringLiteral("Danish"),    QStringLiteral("Swedish"),
    };
}

int windowsLanguageIdOf(const QLocale& locale) {
    return windowsLanguageIdOf(codeOf(QLocale::languageToCode(locale.language())),
                               codeOf(QLocale::scriptToCode(locale.script())),
                               codeOf(QLocale::territoryToCode(locale.territory())));
}

int systemLanguagePosition() {
    return languagePositionOf(windowsLanguageIdOf(QLocale::system()));
}

} // namespace vistrel
