#pragma once

#include <coroutine>
#include <functional>
#include <memory>

class QTimer;

// One wait of one asynchronous step, made for that wait and gone after it. Whatever may end the wait
// calls a callable from waker() on the user-interface thread, any number of times; the
// step resumes exactly once, from the event loop, never inside the call that woke it. Nothing can
// reach the step through the wait once it has resumed or the wait is gone: late wake-ups fall on
// shared state that outlives it.
//
//     OneShotWait wait(timeoutMs);
//     connect(source, &Source::changed, source, wait.waker());
//     co_await wait;
//     if (wait.timedOut()) ...
class OneShotWait {
public:
    OneShotWait();
    // Wakes by itself after timeoutMs real milliseconds (0 or less: at the next turn of the loop).
    explicit OneShotWait(int timeoutMs);
    ~OneShotWait();
    OneShotWait(const OneShotWait &) = delete;
    OneShotWait &operator=(const OneShotWait &) = delete;

    // A callable that ends this wait; it stays harmless after the wait is over.
    std::function<void()> waker() const;

private:
    struct State;

public:
    // What co_await works with; it shares the wait's state, so the wait itself is never copied.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiting) const noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

private:
    std::shared_ptr<State> _state;
    std::unique_ptr<QTimer> _timer;
};
