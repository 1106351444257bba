#pragma once

#include "support/emulatedSerial.h"

#include <QMap>

#include <functional>
#include <memory>

// The emulated ports as a board with a boot loader sees them: a port opened, set to 1200 baud and
// closed again is a touch that restarts the board, and what the test planned for that port happens
// then (ports appear, a boot drive is mounted, ...). Installed over the emulated backend for the
// life of the object.
class BootTouchScope {
public:
    explicit BootTouchScope(EmulatedSerialBackend &ports);
    ~BootTouchScope();
    BootTouchScope(const BootTouchScope &) = delete;
    BootTouchScope &operator=(const BootTouchScope &) = delete;

    void onTouch(const QString &port, std::function<void()> then);
    int touches(const QString &port) const { return _touches->value(port); }

private:
    using Plans = QMap<QString, std::function<void()>>;
    EmulatedSerialBackend &_ports;
    std::shared_ptr<Plans> _plans = std::make_shared<Plans>();
    std::shared_ptr<QMap<QString, int>> _touches = std::make_shared<QMap<QString, int>>();
};
