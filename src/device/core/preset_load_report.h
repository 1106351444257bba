#pragma once

#include "device/core/first_generation_preset_file.h"
#include "device/core/setting_caption.h"
#include "i18n/appLocale.h"

#include <QString>

// What the status line and the log say when a preset load ends other than whole: how far a load
// whose write failed came, so the user knows what the device now holds, and what a loaded file held
// that the device did not get. A setting is named by the screen's words for it beside the file's
// name (the caption its row carries).

// Where a load whose write failed stopped.
struct PresetStop {
    enum class At {
        Nothing,  // before any setting changed: the image not sent or not applied, "00990;" refused
        Key,      // at a key row: the keys before it are written, and every write of that key sent
        Setting,  // at a setting: every key and the settings before it are written
    };
    At at = At::Nothing;
    int line = 0;          // the file's line of the row whose write failed
    QString name;          // its key or setting
    SettingCaption caption;  // the setting's words on the screens
    int keysWritten = 0;
    int keys = 0;          // the key rows the load writes
    int settingsWritten = 0;
    int settings = 0;      // the settings the load writes
};

// A setting of a preset file by the screen's words for it beside the file's name for it ("Bwd
// Sensitivity (senseBwd)"), or the file's name alone where the settings screens have no words.
QString presetSettingNamed(const QString &name, const SettingCaption &caption, AppLocale locale);

// "Fail to write, Please retry." and what the device now holds.
QString presetStopText(const PresetStop &stop, AppLocale locale);
// "Preset file loaded." and, when the file held more than the device got, what it left out.
QString presetLoadedText(const PresetLeftOutRows &leftOut, AppLocale locale);

// The same in the language in use, shown, and in English in the log (a load that ended whole and
// left nothing out logs nothing). `path` is the preset file's.
QString reportPresetStop(const QString &path, const PresetStop &stop);
QString reportPresetLoaded(const QString &path, const PresetLeftOutRows &leftOut);

// Why a preset is not saved from values on show that were not read from the device (a failed read,
// or a change of the device's that no read has followed yet), in the language in use.
QString presetUnreadSaveText();
QString presetUnreadSaveText(AppLocale locale);
