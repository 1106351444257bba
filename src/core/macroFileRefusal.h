#pragma once

#include "core/macroFile.h"

#include "i18n/appLocale.h"

#include <QString>

// The message of a refused macro file. Another device's file keeps the editor's own text; every
// other cause names itself and the line it was found on, and the same words in English go to the
// log.

// The status text in the given language.
QString macroFileRefusalText(const MacroFileRefusal &refusal, AppLocale locale);
// The same in the language in use.
QString macroFileRefusalText(const MacroFileRefusal &refusal);

// Logs the refusal of the file at `path`, in English, as one line.
void logMacroFileRefusal(const QString &path, const MacroFileRefusal &refusal);
