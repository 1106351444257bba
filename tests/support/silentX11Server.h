#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A display whose server takes every connection and never says a word: a listening socket where the
// X libraries look for a display, in the abstract name space (nothing on disk to clean up), on a
// number that no server uses. Its name goes into DISPLAY while it lives.
class SilentX11Server {
public:
    SilentX11Server()
    {
        _had = qEnvironmentVariableIsSet("DISPLAY");
        _previous = qgetenv("DISPLAY");
        for (int number = 23000 + ::getpid() % 1000; number < 24000 + ::getpid() % 1000 && _fd < 0; ++number) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
            const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(fd, 16) == 0) {
                _fd = fd;
                _name = ':' + QByteArray::number(number);
            } else {
                ::close(fd);
            }
        }
        if (_fd >= 0)
            qputenv("DISPLAY", _name);
    }
    ~SilentX11Server()
    {
        if (_fd >= 0)
            ::close(_fd);
        _had ? qputenv("DISPLAY", _previous) : qunsetenv("DISPLAY");
    }
    SilentX11Server(const SilentX11Server &) = delete;
    SilentX11Server &operator=(const SilentX11Server &) = delete;

    bool listening() const { return _fd >= 0; }
    QByteArray name() const { return _name; }

private:
    int _fd = -1;
    QByteArray _name;
    QByteArray _previous;
    bool _had = false;
};
