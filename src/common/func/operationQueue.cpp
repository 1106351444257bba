/*
 * Hands out turns one at a time. The first caller gets its turn at once; later callers queue a
 * gate and sleep until it signals opened. Releasing a turn either clears running or opens the
 * front gate, so the queue never looks idle between two operations.
 */
#include "common/func/operationQueue.h"

#include <QCoroSignal>

void OperationGate::open()
{
    _open = true;
    emit opened();
}

OperationQueue::Turn &OperationQueue::Turn::operator=(Turn &&other) noexcept
{
    if (this != &other) {
        release();
        _shared = std::move(other._shared);
    }
    return *this;
}

void OperationQueue::Turn::release()
{
    // Moving _shared out first makes a second release, or the destructor after one, do nothing.
    const std::shared_ptr<Shared> shared = std::move(_shared);
    if (!shared)
        return;
    if (shared->waiting.empty()) {
        shared->running = false;
        return;
    }
    const std::shared_ptr<OperationGate> next = shared->waiting.front();
    shared->waiting.pop_front();
    next->open();  // the turn passes on directly: the queue stays running
}

QCoro::Task<OperationQueue::Turn> OperationQueue::turnOf(std::shared_ptr<Shared> shared)
{
    if (!shared->running) {
        shared->running = true;
        co_return Turn(shared);
    }
    const auto gate = std::make_shared<OperationGate>();
    shared->waiting.push_back(gate);
    if (!gate->isOpen())
        co_await qCoro(gate.get(), &OperationGate::opened);
    co_return Turn(shared);
}

bool OperationQueue::idle() const { return !_shared->running && _shared->waiting.empty(); }

QCoro::Task<> OperationQueue::drained()
{
    const std::shared_ptr<Shared> shared = _shared;
    while (shared->running || !shared->waiting.empty()) {
        // Each pass queues behind whatever is current, then drops its turn at once; the loop ends
        // only when nothing runs or waits.
        Turn turn = co_await turnOf(shared);
    }
}
