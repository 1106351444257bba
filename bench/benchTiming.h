#pragma once

#include "common/func/timeSource.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

// Prints measured / mandated time for the best of several runs; each run measures itself and gives
// its milliseconds (for a time that ends before the step does).
inline double benchRatioMeasured(const char *name, double mandatedMs, int runs, const std::function<double()> &run)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, run());
    const double ratio = best / mandatedMs;
    std::printf("%-20s measured %8.1f ms  mandated %8.1f ms  ratio %.3f %s\n", name, best, mandatedMs, ratio,
                ratio <= 1.05 ? "" : "(over 1.05)");
    return ratio;
}

// Runs a step several times at full protocol time and prints measured / mandated time (best run).
// `prepare`, when given, runs before each step, untimed.
inline double benchRatio(const char *name, double mandatedMs, int runs, const std::function<void()> &step,
                         const std::function<void()> &prepare = {})
{
    return benchRatioMeasured(name, mandatedMs, runs, [&] {
        if (prepare)
            prepare();
        QElapsedTimer clock;
        clock.start();
        step();
        return double(clock.nsecsElapsed()) / 1e6;
    });
}

// The longest time the event loop went without turning while it runs: a 1 ms timer notes the gaps
// between its ticks (a gap includes the 1 ms the timer waits by itself).
class StallProbe {
public:
    StallProbe()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            const qint64 now = _clock.nsecsElapsed();
            _longestNs = std::max(_longestNs, now - _lastNs);
            _lastNs = now;
        });
        _clock.start();
        _lastNs = _clock.nsecsElapsed();
        _timer.start();
    }
    double longestMs() const { return double(_longestNs) / 1e6; }

private:
    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _lastNs = 0;
    qint64 _longestNs = 0;
};
