#pragma once

#include <QObject>

#include <QCoroTask>

#include <deque>
#include <memory>

// Operations, one at a time, in the order they were started: a screen's device operations, and the
// routines on one serial port. An operation awaits
// its turn and holds it until the turn object goes away; the next one then resumes from the event
// loop, never inside the call that released it.
class OperationQueue {
    struct Shared;

public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
        Turn(Turn &&other) noexcept = default;
        Turn &operator=(Turn &&other) noexcept;
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn() { release(); }
        void release();

    private:
        std::shared_ptr<Shared> _shared;
    };

    QCoro::Task<Turn> turn() { return turnOf(_shared); }
    // Nothing runs and nothing waits.
    bool idle() const;
    // Completes once every operation started before or while it waits has ended.
    QCoro::Task<> drained();

private:
    // Keeps the queue's state alive in the waiting step, whoever owns the queue.
    static QCoro::Task<Turn> turnOf(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

// One waiting operation's door: opened once, then thrown away.
class OperationGate : public QObject {
    Q_OBJECT
public:
    void open();
    bool isOpen() const { return _open; }

signals:
    void opened();

private:
    bool _open = false;
};

struct OperationQueue::Shared {
    bool running = false;
    std::deque<std::shared_ptr<OperationGate>> waiting;
};
