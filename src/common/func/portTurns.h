#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

// Routines on one port run one at a time, in the order they were called: a routine waits for its
// turn on the port before it opens it, and holds the turn to its very end, its own pauses included.
// Overlapping callers (a write started without waiting, quick presses on a page) thus wait instead
// of failing the exclusive open. Ports are told apart by their names; different ports never wait
// for each other.
class PortTurn {
public:
    PortTurn() = default;
    PortTurn(PortTurn &&other) noexcept;
    PortTurn &operator=(PortTurn &&other) noexcept;
    ~PortTurn();  // the next waiting routine on the port goes on

    struct Line;

private:
    friend QCoro::Task<PortTurn> waitForTurn(QString portName);
    explicit PortTurn(std::shared_ptr<Line> line) : _line(std::move(line)) {}
    void release();

    std::shared_ptr<Line> _line;
};

// Resumes once every routine called earlier on the port has ended.
QCoro::Task<PortTurn> waitForTurn(QString portName);
