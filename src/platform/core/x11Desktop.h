#pragma once

#include "platform/core/x11Connection.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

// What the X11 desktop says about its windows, read through a connection of the program's own: the
// window in front (the root window's _NET_ACTIVE_WINDOW, which the window manager keeps) and every
// change of it, the desktop's list of windows (_NET_CLIENT_LIST), and the program each window
// belongs to (x11ProgramName). Every question has a time limit; nothing here waits for the server.
class X11Desktop : public QObject {
    Q_OBJECT
public:
    explicit X11Desktop(QObject *parent = nullptr);

    // Connects to the display DISPLAY names and learns the names it needs; empty when done, else why not.
    QCoro::Task<QString> open(int limitMs);
    QString displayName() const { return _connection.displayName(); }

    // The window in front; 0 when none is; nothing when the server did not answer.
    QCoro::Task<std::optional<quint32>> activeWindow(int limitMs);
    // The desktop's windows, in its order (at most the first mostListedWindows).
    QCoro::Task<std::optional<std::vector<quint32>>> listedWindows(int limitMs);
    // The program of each window (empty for a window that names none or is gone), in order; nothing
    // when the server did not answer them all within limitMs.
    QCoro::Task<std::optional<QStringList>> programNames(std::vector<quint32> windows, int limitMs);
    // From now on each change of the window in front is reported (activeWindowChanged).
    void followActiveWindow();

    static constexpr quint32 mostListedWindows = 1024;

signals:
    void activeWindowChanged();
    void lost();  // the connection to the display broke

private:
    QCoro::Task<std::optional<std::vector<quint32>>> windowList(quint32 property, quint32 longest, int limitMs);

    X11Connection _connection;
    quint32 _activeWindowAtom = 0;
    quint32 _clientListAtom = 0;
    quint32 _processIdAtom = 0;
};
