#pragma once

#include "core/devicePageLogic.h"
#include "core/mouseParameters.h"

#include <QCoroTask>

// The mouse and trackball page's state and writes. It never reads the device: it shows the
// screen's map and writes each change to the current channel, keeping in the map what the device
// took.
class MouseCursorLogic : public DevicePageLogic {
    Q_OBJECT
public:
    MouseCursorLogic(QString address, ScreenParams params, QString deviceName, QObject *parent = nullptr);

    // Taken once, when the page opens; 0 when the map holds none. A channel outside 0 to 9 has no
    // register block, and writes to it are refused.
    int channel = 0;

    MouseLayout layout() const { return mouseLayoutFor(profile()); }
    std::optional<int> value(const QString &name) const { return params.value(name); }
    bool checked(const QString &name) const { return value(name) == 1; }

    // One register write; on success the value enters the map and "complete;" follows.
    QCoro::Task<> writeParameter(QString name, int value);
    QCoro::Task<> changeBallKeyContinue(int type, int value);
    QCoro::Task<> openOsMouseSetting();
};
