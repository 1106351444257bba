/*
 * Builds the user-facing and log messages for a refused preset file from a PresetRefusal record.
 * Each public function picks a wording family: load refusals go through presetRefusalText and save
 * refusals through presetSaveRefusalText. For every fault except two, the private refusalCause
 * turns the record into one filled-in FileTexts template. Those two are WrongDevice, which keeps
 * the screens' own device message, and LayoutUnknown, which takes the layout texts' not-loaded
 * line. The overloads without a locale read the current one from LocaleSettings, and the log
 * functions always render in English.
 */
#include "device/core/preset_refusal.h"

#include "common/func/appLogger.h"
#include "i18n/fileTexts.h"
#include "i18n/layoutTexts.h"
#include "i18n/localeSettings.h"

namespace {

// With no explicit value list, the range ends fill the valueRange template; otherwise each allowed
// value is printed and joined with the locale's valueOr text, so min and max are not shown at all.
QString valuesText(const PresetParamRow &row, const FileTexts &t)
{
    if (row.values.isEmpty())
        return fillIn(t.valueRange, {{"lowest", QString::number(row.min)}, {"highest", QString::number(row.max)}});
    QStringList values;
    for (int value : row.values)
        values.append(QString::number(value));
    return values.join(t.valueOr);
}

// The line number is turned into text once for all templates, and every found value except the
// line count passes through shownFileValue before it is placed.
QString refusalCause(const PresetRefusal &r, const QString &layoutName, const FileTexts &t)
{
    const QString line = QString::number(r.line);
    switch (r.fault) {
    case PresetFault::Unreadable:
        return fillIn(t.readFailed, {{"reason", fileReadFaultText(r.fileFault, r.sizeLimit, t)}});
    case PresetFault::NotUtf8:
        return fillIn(t.presetNotUtf8, {{"line", line}});
    case PresetFault::MissingKeyRow:
        return fillIn(t.presetMissingKeyRow, {{"line", line}, {"key", r.name}});
    case PresetFault::BadKeyRow:
        return fillIn(t.presetBadKeyRow, {{"line", line}, {"key", r.name}});
    case PresetFault::UnknownKeyString:
        return fillIn(t.presetUnknownKey,
                      {{"line", line}, {"key", r.name}, {"found", shownFileValue(r.found)}, {"layout", layoutName}});
    case PresetFault::UnexpectedRow:
        return fillIn(t.presetUnexpectedRow, {{"line", line}, {"name", r.name}});
    case PresetFault::ExtraRow:
        return fillIn(t.presetExtraRow, {{"line", line}});
    case PresetFault::BadValue:
        return fillIn(t.presetBadValue, {{"line", line}, {"name", r.name}, {"found", shownFileValue(r.found)}});
    case PresetFault::LineCount:
        // Here found is the number of lines counted, not text from the file, so it goes in raw
        // beside the expected count.
        return fillIn(t.presetLineCount, {{"found", r.found}, {"expected", QString::number(r.expected)}});
    case PresetFault::NotNumber:
        return fillIn(t.presetNotNumber, {{"line", line}, {"found", shownFileValue(r.found)}});
    case PresetFault::OutOfRange:
        return fillIn(t.presetOutOfRange, {{"line", line},
                                           {"name", r.name},
                                           {"found", shownFileValue(r.found)},
                                           {"values", valuesText(r.row, t)}});
    case PresetFault::NoKeyCode:
        return fillIn(t.presetNoKeyCode, {{"line", line}, {"key", r.name}, {"found", shownFileValue(r.found)}});
    case PresetFault::BadFnFlag:
        return fillIn(t.presetBadFnFlag, {{"line", line}, {"key", r.name}, {"found", shownFileValue(r.found)}});
    case PresetFault::UnusedLine:
        return fillIn(t.presetUnusedLine, {{"line", line}, {"found", shownFileValue(r.found)}});
    case PresetFault::BadModifier:
        return fillIn(t.presetBadModifier, {{"line", line}, {"key", r.name}, {"found", shownFileValue(r.found)}});
    case PresetFault::UnnamedKeyCode:
    case PresetFault::UnnamedModifier:
        // The two unnamed-code faults fill the same placeholders and differ only in which template
        // they use.
        return fillIn(r.fault == PresetFault::UnnamedKeyCode ? t.presetUnnamedKeyCode : t.presetUnnamedModifier,
                      {{"line", line}, {"key", r.name}, {"found", shownFileValue(r.found)}, {"layout", layoutName}});
    case PresetFault::Empty:
        return t.presetEmpty;
    case PresetFault::WrongDevice:
    // These two give an empty cause; presetRefusalText words both of them itself before it could
    // reach here.
    case PresetFault::LayoutUnknown:
        break;
    }
    return QString();
}

}  // namespace

// Only fault, line, name and found are set. The other fields keep their defaults, so callers fill
// them after: expected for LineCount, row for OutOfRange.
PresetRefusal presetRefusalAt(PresetFault fault, int line, QString name, QString found)
{
    PresetRefusal r;
    r.fault = fault;
    r.line = line;
    r.name = std::move(name);
    r.found = std::move(found);
    return r;
}

QString presetRefusalText(const PresetRefusal &refusal, RefusalForm form, const QString &layoutName, AppLocale locale)
{
    // A wrong device gets no errorHead. The TwoLines form returns this fixed English text in every
    // locale, while OneLine uses the translated errDevice.
    if (refusal.fault == PresetFault::WrongDevice) {
        // The screens' own words for another device's file (or no file at all).
        if (form == RefusalForm::TwoLines)
            return QStringLiteral("Error:\nThe preset file is not for this device.");
        return Translations::of(locale).main2.errDevice;
    }
    const FileTexts &t = fileTexts(locale);
    const QString cause = refusal.fault == PresetFault::LayoutUnknown ? layoutTexts(locale).presetNotLoaded
                                                                      : refusalCause(refusal, layoutName, t);
    // TwoLines puts a newline between head and cause; OneLine joins them directly.
    return t.errorHead + (form == RefusalForm::TwoLines ? QStringLiteral("\n") : QString()) + cause;
}

QString presetRefusalText(const PresetRefusal &refusal, RefusalForm form, const QString &layoutName)
{
    // The locale is read from the LocaleSettings instance at each call, so a language change
    // applies to the next message.
    return presetRefusalText(refusal, form, layoutName, LocaleSettings::instance().currentLocale());
}

void logPresetRefusal(const QString &path, const PresetRefusal &refusal, const QString &layoutName)
{
    // Logged in English and OneLine whatever the screen's language or family, so log lines read
    // the same for every user.
    const QString text = presetRefusalText(refusal, RefusalForm::OneLine, layoutName, AppLocale::en);
    AppLogger::log(QStringLiteral("Preset file refused: ") + path + QStringLiteral(": ") + text);
}

QString presetValuesText(const PresetParamRow &row, AppLocale locale) { return valuesText(row, fileTexts(locale)); }

QString presetSaveRefusalText(const PresetRefusal &refusal, AppLocale locale)
{
    const FileTexts &t = fileTexts(locale);
    // An out-of-range value the device reported is named by the row's own name, with the values
    // the setting takes; every other fault is wrapped as the reason inside saveFailed.
    if (refusal.fault == PresetFault::OutOfRange)
        return t.errorHead + fillIn(t.presetNotSaved, {{"name", refusal.row.name},
                                                       {"found", shownFileValue(refusal.found)},
                                                       {"values", valuesText(refusal.row, t)}});
    // No layout name is known on save, so a template naming the layout gets an empty one.
    return t.errorHead + fillIn(t.saveFailed, {{"reason", refusalCause(refusal, QString(), t)}});
}

QString presetSaveRefusalText(const PresetRefusal &refusal)
{
    return presetSaveRefusalText(refusal, LocaleSettings::instance().currentLocale());
}

void logPresetSaveRefusal(const QString &path, const PresetRefusal &refusal)
{
    AppLogger::log(QStringLiteral("Preset file not saved: ") + path + QStringLiteral(": ")
                   + presetSaveRefusalText(refusal, AppLocale::en));
}
