/*
 * Drives an X11Desktop. start opens the display and then subscribes to active-window reports, and
 * each report marks a change and asks for a look-up. lookUpWhenFree starts a look-up only while
 * following, with none running and a change pending, so a burst of reports collapses into one
 * further look-up. Each look-up asks for the active window, then its program's name, emits named
 * for a non-empty name and then checks for pending changes again. Losing the display clears the
 * following flag, which stops later look-ups.
 */
#include "platform/core/x11ActiveWindow.h"

#include "common/func/backgroundStep.h"

#include <QPointer>

X11ActiveWindow::X11ActiveWindow(QObject *parent) : QObject(parent)
{
    connect(&_desktop, &X11Desktop::activeWindowChanged, this, [this] {
        _changedMeanwhile = true;
        lookUpWhenFree();
    });
    connect(&_desktop, &X11Desktop::lost, this, [this] {
        _following = false;
        emit connectionEnded();
    });
}

void X11ActiveWindow::start() { startWithoutWaiting(connectAndFollow()); }

QCoro::Task<> X11ActiveWindow::connectAndFollow()
{
    QPointer<X11ActiveWindow> self(this);
    const QString error = co_await _desktop.open(answerLimitMs);
    if (!self)
        co_return;
    if (!error.isEmpty()) {
        emit cannotWatch(error);
        co_return;
    }
    _following = true;
    // Reports first, then the first look-up: a change in between is reported and looked up again.
    _desktop.followActiveWindow();
    emit watching();
    // A receiver of watching may have deleted this object, so the guard is checked again before
    // any member is touched.
    if (self) {
        _changedMeanwhile = true;
        lookUpWhenFree();
    }
}

void X11ActiveWindow::lookUpWhenFree()
{
    if (!_following || _lookingUp || !_changedMeanwhile)
        return;
    _lookingUp = true;
    _changedMeanwhile = false;
    startWithoutWaiting(lookUp());
}

QCoro::Task<> X11ActiveWindow::lookUp()
{
    QPointer<X11ActiveWindow> self(this);
    QString name;
    const std::optional<quint32> window = co_await _desktop.activeWindow(answerLimitMs);
    if (!self)
        co_return;
    // No window in front leaves nothing to name, not even the one before it.
    if (window && *window != 0) {
        std::vector<quint32> windows(1, *window);
        const std::optional<QStringList> names = co_await _desktop.programNames(std::move(windows), answerLimitMs);
        if (!self)
            co_return;
        if (names && !names->isEmpty())
            name = names->front();
    }
    _lookingUp = false;
    if (!name.isEmpty()) {
        emit named(name);
        if (!self)
            co_return;
    }
    lookUpWhenFree();
}
