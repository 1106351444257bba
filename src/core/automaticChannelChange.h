#pragma once

// The automatic channel change of a run: the foreground watcher's names, through the throttle, to
// the channel change of every port.

class ActiveWindowWatcher;
class QObject;

// Starts the foreground watcher; it lives (and what it reads the desktop through) as long as `owner`.
ActiveWindowWatcher *startActiveWindowHook(QObject *owner);

// The automatic channel change of the main window: every non-empty name the watcher reports goes to
// the throttle, which runs the channel change. Returns at once; everything lives as long as `owner`.
ActiveWindowWatcher *activeWindowCheck(QObject *owner);
