#include "common/func/waker.h"

#include <QCoroTask>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Waker, WakeUpsThatComeInBurstsResumeTheWaitOnceItHolds)
{
    Waker waker;
    bool ready = false;
    const std::function<bool()> isReady = [&] { return ready; };
    QCoro::Task<bool> wait = waker.waitFor(isReady, 5000);
    // Two wake-ups before the waiting step has resumed once, and the condition does not hold yet.
    waker.wake();
    waker.wake();
    QTimer::singleShot(5, [&] {
        waker.wake();
        waker.wake();
        ready = true;
        waker.wake();
        waker.wake();
    });
    EXPECT_TRUE(QCoro::waitFor(wait));
    waker.wake();  // after the wait: reaches nothing
    EXPECT_TRUE(QCoro::waitFor(waker.waitFor(isReady, 10)));

    // Never holds: false once the time is up, however often it was woken.
    Waker idle;
    const std::function<bool()> never = [] { return false; };
    QCoro::Task<bool> timedOut = idle.waitFor(never, 30);
    idle.wake();
    idle.wake();
    EXPECT_FALSE(QCoro::waitFor(timedOut));
}

}  // namespace
