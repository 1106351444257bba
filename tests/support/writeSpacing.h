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

// The least mean spacing that writes started pauseMs (nominal) apart show: the first of them may
// reach the device up to writeDelayJitterMs of real time later after its start than the last does.
// A run of few writes on a shortened clock has little room for that, so the floor is real time.
constexpr int writeDelayJitterMs = 10;
inline double leastMeanSpacing(int pauseMs, qsizetype writes, double scale)
{
    return writes < 2 ? 0 : pauseMs - writeDelayJitterMs / scale / double(writes - 1);
}
