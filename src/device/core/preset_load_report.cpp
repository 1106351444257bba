/*
 * Builds the localized messages that end a preset load: how far a failed write came, and what a
 * loaded file left out. Each public text is a head sentence followed by detail sentences joined
 * with the locale's sentence gap. The report functions compose the text once in English for the
 * log and once in the current locale for the return value. A setting is named by its caption label
 * when there is one, otherwise by the file's name alone.
 */
#include "device/core/preset_load_report.h"

#include "common/func/appLogger.h"
#include "device/core/preset_refusal.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"
#include "i18n/presetLoadTexts.h"

namespace {

QString number(int value) { return QString::number(value); }

// The screen's words for a setting on one line; "" for none.
QString labelOf(const SettingCaption &caption, AppLocale locale)
{
    // A caption on several lines is put on one line by joining its lines with the locale's
    // labelLineGap.
    return caption.in(Translations::of(locale)).split(QLatin1Char('\n')).join(presetLoadTexts(locale).labelLineGap);
}

// A setting by the screen's words and the file's name for it: "Bwd Sensitivity (senseBwd)".
QString settingNamed(const QString &name, const SettingCaption &caption, const PresetLoadTexts &t, AppLocale locale)
{
    const QString label = labelOf(caption, locale);
    // An empty label falls back to the bare file name, with no brackets.
    return label.isEmpty() ? name : fillIn(t.labelled, {{"label", label}, {"name", name}});
}

// The same with the file's line: "Bwd Sensitivity (senseBwd, line 27)".
QString settingAt(const QString &name, const SettingCaption &caption, int line, const PresetLoadTexts &t,
                  AppLocale locale)
{
    const QString label = labelOf(caption, locale);
    return label.isEmpty() ? fillIn(t.unlabelledAt, {{"name", name}, {"line", number(line)}})
                           : fillIn(t.labelledAt, {{"label", label}, {"name", name}, {"line", number(line)}});
}

QString howFar(const PresetStop &stop, AppLocale locale)
{
    const PresetLoadTexts &t = presetLoadTexts(locale);
    // Every At value returns inside the switch; the empty string after it is reached only for a
    // value outside the enum.
    switch (stop.at) {
    case PresetStop::At::Nothing:
        return t.notApplied;
    case PresetStop::At::Key:
        // For a failure at key 3 of 10 after two keys were written, this fills in written 2, keys
        // 10, and that key's name and line.
        return fillIn(t.stoppedInKeys, {{"written", number(stop.keysWritten)},
                                        {"keys", number(stop.keys)},
                                        {"key", stop.name},
                                        {"line", number(stop.line)}});
    case PresetStop::At::Setting:
        // At a setting every key is written, so only the settings carry a written-against-total
        // count.
        return fillIn(t.stoppedInSettings, {{"keys", number(stop.keys)},
                                            {"written", number(stop.settingsWritten)},
                                            {"settings", number(stop.settings)},
                                            {"setting", settingAt(stop.name, stop.caption, stop.line, t, locale)}});
    }
    return QString();
}

QStringList leftOutSentences(const PresetLeftOutRows &leftOut, AppLocale locale)
{
    const PresetLoadTexts &t = presetLoadTexts(locale);
    QStringList sentences;
    // Each left-out value becomes one row naming its setting with its line, what the file held and
    // the values the row allows. The rows are joined into a single sentence.
    if (!leftOut.values.isEmpty()) {
        QStringList rows;
        for (const PresetLeftOut &value : leftOut.values)
            rows.append(fillIn(t.leftOutRow, {{"setting", settingAt(value.row.name, value.row.caption, value.line, t, locale)},
                                              {"found", value.found},
                                              {"values", presetValuesText(value.row, locale)}}));
        sentences.append(fillIn(t.leftOut, {{"rows", rows.join(t.rowSeparator)}}));
    }
    // Rows missing at the end add a sentence giving the line the file ends at and the first
    // setting it lacks.
    if (leftOut.missing)
        sentences.append(fillIn(t.rowsMissing, {{"line", number(leftOut.missing->endsAt)},
                                                {"setting", settingNamed(leftOut.missing->firstRow, leftOut.missing->caption, t, locale)}}));
    return sentences;
}

QString joined(const QString &head, QStringList rest, AppLocale locale)
{
    // Empty detail sentences are dropped so that no doubled gap appears. The head is prepended
    // afterwards, so it is kept even when it is empty.
    rest.removeAll(QString());
    rest.prepend(head);
    return rest.join(presetLoadTexts(locale).sentenceGap);
}

AppLocale shownLocale() { return LocaleSettings::instance().currentLocale(); }

}  // namespace

QString presetSettingNamed(const QString &name, const SettingCaption &caption, AppLocale locale)
{
    return settingNamed(name, caption, presetLoadTexts(locale), locale);
}

QString presetStopText(const PresetStop &stop, AppLocale locale)
{
    // The stop always gives exactly one detail sentence: how far the load came.
    return joined(Translations::of(locale).main2.writeError, {howFar(stop, locale)}, locale);
}

QString presetLoadedText(const PresetLeftOutRows &leftOut, AppLocale locale)
{
    return joined(Translations::of(locale).main2.presetLoaded, leftOutSentences(leftOut, locale), locale);
}

QString reportPresetStop(const QString &path, const PresetStop &stop)
{
    AppLogger::log(QStringLiteral("Preset load stopped: ") + path + QStringLiteral(": ")
                   + presetStopText(stop, AppLocale::en));
    return presetStopText(stop, shownLocale());
}

QString reportPresetLoaded(const QString &path, const PresetLeftOutRows &leftOut)
{
    // The English text is built only when it is logged, while the screen's text is built in every
    // case.
    if (!leftOut.isEmpty())
        AppLogger::log(QStringLiteral("Preset file loaded in part: ") + path + QStringLiteral(": ")
                       + presetLoadedText(leftOut, AppLocale::en));
    return presetLoadedText(leftOut, shownLocale());
}

QString presetUnreadSaveText(AppLocale locale)
{
    // The file error head and the unread-save reason are concatenated directly, with no gap added
    // between them.
    return fileTexts(locale).errorHead + presetLoadTexts(locale).notSavedUnread;
}

QString presetUnreadSaveText() { return presetUnreadSaveText(shownLocale()); }
