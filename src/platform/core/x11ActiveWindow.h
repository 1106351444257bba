#pragma once

#include "platform/core/x11Desktop.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

// The program in front on an X11 desktop, followed by the X server's reports: the root window's
// _NET_ACTIVE_WINDOW is read at the start and again after each report that it changed, and the
// window it names is named (x11ProgramName). Nothing is started and nothing is asked while the
// desktop stays as it is. One look-up runs at a time; reports that come meanwhile make one more
// look-up after it, of the window then in front. A look-up the server leaves unanswered names
// nothing; the next report starts the next one.
class X11ActiveWindow : public QObject {
    Q_OBJECT
public:
    explicit X11ActiveWindow(QObject *parent = nullptr);

    // Connects and starts following; once.
    void start();
    QString displayName() const { return _desktop.displayName(); }

    // How long the connection and each look-up may take (nominal).
    static constexpr int answerLimitMs = 10000;

signals:
    void watching();                          // connected: names follow
    void cannotWatch(const QString &error);   // no display, or it refused or did not answer
    void named(const QString &name);          // the program of the window in front (never empty)
    void connectionEnded();                   // the display went: no more names

private:
    QCoro::Task<> connectAndFollow();
    void lookUpWhenFree();
    QCoro::Task<> lookUp();

    X11Desktop _desktop;
    bool _following = false;
    bool _lookingUp = false;
    bool _changedMeanwhile = false;
};
