#include "common/func/portTurns.h"

#include <QHash>

namespace {

// Only ports in use have a queue; all on the user-interface thread.
QHash<QString, OperationQueue> &queues()
{
    static QHash<QString, OperationQueue> all;
    return all;
}

}  // namespace

PortTurn::~PortTurn()
{
    _turn.release();
    const auto it = queues().find(_portName);
    if (it != queues().end() && it->idle())
        queues().erase(it);
}

QCoro::Task<PortTurn> waitForTurn(QString portName)
{
    OperationQueue queue = queues()[portName];  // shares the port's queue
    OperationQueue::Turn turn = co_await queue.turn();
    co_return PortTurn(std::move(turn), portName);
}
