#pragma once

class ActiveWindowWatcher;
class QObject;

// Starts the foreground watcher; it lives (and its poller runs) as long as `owner`.
ActiveWindowWatcher *startActiveWindowHook(QObject *owner);

// The automatic channel change of the main window: every non-empty name the watcher reports goes to
// the throttle, which runs the channel change. Returns at once; everything lives as long as `owner`.
ActiveWindowWatcher *activeWindowCheck(QObject *owner);
