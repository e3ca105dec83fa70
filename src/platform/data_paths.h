#pragma once
// Where the program finds its data: Language.ini, the skin directory image_Quarel and the
// icons come from the data directory of the installation the program runs from
// (share/vistrel-finder beside its bin directory), else from the data directory of the source
// tree it was built from. Never from the working directory, which anyone may have filled: a
// translator names a changed Language.ini in VISTREL_LANGUAGE_FILE.

#include <QString>

namespace vistrel {

// The variable that names a Language.ini to use in place of the installed one.
inline constexpr char kLanguageFileVariable[] = "VISTREL_LANGUAGE_FILE";

// The path of a data file or directory, or the path it would have in the build tree's data
// directory when it exists nowhere.
QString dataFilePath(const QString& name);

// The language file: the one VISTREL_LANGUAGE_FILE names, else the installed Language.ini.
QString languageFilePath();

// The skin directory: image_Quarel in the data directory.
QString skinDirectory();

// Seam for tests: a data directory looked in before the installation's (empty: none).
void setTestDataDirectory(const QString& directory);

} // namespace vistrel
