#include "common/func/waker.h"

#include "common/func/timeSource.h"

#include <QCoroSignal>
#include <QTimer>

QCoro::Task<bool> Waker::waitFor(std::function<bool()> done, int timeoutMs)
{
    if (done())
        co_return true;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    connect(&timer, &QTimer::timeout, this, [&] {
        timedOut = true;
        wake();
    });
    timer.start(scaledMs(timeoutMs));
    while (!done() && !timedOut)
        co_await qCoro(this, &Waker::woke);
    co_return done();
}
