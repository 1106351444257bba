#pragma once

#include <QObject>

#include <QCoroSignal>
#include <QCoroTask>

#include <memory>
#include <optional>

// Announces that a pending result has been delivered.
class ResultSignal : public QObject {
    Q_OBJECT
signals:
    void delivered();
};

// A result that one side delivers once and asynchronous steps await. The side that owns it
// delivers nothing (std::nullopt) when it goes away first, so no step waits for ever; the awaiting
// step resumes from the event loop, never inside the call that delivered.
template <typename T>
class PendingResult {
public:
    void deliver(std::optional<T> value) const
    {
        if (_state->done)
            return;
        _state->done = true;
        _state->value = std::move(value);
        emit _state->signal.delivered();
    }

    bool isDelivered() const { return _state->done; }

    QCoro::Task<std::optional<T>> wait() const
    {
        std::shared_ptr<State> state = _state;  // outlives whoever delivers
        if (!state->done)
            co_await qCoro(&state->signal, &ResultSignal::delivered);
        co_return state->value;
    }

private:
    struct State {
        ResultSignal signal;
        std::optional<T> value;
        bool done = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
