/*
 * Wraps every emulated port in a watcher. Closing an open port whose last accepted configuration
 * was 1200 baud counts as a touch and runs the plan stored for that port name. The scope owns the
 * plans and the counts through shared pointers and gives the backend's callback only weak ones. A
 * wrapper that outlives the scope therefore does nothing on a touch.
 */
#include "support/emulatedBootPorts.h"

namespace {

// Passes everything to the emulated port and watches for the touch.
class WatchedPort : public SerialPort {
public:
    WatchedPort(std::shared_ptr<SerialPort> inner, std::function<void()> touched)
        : _inner(std::move(inner)), _touched(std::move(touched))
    {
    }

    [[nodiscard]] QString name() const override { return _inner->name(); }
    [[nodiscard]] bool open(PortOpenMode mode) override
    {
        // Only a configuration applied during this opening can make the close a touch.
        _baud = 0;
        return _inner->open(mode);
    }
    [[nodiscard]] bool isOpen() const override { return _inner->isOpen(); }
    void close() override
    {
        // Read before closing, since the inner port is no longer open afterwards.
        const bool touch = _inner->isOpen() && _baud == 1200;
        _inner->close();
        _baud = 0;
        if (touch && _touched)
            _touched();
    }
    [[nodiscard]] QString usbProduct() const override { return _inner->usbProduct(); }
    [[nodiscard]] bool applyConfig(const SerialPortConfig &config) override
    {
        const bool applied = _inner->applyConfig(config);
        // A refused configuration leaves the earlier baud rate in place.
        if (applied)
            _baud = config.baudRate;
        return applied;
    }
    [[nodiscard]] int write(const QByteArray &bytes) override { return _inner->write(bytes); }
    [[nodiscard]] int waitReadable(int timeoutMs) override { return _inner->waitReadable(timeoutMs); }
    void interruptWait() override { _inner->interruptWait(); }
    [[nodiscard]] int bytesWaiting() override { return _inner->bytesWaiting(); }
    [[nodiscard]] QByteArray read(int maxBytes) override { return _inner->read(maxBytes); }
    [[nodiscard]] QString lastError() const override { return _inner->lastError(); }

private:
    std::shared_ptr<SerialPort> _inner;
    std::function<void()> _touched;
    int _baud = 0;
};

class WatchingBackend : public SerialBackend {
public:
    using Touched = std::function<void(const QString &)>;
    WatchingBackend(EmulatedSerialBackend &ports, Touched touched) : _ports(ports), _touched(std::move(touched)) {}

    [[nodiscard]] std::shared_ptr<SerialPort> lookup(const QString &name) override
    {
        // Each lookup makes a fresh wrapper that carries the port name into the touch callback.
        return std::make_shared<WatchedPort>(_ports.lookup(name), [touched = _touched, name] { touched(name); });
    }
    [[nodiscard]] QList<SerialPortInfo> listPorts() override { return _ports.listPorts(); }
    [[nodiscard]] QString usbSerial(const QString &name) override { return _ports.usbSerial(name); }

private:
    EmulatedSerialBackend &_ports;
    Touched _touched;
};

}  // namespace

BootTouchScope::BootTouchScope(EmulatedSerialBackend &ports) : _ports(ports)
{
    std::weak_ptr<Plans> plans = _plans;
    std::weak_ptr<QMap<QString, int>> touches = _touches;
    setSerialBackend(std::make_shared<WatchingBackend>(ports, [plans, touches](const QString &name) {
        if (auto counts = touches.lock())
            ++(*counts)[name];
        if (auto planned = plans.lock()) {
            // A port with no plan yields an empty function, which is skipped. The touch is still
            // counted.
            if (const auto then = planned->value(name))
                then();
        }
    }));
}

// The emulated backend goes back in place, not owned: its own scope outlives this one.
BootTouchScope::~BootTouchScope() { setSerialBackend(std::shared_ptr<SerialBackend>(std::shared_ptr<void>(), &_ports)); }

// Replaces any earlier plan for the same port.
void BootTouchScope::onTouch(const QString &port, std::function<void()> then) { _plans->insert(port, std::move(then)); }
