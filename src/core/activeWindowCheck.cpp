/*
 * Wires the foreground watcher to the throttled channel change: the watcher is made a child of
 * `owner` and started, and the throttle, a child of the watcher, gets each non-empty name the
 * watcher reports.
 */
#include "core/activeWindowCheck.h"

#include "core/activeWindowWatcher.h"
#include "core/channelChange.h"
#include "core/channelChangeThrottle.h"

ActiveWindowWatcher *startActiveWindowHook(QObject *owner)
{
    auto *watcher = new ActiveWindowWatcher(owner);
    watcher->watchActiveWindow();
    return watcher;
}

ActiveWindowWatcher *activeWindowCheck(QObject *owner)
{
    ActiveWindowWatcher *watcher = startActiveWindowHook(owner);
    auto *throttle = new ChannelChangeThrottle(
        ownProcessName(), [](QString name) { return _executeChannelChange(std::move(name)); },
        monotonicThrottleClock(), watcher);
    QObject::connect(watcher, &ActiveWindowWatcher::processNameChanged, throttle, [throttle](const QString &name) {
        // An empty name never reaches the throttle, so it neither runs a change nor moves the
        // throttle's time.
        if (name.isEmpty())
            return;
        QCoro::Task<> check = throttle->checkActiveProcessChannel(name);  // started, not awaited
        Q_UNUSED(check);
    });
    return watcher;
}
