/*
 * Checks that a coroutine started with startWithoutWaiting runs to its end on its own, and that an
 * exception escaping it is logged rather than lost. One task fails after a delay, one fails before
 * its first suspension, and one succeeds without adding any log entry.
 */
#include "common/func/appLogger.h"
#include "common/func/backgroundStep.h"
#include "common/func/timeSource.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QCoro::Task<> failsLater()
{
    co_await linkDelay(5);
    throw std::runtime_error("card vanished");
}

QCoro::Task<int> failsAtOnce()
{
    // The co_return below makes this a coroutine, so the throw lands inside the task instead of
    // escaping from the call itself.
    throw std::logic_error("bad state");
    co_return 0;
}

QCoro::Task<int> succeeds()
{
    co_await linkDelay(1);
    co_return 3;
}

TEST(BackgroundStep, AnExceptionThatEscapesAStepStartedWithoutWaitingIsLogged)
{
    AppLogger::clear();
    startWithoutWaiting(failsLater());
    startWithoutWaiting(failsAtOnce());
    startWithoutWaiting(succeeds());
    // Waits well past both delays, so every task has ended before the log is read.
    QCoro::waitFor(linkDelay(50));
    QStringList found;
    for (const QString &entry : AppLogger::logs())
        found.append(entry.mid(entry.indexOf(QStringLiteral("] ")) + 2));
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("Unexpected failure in a background step: bad state"),
                                  QStringLiteral("Unexpected failure in a background step: card vanished")}));
}

}  // namespace
