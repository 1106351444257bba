/*
 * Turns a refused macro file into a status message. A file of another device gets the editor's own
 * device error. Every other cause gets the file error head and a cause text filled in with the
 * line, the value found, or the last valid mode. The overload without a locale uses the language
 * in use, while the log always uses English made into one line.
 */
#include "core/macroFileRefusal.h"

#include "common/func/appLogger.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"
#include "i18n/macroFileTexts.h"

namespace {

QString refusalCause(const MacroFileRefusal &r, AppLocale locale)
{
    const MacroFileTexts &t = macroFileTexts(locale);
    const QString line = QString::number(r.line);
    switch (r.fault) {
    case MacroFileFault::Unreadable:
        // The cause of an unreadable file is the file-level reason, which includes the size limit
        // for a file that is too large.
        return fillIn(t.readFailed, {{"reason", fileReadFaultText(r.fileFault, r.sizeLimit, fileTexts(locale))}});
    case MacroFileFault::NotUtf8:
        return fillIn(t.notUtf8, {{"line", line}});
    case MacroFileFault::Empty:
        return t.empty;
    case MacroFileFault::ShortHead:
        return fillIn(t.shortHead, {{"line", line}});
    case MacroFileFault::BadIterations:
        return fillIn(t.badIterations, {{"line", line}, {"found", shownFileValue(r.found)}});
    case MacroFileFault::BadMode:
        return fillIn(t.badMode, {{"line", line}, {"found", shownFileValue(r.found)}});
    case MacroFileFault::UnknownMode:
        return fillIn(t.unknownMode,
                      {{"line", line}, {"found", shownFileValue(r.found)}, {"last", QString::number(r.modeCount - 1)}});
    case MacroFileFault::WrongDevice:
        // WrongDevice never reaches here, because macroFileRefusalText answers it first; the case
        // is listed only to give an empty cause.
        break;
    }
    return QString();
}

}  // namespace

QString macroFileRefusalText(const MacroFileRefusal &refusal, AppLocale locale)
{
    if (refusal.fault == MacroFileFault::WrongDevice)
        return Translations::of(locale).macro.errDevice;
    return fileTexts(locale).errorHead + QStringLiteral("\n") + refusalCause(refusal, locale);
}

QString macroFileRefusalText(const MacroFileRefusal &refusal)
{
    return macroFileRefusalText(refusal, LocaleSettings::instance().currentLocale());
}

void logMacroFileRefusal(const QString &path, const MacroFileRefusal &refusal)
{
    // The newline between the head and the cause is removed, so each refusal stays on one log
    // line.
    const QString text = macroFileRefusalText(refusal, AppLocale::en).replace(QLatin1Char('\n'), QString());
    AppLogger::log(QStringLiteral("Macro file refused: ") + path + QStringLiteral(": ") + text);
}
