#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// The first step of talking to an X server: a socket connected to the display that a DISPLAY value
// names, and the credentials that the user's authority file holds for it. It is done here rather
// than by the protocol library, which would connect and wait for the server's greeting in one call
// that nothing can break off: a server that accepts and never answers would hold that call for
// ever. With the socket in hand, the caller can wake a greeting that never comes (shutdown()).
// Every call here blocks, so it runs on a worker thread.

struct X11DisplaySocket {
    int fd = -1;        // connected, or -1 (then `error` says why)
    int screen = 0;     // the screen the name chose (":0.1" chooses screen 1)
    QByteArray authName;  // "MIT-MAGIC-COOKIE-1", or empty when the file holds nothing for the display
    QByteArray authData;
    QString error;
};

// Connects to the display. `calledOff` is looked at while a connection is being made (a host that
// never answers): once it is set, the attempt gives up within a tenth of a second.
X11DisplaySocket connectToX11Display(const QByteArray &display, const std::atomic<bool> &calledOff);
