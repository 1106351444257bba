#pragma once

#include "common/func/operationQueue.h"

#include <QCoroTask>
#include <QString>

// Routines on one port run one at a time, in the order they were called: a routine waits for its
// turn on the port before it opens it, and holds the turn to its very end, its own pauses included.
// Overlapping callers (a write started without waiting, quick presses on a page) thus wait instead
// of failing the exclusive open. Ports are told apart by their names; different ports never wait
// for each other.
class PortTurn {
public:
    PortTurn() = default;
    PortTurn(OperationQueue::Turn turn, QString portName) : _turn(std::move(turn)), _portName(std::move(portName)) {}
    PortTurn(PortTurn &&other) noexcept = default;
    PortTurn &operator=(PortTurn &&other) noexcept = default;
    ~PortTurn();  // the next waiting routine on the port goes on

private:
    OperationQueue::Turn _turn;
    QString _portName;
};

// Resumes once every routine called earlier on the port has ended.
QCoro::Task<PortTurn> waitForTurn(QString portName);
