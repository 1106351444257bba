#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A private X server (Xvfb) for one test, on a display number it picks itself (so tests that run
// side by side never share one), with DISPLAY naming it while it lives. It admits only clients that
// show its cookie, which XAUTHORITY's file holds for it, as a desktop's login does. The test can
// stop the server dead (SIGSTOP), as a hung server is, and let it go on.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    static bool installed();
    bool started() const { return !_name.isEmpty(); }
    QByteArray name() const { return _name; }  // ":N"
    qint64 pid() const { return _server.processId(); }
    void pause();
    void resume();
    // Makes the authority file hold a wrong cookie for the display.
    void spoilCookie();

private:
    bool writeAuthority(const QByteArray &cookie, const QByteArray &number);

    QTemporaryDir _dir;
    QProcess _server;
    QByteArray _name;
    QByteArray _cookie;
    QByteArray _previousDisplay, _previousAuthority;
    bool _hadDisplay = false, _hadAuthority = false;
};
