#include "common/func/waker.h"

#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"

#include <QPointer>

QCoro::Task<bool> Waker::waitFor(std::function<bool()> done, int timeoutMs)
{
    const qint64 deadline = monotonicMs() + scaledMs(timeoutMs);
    QPointer<Waker> self(this);
    // Each round waits on a wait of its own: a burst of wake-ups ends that one round and no more.
    while (self && !done()) {
        const qint64 left = deadline - monotonicMs();
        if (left <= 0)
            break;
        OneShotWait round{int(left)};
        const QMetaObject::Connection woken = connect(this, &Waker::woke, this, round.waker());
        co_await round;
        if (self)
            disconnect(woken);
    }
    co_return done();
}
