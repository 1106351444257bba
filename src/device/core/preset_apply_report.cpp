/*
 * Builds the message for a preset image the device did not apply, naming the first line the
 * read-back lacks and the key or setting that stands there.
 */
#include "device/core/preset_apply_report.h"

#include "common/func/appLogger.h"
#include "device/core/preset_load_report.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"
#include "i18n/presetApplyTexts.h"

QString presetNotAppliedText(const PresetNotApplied &notApplied, AppLocale locale)
{
    const PresetApplyTexts &t = presetApplyTexts(locale);
    if (notApplied.line == 0)
        return t.notReadBack;
    // A non-empty key is named in preference to the setting. A setting is named by its caption
    // beside its file name, or by the file name alone.
    const QString what = notApplied.key.isEmpty() ? presetSettingNamed(notApplied.setting, notApplied.caption, locale)
                                                  : fillIn(t.keyNamed, {{"key", notApplied.key}});
    return fillIn(t.notApplied, {{"line", QString::number(notApplied.line)}, {"what", what}});
}

QString reportPresetNotApplied(const QString &path, const PresetNotApplied &notApplied)
{
    AppLogger::log(QStringLiteral("Preset not applied: ") + path + QStringLiteral(": ")
                   + presetNotAppliedText(notApplied, AppLocale::en));
    return presetNotAppliedText(notApplied, LocaleSettings::instance().currentLocale());
}
