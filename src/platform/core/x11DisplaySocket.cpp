/*
 * Turns a DISPLAY value into a connected socket and its credentials. xcb_parse_display splits the
 * value into host, display number and screen, and then either a local Unix socket or a TCP
 * connection to port 6000 plus the number is opened. Every connect runs non-blocking through
 * connectWatching, which polls in tenths of a second so the shared calledOff flag can end a
 * hanging attempt. The peer address is known only after connecting; peerForAuthority turns it into
 * the family and address under which XauGetBestAuthByAddr looks up an MIT-MAGIC-COOKIE-1 entry. A
 * failure comes back as a message in error, with fd left at -1.
 */
#include "platform/core/x11DisplaySocket.h"

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Display N is reached over TCP at port 6000 + N.
constexpr int firstTcpPort = 6000;
constexpr int calledOffLookMs = 100;
// The address families of the authority file for a network peer (the protocol's own numbers).
constexpr unsigned short familyInternet = 0;
constexpr unsigned short familyInternet6 = 6;

QString systemError(const QByteArray &display, int error)
{
    return QStringLiteral("cannot connect to the X11 display '") + QString::fromLocal8Bit(display)
         + QStringLiteral("': ") + QString::fromLocal8Bit(std::strerror(error));
}

// Connects a non-blocking socket, looking every tenth of a second whether the attempt was called
// off. Returns 0 or the error number; the socket is left blocking as it was made.
int connectWatching(int fd, const sockaddr *address, socklen_t length, const std::atomic<bool> &calledOff)
{
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int error = 0;
    if (::connect(fd, address, length) != 0) {
        error = errno;
        // An immediate success, or any error other than EINPROGRESS, is returned as it is; only a
        // pending connect is waited on.
        if (error == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            int ready = 0;
            // Each poll waits at most calledOffLookMs, so a set flag is seen within about 100 ms.
            // A return of 0 means the wait timed out, and the loop looks again.
            while (!calledOff && (ready = ::poll(&wait, 1, calledOffLookMs)) == 0) {
            }
            // Once the socket is writable, SO_ERROR holds the outcome of the connect: 0 on
            // success, otherwise the error number.
            socklen_t size = sizeof error;
            if (calledOff)
                error = ECANCELED;
            else if (ready < 0)
                error = errno;
            else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return error;
}

// A display on this machine: the server's socket in the abstract name space first, then in the file
// system, as the X libraries look for it.
int connectLocal(int number, const std::atomic<bool> &calledOff, int &error)
{
    // For display 1 the path is /tmp/.X11-unix/X1.
    const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
    for (const bool abstract : {true, false}) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const qsizetype offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
        std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
        // The abstract length counts the leading NUL but no trailing one, because abstract names
        // are matched over their whole length. The file-system path counts its terminating NUL,
        // which the zeroed address supplies.
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            error = errno;
            return -1;
        }
        error = connectWatching(fd, reinterpret_cast<const sockaddr *>(&address), length, calledOff);
        if (error == 0)
            return fd;
        ::close(fd);
        // A called-off attempt returns at once instead of trying the file-system socket. Any other
        // failure moves on to that socket, and after both fail, error holds the last failure.
        if (error == ECANCELED)
            return -1;
    }
    return -1;
}

int connectTcp(const QByteArray &host, int number, const std::atomic<bool> &calledOff, int &error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray port = QByteArray::number(firstTcpPort + number);
    // getaddrinfo's own error codes are not errno values, so any failure to resolve is reported as
    // EHOSTUNREACH.
    if (::getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found) {
        error = EHOSTUNREACH;
        return -1;
    }
    int fd = -1;
    error = EHOSTUNREACH;
    // Each resolved address is tried in turn until one connects or the attempt is called off;
    // error keeps the most recent failure.
    for (addrinfo *a = found; a && fd < 0 && !calledOff; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        error = connectWatching(fd, a->ai_addr, a->ai_addrlen, calledOff);
        if (error != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

// How the authority file names the machine at the other end: this machine by its host name (a local
// socket, or a loopback address), any other by its address.
void peerForAuthority(int fd, unsigned short &family, QByteArray &address)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    family = FamilyLocal;
    // The zeroed buffer, together with the size minus one, keeps the host name NUL-terminated even
    // when it is cut off.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    address = QByteArray(host);
    // When the peer cannot be read, the local host name stands.
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0)
        return;
    if (peer.ss_family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(&peer);
        const auto *bytes = reinterpret_cast<const char *>(&in->sin_addr);
        // An address whose first byte is 127 is loopback, so it keeps the local family.
        if (bytes[0] != 127) {
            family = familyInternet;
            address = QByteArray(bytes, 4);
        }
    } else if (peer.ss_family == AF_INET6) {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(&peer);
        const auto *bytes = reinterpret_cast<const char *>(&in6->sin6_addr);
        // In an IPv4-mapped IPv6 address, the IPv4 address is the last 4 bytes, so it is looked up
        // as plain IPv4.
        if (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr)) {
            if (bytes[12] != 127) {
                family = familyInternet;
                address = QByteArray(bytes + 12, 4);
            }
        } else if (!IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr)) {
            family = familyInternet6;
            address = QByteArray(bytes, 16);
        }
    }
}

}  // namespace

X11DisplaySocket connectToX11Display(const QByteArray &display, const std::atomic<bool> &calledOff)
{
    X11DisplaySocket result;
    char *hostText = nullptr;
    int number = 0;
    // For ":0" the host is empty and the number and screen are 0. For "box:1.2" the host is "box",
    // the number is 1 and the screen is 2, which gives TCP port 6001.
    if (!xcb_parse_display(display.constData(), &hostText, &number, &result.screen)) {
        result.error = QStringLiteral("cannot read the X11 display name '") + QString::fromLocal8Bit(display)
                     + QLatin1Char('\'');
        return result;
    }
    const QByteArray host(hostText);
    // The host text is the caller's to free, so it is copied before it is freed.
    std::free(hostText);
    int error = 0;
    // An empty host or "unix" means a socket on this machine.
    const bool local = host.isEmpty() || host == "unix";
    result.fd = local ? connectLocal(number, calledOff, error) : connectTcp(host, number, calledOff, error);
    if (result.fd < 0) {
        result.error = systemError(display, error);
        return result;
    }
    unsigned short family = FamilyLocal;
    QByteArray address;
    peerForAuthority(result.fd, family, address);
    const QByteArray numberText = QByteArray::number(number);
    char cookieName[] = "MIT-MAGIC-COOKIE-1";
    char *names[] = {cookieName};
    // The length leaves out the array's terminating NUL, giving 18 bytes. Passing only this one
    // name limits the search to cookie entries.
    int nameLengths[] = {int(sizeof cookieName - 1)};
    // When no entry matches, authName and authData stay empty and the result still carries the
    // connected fd.
    if (Xauth *auth = XauGetBestAuthByAddr(family, address.size(), address.constData(), numberText.size(),
                                           numberText.constData(), 1, names, nameLengths)) {
        result.authName = QByteArray(auth->name, auth->name_length);
        result.authData = QByteArray(auth->data, auth->data_length);
        // The entry is released through the Xau library once its fields have been copied.
        XauDisposeAuth(auth);
    }
    return result;
}
