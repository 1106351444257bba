#pragma once

#include "common/func/timeSource.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

// Runs a step several times at full protocol time and prints measured / mandated time (best run).
inline double benchRatio(const char *name, double mandatedMs, int runs, const std::function<void()> &step)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        step();
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    const double ratio = best / mandatedMs;
    std::printf("%-20s measured %8.1f ms  mandated %8.1f ms  ratio %.3f %s\n", name, best, mandatedMs, ratio,
                ratio <= 1.05 ? "" : "(over 1.05)");
    return ratio;
}
