#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QString>
#include "input/modifierRows.h"

// The keyboard tab of the key picker: a PC keyboard whose buttons show and report their legends in
// the device's keyboard layout, the two notes on Mac and Windows modifiers and, unless a single key
// is asked for, the two combination rows.
class InputKeyboard : public ModifierPanel {
    Q_OBJECT
public:
    InputKeyboard(KeyCallback onKey, QString currentKey, const ParamMap &params, int singleKey,
                  QWidget *parent = nullptr);

    const KeyCallback onKey;
    const int singleKey;
};
