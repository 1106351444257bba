#include "device/core/preset_load_report.h"

#include "common/func/appLogger.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"
#include "i18n/presetLoadTexts.h"

namespace {

QString number(int value) { return QString::number(value); }

QString howFar(const PresetStop &stop, const PresetLoadTexts &t)
{
    switch (stop.at) {
    case PresetStop::At::Nothing:
        return t.notApplied;
    case PresetStop::At::Key:
        return fillIn(t.stoppedInKeys, {{"written", number(stop.keysWritten)},
                                        {"keys", number(stop.keys)},
                                        {"key", stop.name},
                                        {"line", number(stop.line)}});
    case PresetStop::At::Setting:
        return fillIn(t.stoppedInSettings, {{"keys", number(stop.keys)},
                                            {"written", number(stop.settingsWritten)},
                                            {"settings", number(stop.settings)},
                                            {"name", stop.name},
                                            {"line", number(stop.line)}});
    }
    return QString();
}

QString leftOutText(const PresetLeftOutRows &leftOut, AppLocale locale)
{
    const PresetLoadTexts &t = presetLoadTexts(locale);
    QStringList sentences;
    if (!leftOut.values.isEmpty()) {
        QStringList rows;
        for (const PresetLeftOut &value : leftOut.values)
            rows.append(fillIn(t.leftOutRow, {{"name", value.row.name},
                                              {"found", value.found},
                                              {"line", number(value.line)},
                                              {"values", presetValuesText(value.row, locale)}}));
        sentences.append(fillIn(t.leftOut, {{"rows", rows.join(t.rowSeparator)}}));
    }
    if (leftOut.missing)
        sentences.append(fillIn(t.rowsMissing, {{"line", number(leftOut.missing->endsAt)},
                                                {"name", leftOut.missing->firstRow}}));
    return sentences.join(t.sentenceGap);
}

QString joined(const QString &head, const QString &rest, AppLocale locale)
{
    return rest.isEmpty() ? head : head + presetLoadTexts(locale).sentenceGap + rest;
}

AppLocale shownLocale() { return LocaleSettings::instance().currentLocale(); }

}  // namespace

QString presetStopText(const PresetStop &stop, AppLocale locale)
{
    return joined(Translations::of(locale).main2.writeError, howFar(stop, presetLoadTexts(locale)), locale);
}

QString presetLoadedText(const PresetLeftOutRows &leftOut, AppLocale locale)
{
    return joined(Translations::of(locale).main2.presetLoaded, leftOutText(leftOut, locale), locale);
}

QString reportPresetStop(const QString &path, const PresetStop &stop)
{
    AppLogger::log(QStringLiteral("Preset load stopped: ") + path + QStringLiteral(": ")
                   + presetStopText(stop, AppLocale::en));
    return presetStopText(stop, shownLocale());
}

QString reportPresetLoaded(const QString &path, const PresetLeftOutRows &leftOut)
{
    if (!leftOut.isEmpty())
        AppLogger::log(QStringLiteral("Preset file loaded in part: ") + path + QStringLiteral(": ")
                       + presetLoadedText(leftOut, AppLocale::en));
    return presetLoadedText(leftOut, shownLocale());
}
