/*
 * Gives a coroutine one wait that many wake-ups end only once. Waking marks the shared State as
 * woken and, if a coroutine is suspended, posts its resumption to the event loop; the optional
 * timer wakes through the same path. Wakers hold only weak references, and the destructor marks
 * State as over, so later wake-ups or an already queued resume do nothing.
 */
#include "common/func/oneShotWait.h"

#include <QCoreApplication>
#include <QTimer>

struct OneShotWait::State {
    std::coroutine_handle<> waiting;
    bool woken = false;
    bool over = false;  // resumed, or the wait is gone

    static void wake(const std::shared_ptr<State> &state)
    {
        // A second wake, or one after the end, is ignored, so the step resumes at most once.
        if (state->woken || state->over)
            return;
        state->woken = true;
        // When woken before co_await, nothing is posted: await_ready then sees woken and the step
        // does not suspend.
        if (state->waiting)
            post(state);
    }

    // The step resumes from the event loop: the caller of wake() may be in the middle of something
    // the resumed step would tear down.
    static void post(const std::shared_ptr<State> &state)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state] {
                // The queued lambda keeps State alive, but the wait may have ended in the
                // meantime; resuming then would reach a finished step.
                if (state->over)
                    return;
                state->over = true;
                state->waiting.resume();
            },
            Qt::QueuedConnection);
    }
};

OneShotWait::OneShotWait() : _state(std::make_shared<State>()) {}

OneShotWait::OneShotWait(int timeoutMs) : OneShotWait()
{
    _timer = std::make_unique<QTimer>();
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(_timer.get(), &QTimer::timeout, [state = _state] { State::wake(state); });
    _timer->start(std::max(0, timeoutMs));
}

OneShotWait::~OneShotWait() { _state->over = true; }

std::function<void()> OneShotWait::waker() const
{
    return [state = std::weak_ptr<State>(_state)] {
        if (auto alive = state.lock())
            State::wake(alive);
    };
}

bool OneShotWait::Awaiter::await_ready() const noexcept { return state->woken; }

void OneShotWait::Awaiter::await_suspend(std::coroutine_handle<> waiting) const noexcept { state->waiting = waiting; }
