#pragma once

#include "i18n/appLocale.h"

#include <QString>

// Why a step that sends to the device is not taken, in English and Japanese: the screen does not
// know which keyboard layout the device holds (so key names have no codes), or the device on the
// port is not the one whose values are on show. Each says what reads the device again.
struct LayoutTexts {
    QString keyNotSent;       // a key write (its button)
    QString presetNotLoaded;  // the cause of a refused preset text file
    QString macroNotSent;     // a macro transfer
    QString anotherDevice;    // any write, preset load or macro transfer
};

const LayoutTexts &layoutTexts(AppLocale locale);
// The texts of the language in use.
const LayoutTexts &layoutTexts();
