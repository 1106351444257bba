#pragma once

#include "i18n/appLocale.h"

#include <QString>

// What the preset operations say beside the screens' own texts, in English and Japanese: how far a
// load that stopped came (what the device now holds), what a loaded file held that the device did
// not get, and why a preset was not saved from values that were not read. Values go in as "{name}"
// (see fillIn).
struct PresetLoadTexts {
    QString sentenceGap;        // between two sentences of one message
    QString labelLineGap;       // where a setting's label breaks its line on the page
    QString notApplied;         // nothing of the preset reached the device's settings
    QString stoppedInKeys;      // {written} {keys} {key} {line}
    QString stoppedInSettings;  // {keys} {written} {settings} {setting}
    QString leftOut;            // {rows}
    QString leftOutRow;         // {setting} {found} {values}
    QString rowSeparator;
    QString rowsMissing;        // {line} {setting}
    // A setting named by the screen's words for it and the file's name: with or without its line.
    QString labelled;           // {label} {name}
    QString labelledAt;         // {label} {name} {line}
    QString unlabelledAt;       // {name} {line}
    QString notSavedUnread;     // after "Error:"
};

const PresetLoadTexts &presetLoadTexts(AppLocale locale);
