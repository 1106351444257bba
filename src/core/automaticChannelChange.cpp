/*
 * Wires the foreground watcher to the throttled channel change: the watcher lives under `owner`,
 * the throttle under the watcher, and each non-empty reported name starts a throttled check.
 */
#include "core/automaticChannelChange.h"

#include "common/func/backgroundStep.h"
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
    // The throttle is the connection's context, so the slot runs on its thread and stops once the
    // throttle is gone.
    QObject::connect(watcher, &ActiveWindowWatcher::processNameChanged, throttle, [throttle](const QString &name) {
        if (name.isEmpty())
            return;
        startWithoutWaiting(throttle->checkActiveProcessChannel(name));
    });
    return watcher;
}
