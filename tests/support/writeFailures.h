#pragma once

#include "support/deviceEmulator.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

// Writes that fail at an emulated port, chosen by the test: the bytes are lost and the port reports
// a write error. The link tries a command five times before it reports it as failed, so a failure
// the user is to see needs five.
class WriteFailures {
public:
    // Takes the device's write check; the failures last as long as this object's owner says, and
    // the owner must outlive the device's use of them.
    explicit WriteFailures(DeviceEmulator &device);

    // The next `times` writes whose bytes start with prefix fail.
    void failWrites(const QByteArray &prefix, int times);
    // The next `times` writes that the given test picks fail (such as every write to one register).
    void failWritesWhere(std::function<bool(const QByteArray &bytes)> picks, int times);
    const QList<QByteArray> &refusedWrites() const { return _refused; }

private:
    QList<std::pair<std::function<bool(const QByteArray &)>, int>> _failures;
    QList<QByteArray> _refused;
};
