/*
 * Holds the clock scale and the window floor in atomics readable from any thread; every pause and
 * window is derived from them, and the monotonic clock starts on its first call.
 */
#include "common/func/timeSource.h"

#include "common/func/oneShotWait.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
std::atomic<int> g_windowFloor{readWindowFloorMs};
}

void setTimeScale(double scale) { g_scale = scale > 0 ? scale : 1.0; }
double timeScale() { return g_scale; }

int scaledMs(int ms)
{
    if (ms <= 0)
        return 0;
    // Rounding could give 0: a 1 ms pause at scale 0.1 becomes 1.
    return std::max(1, static_cast<int>(std::lround(ms * g_scale.load())));
}


// At scale 0.1 a 2000 ms window scales to 200 and stays 200; a 100 ms window scales to 10 but
// stays 100.
int readWindowMs(int ms) { return std::max(scaledMs(ms), std::min(ms, g_windowFloor.load())); }

void setReadWindowFloor(int ms) { g_windowFloor = std::max(ms, 0); }

QCoro::Task<> linkDelay(int ms)
{
    const int wait = scaledMs(ms);
    if (wait <= 0)
        co_return;
    OneShotWait pause(wait);
    co_await pause;
}

qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
