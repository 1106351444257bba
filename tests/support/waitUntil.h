#pragma once

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// How long a test waits for what must come: it returns the moment the condition holds, so only a
// failing test waits this long, and a machine loaded far beyond its cores still gets there.
constexpr int conditionWaitMs = 20000;

// Runs the event loop until the condition holds or the time is up; true when it held.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = conditionWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}
