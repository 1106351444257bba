#pragma once

#include "common/func/appLogger.h"

#include <QCoroTask>

#include <exception>

namespace backgroundStep {

void logBackgroundFailure(const char *what);

template <typename T>
QCoro::Task<> runToEnd(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        logBackgroundFailure(e.what());
    } catch (...) {
        logBackgroundFailure("unknown error");
    }
}

}  // namespace backgroundStep

// A step that is started and not awaited runs on by itself to its end. Nothing awaits its result,
// so a failure that escapes it would vanish: it is written to the log instead.
template <typename T>
void startWithoutWaiting(QCoro::Task<T> task)
{
    QCoro::Task<> running = backgroundStep::runToEnd(std::move(task));
    Q_UNUSED(running);  // runs on when this handle goes
}
