#pragma once

#include "i18n/appLocale.h"

#include <QString>

// What a preset load says beside "Preset file loaded." or "Fail to write, Please retry.", in
// English and Japanese: how far a load that stopped came (what the device now holds), and what a
// loaded file held that the device did not get. Values go in as "{name}" (see fillIn).
struct PresetLoadTexts {
    QString sentenceGap;        // between two sentences of one message
    QString notApplied;         // nothing of the preset reached the device's settings
    QString stoppedInKeys;      // {written} {keys} {key} {line}
    QString stoppedInSettings;  // {keys} {written} {settings} {name} {line}
    QString leftOut;            // {rows}
    QString leftOutRow;         // {name} {found} {line} {values}
    QString rowSeparator;
    QString rowsMissing;        // {line} {name}
};

const PresetLoadTexts &presetLoadTexts(AppLocale locale);
