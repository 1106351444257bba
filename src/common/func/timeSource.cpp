#include "common/func/timeSource.h"

#include <QElapsedTimer>
#include <QTimer>

#include <QCoroSignal>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<double> g_scale{1.0};
}

void setTimeScale(double scale) { g_scale = scale > 0 ? scale : 1.0; }
double timeScale() { return g_scale; }

int scaledMs(int ms)
{
    if (ms <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(ms * g_scale.load())));
}

std::chrono::milliseconds scaled(int ms) { return std::chrono::milliseconds(scaledMs(ms)); }

QCoro::Task<> linkDelay(int ms)
{
    const int wait = scaledMs(ms);
    if (wait <= 0)
        co_return;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(wait);
    co_await qCoro(&timer, &QTimer::timeout);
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
