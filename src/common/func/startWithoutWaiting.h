#pragma once

#include <QCoroTask>

// A step that is started and not awaited runs on by itself to its end.
template <typename T>
void startWithoutWaiting(QCoro::Task<T> task)
{
    Q_UNUSED(task);
}
