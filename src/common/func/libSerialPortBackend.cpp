/*
 * Wraps the libserialport C library as the link's SerialPort and SerialBackend. lookup only
 * records a name; open fetches the library's port once, opens it and, where a system handle is at
 * hand, takes an exclusive lock, so a second open of a busy port fails. Reads and writes never
 * block, while waitReadable blocks up to its timeout, and on Linux interruptWait from another
 * thread ends that wait through an eventfd. Failures are kept as text behind a mutex for
 * lastError, and the listing functions copy every descriptor into Qt strings before freeing the
 * library's ports.
 */
#include "common/func/libSerialPortBackend.h"

#include "common/func/portLock.h"

#include <libserialport.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <atomic>
#include <mutex>

#ifdef Q_OS_LINUX
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace {

QString text(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// SP_ERR_FAIL carries a system failure whose text only the library holds, so its message is
// fetched, copied and freed; the other codes get fixed texts, and an unexpected code shows its
// number.
QString libraryError(sp_return rc)
{
    if (rc == SP_ERR_FAIL) {
        char *message = sp_last_error_message();
        QString result = text(message);
        sp_free_error_message(message);
        return result;
    }
    switch (rc) {
    case SP_ERR_ARG: return QStringLiteral("Invalid arguments were passed to the function");
    case SP_ERR_MEM: return QStringLiteral("A memory allocation failed");
    case SP_ERR_SUPP: return QStringLiteral("The requested operation is not supported");
    default: return QStringLiteral("Unknown serial port error %1").arg(int(rc));
    }
}

class LibSerialPort : public SerialPort {
public:
    explicit LibSerialPort(QString name) : _name(std::move(name))
    {
#ifdef Q_OS_LINUX
        // When eventfd fails it returns -1, _wakeFd stays negative and waitReadable falls back to
        // the library's own wait.
        _wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
#endif
    }
    ~LibSerialPort() override
    {
        // The port is closed before its structure is freed, since sp_close needs that structure.
        close();
        if (_port)
            sp_free_port(_port);
#ifdef Q_OS_LINUX
        if (_wakeFd >= 0)
            ::close(_wakeFd);
#endif
    }

    [[nodiscard]] QString name() const override { return _name; }

    [[nodiscard]] bool open(PortOpenMode mode) override
    {
        if (isOpen())
            return true;
        // The library's port structure is looked up once and kept across later closes and reopens.
        if (!_port) {
            sp_return rc = sp_get_port_by_name(_name.toUtf8().constData(), &_port);
            if (rc != SP_OK) {
                _port = nullptr;
                setError(libraryError(rc));
                return false;
            }
        }
        sp_return rc = sp_open(_port, mode == PortOpenMode::ReadWrite ? SP_MODE_READ_WRITE : SP_MODE_WRITE);
        if (rc != SP_OK) {
            setError(libraryError(rc));
            return false;
        }
        _open = true;
        // A success from sp_open without a usable handle is treated as a failure: the port is
        // closed again and false returned.
        if (!isOpen()) {
            close();
            return false;
        }
        // The link's retry design expects a busy port to refuse a second open, as it does on the
        // system the devices were first made for.
        int fd = -1;
        QString busy;
        // The lock is taken only when a handle is available; without one the open still succeeds,
        // unlocked.
        if (sp_get_port_handle(_port, &fd) == SP_OK && fd >= 0 && !lockPortExclusively(fd, &busy)) {
            close();
            setError(busy);
            return false;
        }
        return true;
    }

    [[nodiscard]] bool isOpen() const override
    {
        if (!_open || !_port)
            return false;
        int fd = -1;
        return sp_get_port_handle(_port, &fd) == SP_OK && fd >= 0;
    }

    void close() override
    {
        if (_open && _port)
            sp_close(_port);
        _open = false;
    }

    [[nodiscard]] QString usbProduct() const override
    {
        if (!_port || sp_get_port_transport(_port) != SP_TRANSPORT_USB)
            return QString();
        return text(sp_get_port_usb_product(_port));
    }

    [[nodiscard]] bool applyConfig(const SerialPortConfig &config) override
    {
        sp_port_config *cfg = nullptr;
        sp_return rc = sp_new_config(&cfg);
        if (rc == SP_OK) {
            // A fresh configuration leaves every field unset, so RTS stays as it is unless given.
            sp_set_config_baudrate(cfg, config.baudRate);
            // Data bits, parity and stop bits are always 8, none and 1; only the rate, DTR and an
            // optional RTS come from the configuration. A failed sp_new_config skips all of this
            // and reports its code.
            sp_set_config_bits(cfg, 8);
            sp_set_config_parity(cfg, SP_PARITY_NONE);
            sp_set_config_stopbits(cfg, 1);
            sp_set_config_dtr(cfg, config.dtr ? SP_DTR_ON : SP_DTR_OFF);
            if (config.rts)
                sp_set_config_rts(cfg, *config.rts ? SP_RTS_ON : SP_RTS_OFF);
            rc = sp_set_config(_port, cfg);
            sp_free_config(cfg);
        }
        if (rc != SP_OK) {
            setError(libraryError(rc));
            return false;
        }
        return true;
    }

    [[nodiscard]] int write(const QByteArray &bytes) override
    {
        // Gives the number of bytes the driver accepted at once, which can be fewer than asked; a
        // negative value is a library code, recorded as text.
        const int rc = sp_nonblocking_write(_port, bytes.constData(), size_t(bytes.size()));
        if (rc < 0)
            setError(libraryError(sp_return(rc)));
        return rc;
    }

    [[nodiscard]] int waitReadable(int timeoutMs) override
    {
#ifdef Q_OS_LINUX
        // The library's own wait cannot be interrupted; a poll on the port's handle beside an
        // eventfd lets the reader stop the moment it is asked to.
        int fd = -1;
        // Taken only when both the eventfd and the port's handle exist; otherwise the library wait
        // below runs.
        if (_wakeFd >= 0 && sp_get_port_handle(_port, &fd) == SP_OK && fd >= 0) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {_wakeFd, POLLIN, 0}};
            // A negative timeout becomes 0, so poll only checks and returns at once.
            const int rc = ::poll(fds, 2, std::max(0, timeoutMs));
            // The eventfd is read to reset its counter, otherwise every later poll would wake at
            // once on the old signal.
            if (fds[1].revents & POLLIN) {
                eventfd_t drained;
                ::eventfd_read(_wakeFd, &drained);
            }
            // An interrupted poll (EINTR) is not a failure; it ends like a timeout.
            if (rc < 0 && errno != EINTR) {
                setError(QString::fromLocal8Bit(strerror(errno)));
                return -1;
            }
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                setError(QStringLiteral("Input/output error"));
                return -1;
            }
            // 1 is returned for data, a timeout or a wake alike, so the caller learns from
            // bytesWaiting whether anything arrived.
            return 1;
        }
#endif
        // Without the eventfd path a wait cannot be cut short, so it is held to at most 20 ms: a
        // 500 ms request waits 20 ms and returns, and the caller loops.
        sp_event_set *events = nullptr;
        sp_return rc = sp_new_event_set(&events);
        if (rc == SP_OK)
            rc = sp_add_port_events(events, _port, sp_event(SP_EVENT_RX_READY | SP_EVENT_ERROR));
        if (rc == SP_OK)
            rc = sp_wait(events, unsigned(std::clamp(timeoutMs, 0, 20)));  // short: a stop stays prompt
        if (events)
            sp_free_event_set(events);
        if (rc != SP_OK) {
            setError(libraryError(rc));
            return -1;
        }
        return 1;
    }

    void interruptWait() override
    {
#ifdef Q_OS_LINUX
        // Each write adds 1 to the counter; several wakes before the next wait collapse into one,
        // as the wait drains them all.
        if (_wakeFd >= 0)
            ::eventfd_write(_wakeFd, 1);
#endif
    }

    [[nodiscard]] int bytesWaiting() override
    {
        // Gives how many received bytes the driver holds; negative values are library codes.
        const int rc = sp_input_waiting(_port);
        if (rc < 0)
            setError(libraryError(sp_return(rc)));
        return rc;
    }

    [[nodiscard]] QByteArray read(int maxBytes) override
    {
        // The buffer is sized to maxBytes (0 for a negative request) and cut down to what was
        // read, so a read with nothing waiting gives an empty array.
        QByteArray buffer(std::max(0, maxBytes), Qt::Uninitialized);
        const int rc = sp_nonblocking_read(_port, buffer.data(), size_t(buffer.size()));
        if (rc < 0) {
            setError(libraryError(sp_return(rc)));
            return {};
        }
        buffer.truncate(rc);
        return buffer;
    }

    // The reader's worker fails and asks for the text on its thread while the user-interface thread
    // may fail another call: the text is guarded.
    [[nodiscard]] QString lastError() const override
    {
        std::lock_guard lock(_errorMutex);
        return _error;
    }

private:
    void setError(QString error)
    {
        std::lock_guard lock(_errorMutex);
        _error = std::move(error);
    }

    QString _name;
    sp_port *_port = nullptr;
    bool _open = false;
    mutable std::mutex _errorMutex;
    QString _error;
    int _wakeFd = -1;  // signalled to end a wait early
};

// The library's transport kinds as display names; a value outside the three known ones is
// "Unknown".
QString transportName(sp_transport t)
{
    switch (t) {
    case SP_TRANSPORT_NATIVE: return QStringLiteral("Native");
    case SP_TRANSPORT_USB: return QStringLiteral("USB");
    case SP_TRANSPORT_BLUETOOTH: return QStringLiteral("Bluetooth");
    }
    return QStringLiteral("Unknown");
}

}  // namespace

std::shared_ptr<SerialPort> LibSerialPortBackend::lookup(const QString &name)
{
    return std::make_shared<LibSerialPort>(name);
}

QList<SerialPortInfo> LibSerialPortBackend::listPorts()
{
    QList<SerialPortInfo> result;
    sp_port **ports = nullptr;
    // A failed listing gives an empty list rather than an error.
    if (sp_list_ports(&ports) != SP_OK)
        return result;
    // The library's array ends with a null pointer.
    for (int i = 0; ports[i]; ++i) {
        sp_port *p = ports[i];
        SerialPortInfo info;
        info.name = text(sp_get_port_name(p));
        info.description = text(sp_get_port_description(p));
        const sp_transport transport = sp_get_port_transport(p);
        info.transport = transportName(transport);
        // USB numbers and texts are read only for USB ports, the address only for Bluetooth ones;
        // other fields keep SerialPortInfo's defaults.
        if (transport == SP_TRANSPORT_USB) {
            sp_get_port_usb_bus_address(p, &info.usbBus, &info.usbAddress);
            sp_get_port_usb_vid_pid(p, &info.vendorId, &info.productId);
            info.usbManufacturer = text(sp_get_port_usb_manufacturer(p));
            info.usbProduct = text(sp_get_port_usb_product(p));
            info.usbSerial = text(sp_get_port_usb_serial(p));
        } else if (transport == SP_TRANSPORT_BLUETOOTH) {
            info.bluetoothAddress = text(sp_get_port_bluetooth_address(p));
        }
        result.append(info);
    }
    // Freed only after every text has been copied into the QStrings above.
    sp_free_port_list(ports);
    return result;
}

// The library reads a port's descriptors when it looks the port up by name, as it does for the list.
QString LibSerialPortBackend::usbSerial(const QString &name)
{
    sp_port *p = nullptr;
    if (sp_get_port_by_name(name.toUtf8().constData(), &p) != SP_OK || !p)
        return QString();
    // A port that is not on USB has no serial, and gives an empty string like a failed lookup.
    const QString serial = sp_get_port_transport(p) == SP_TRANSPORT_USB ? text(sp_get_port_usb_serial(p)) : QString();
    sp_free_port(p);
    return serial;
}

std::shared_ptr<SerialBackend> makeDefaultSerialBackend() { return std::make_shared<LibSerialPortBackend>(); }
