#pragma once

#include "i18n/appLocale.h"

#include <QString>

// Why a macro file is refused, in English and Japanese, each with the line it was found on, so the
// user can mend the file. Texts hold their values as "{name}" (see fillIn). A file of another
// device keeps the editor's own text (macro.errDevice).
struct MacroFileTexts {
    QString readFailed;     // {reason}: the file itself could not be read
    QString notUtf8;        // {line}
    QString empty;
    QString shortHead;      // {line}: the file ends before its four head lines do
    QString badIterations;  // {line} {found}
    QString badMode;        // {line} {found}
    QString unknownMode;    // {line} {found} {last}
};

const MacroFileTexts &macroFileTexts(AppLocale locale);
