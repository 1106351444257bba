#pragma once

#include "i18n/appLocale.h"

#include <QString>

// What a preset load of the RP2354 models says when the device was sent the image and told to
// apply it, but the channel read back after it does not show it applied, in English and Japanese.
// Values go in as "{name}" (see fillIn).
struct PresetApplyTexts {
    QString notApplied;   // {line}: the first line of the image the channel read back does not hold;
                          // {what}: its key (keyNamed) or its setting
    QString keyNamed;     // {key}
    QString notReadBack;  // the channel could not be read back after it
};

const PresetApplyTexts &presetApplyTexts(AppLocale locale);
