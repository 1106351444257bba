#pragma once

#include "common/func/waker.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

// Runs `work` on a thread of its own and resumes the awaiting step on the user-interface thread with
// its result, so long file work never stalls the event loop. `work` must not throw and must touch
// nothing that the user-interface thread uses meanwhile. Should the awaiting step end first (the
// program closing), the thread still finishes and its result is dropped.
template <typename T>
QCoro::Task<T> runOnWorker(std::function<T()> work)
{
    auto result = std::make_shared<std::optional<T>>();
    QThread *thread = QThread::create([work = std::move(work), result] { result->emplace(work()); });
    // The thread says it finished exactly once, and the waker is this wait's own: one resume.
    Waker finished;
    QObject::connect(thread, &QThread::finished, &finished, &Waker::wake);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    co_await qCoro(&finished, &Waker::woke);
    co_return std::move(**result);
}
