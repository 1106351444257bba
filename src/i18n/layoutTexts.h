#pragma once

#include "i18n/appLocale.h"

#include <QString>

// Why a step that turns key names into the device's codes is not taken while the screen does not
// know which keyboard layout the device holds, in English and Japanese.
struct LayoutTexts {
    QString keyNotSent;       // a key write (its button, All Key Clear)
    QString presetNotLoaded;  // the cause of a refused preset text file
};

const LayoutTexts &layoutTexts(AppLocale locale);
// The texts of the language in use.
const LayoutTexts &layoutTexts();
