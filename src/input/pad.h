#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QString>
#include <QWidget>

// The gamepad tab of the key picker: the buttons, hat switches and stick functions a device can send
// as a game controller, laid over a picture of a gamepad, each reporting "Pad" and its name. Stick
// functions only on a stick model; the additional buttons and the second hat switch on any model not
// flashed with avrdude. A button opens the maker's how-to video on the X-Input helper (the page's
// status line says when the system could not open it).
class InputPad : public QWidget {
    Q_OBJECT
public:
    InputPad(KeyCallback onKey, const ParamMap &params, QString deviceName, QWidget *parent = nullptr);

    const QString deviceName;

    // The page the how-to button opens in the system's browser.
    static QString howToVideoAddress();
};
