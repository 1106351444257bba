#pragma once

#include "device/core/setting_caption.h"
#include "i18n/appLocale.h"

#include <QString>

// What the status line and the log say when the device was sent a preset image and told to apply
// it, and the channel read back after it does not show it: the load is never reported as done then.

struct PresetNotApplied {
    int line = 0;  // the first line of the image the channel read back does not hold; 0: not read back
    // What stands at that line: its setting (by the name the image and the parameter map give it)
    // or its key; the message names it by the screen's words.
    QString setting;
    QString key;
    SettingCaption caption;  // the setting's words on the screens
};

QString presetNotAppliedText(const PresetNotApplied &notApplied, AppLocale locale);

// The same in the language in use, shown, and in English in the log. `path` is the preset file's.
QString reportPresetNotApplied(const QString &path, const PresetNotApplied &notApplied);
