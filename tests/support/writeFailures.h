#pragma once

#include "support/deviceEmulator.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <utility>

// Writes that fail at an emulated port, chosen by the test: the bytes are lost and the port reports
// a write error. The link tries a command five times before it reports it as failed, so a failure
// the user is to see needs five.
class WriteFailures {
public:
    // Takes the device's write check. The check keeps the failures' state alive by itself, so a
    // device that outlives this object stays harmless.
    explicit WriteFailures(DeviceEmulator &device);

    // The next `times` writes whose bytes start with prefix fail.
    void failWrites(const QByteArray &prefix, int times);
    // The next `times` writes that the given test picks fail (such as every write to one register).
    void failWritesWhere(std::function<bool(const QByteArray &bytes)> picks, int times);
    const QList<QByteArray> &refusedWrites() const { return _state->refused; }

private:
    struct State {
        QList<std::pair<std::function<bool(const QByteArray &)>, int>> failures;
        QList<QByteArray> refused;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
