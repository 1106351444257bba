#pragma once

#include <QList>

// The mean time between the moments a device received a run of writes, in nominal milliseconds.
// A pacing is judged on the mean: the device sees each write a little after it started, by a
// delay that a loaded machine varies from one write to the next, while a missing pause shortens
// every gap alike.
inline double meanSpacing(const QList<qint64> &receivedAtMs, double scale)
{
    if (receivedAtMs.size() < 2)
        return 0;
    return double(receivedAtMs.last() - receivedAtMs.first()) / double(receivedAtMs.size() - 1) / scale;
}
