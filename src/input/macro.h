#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QString>
#include <QWidget>

// The macro tab of the key picker: one button per macro the model stores ("Macro.1" ...), ten to a
// row, and the dual-trigger caution unless a single key is asked for or the model is an avrdude
// model. The model is read once, when the tab is first shown.
class InputMacro : public QWidget {
    Q_OBJECT
public:
    InputMacro(KeyCallback onKey, const ParamMap &params, QString deviceName, int singleKey,
               QWidget *parent = nullptr);

    const QString deviceName;
    const int singleKey;
};
