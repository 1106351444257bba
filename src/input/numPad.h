#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QString>
#include "input/modifierRows.h"

// The num-pad, mouse and function tab of the key picker: the keypad, the mouse and media keys (fewer
// on an avrdude model), the model's own keys under "Device Control" and, unless a single key is
// asked for, the two combination rows.
class InputNumPad : public ModifierPanel {
    Q_OBJECT
public:
    InputNumPad(KeyCallback onKey, QString currentKey, const ParamMap &params, QString deviceName,
                int singleKey, QWidget *parent = nullptr);

    const KeyCallback onKey;
    const QString deviceName;
    const int singleKey;
};
