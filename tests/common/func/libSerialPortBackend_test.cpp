#include "common/func/libSerialPortBackend.h"
#include "common/func/serialLink.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace {

// The real library on this machine: whatever ports it lists carry a name, and a port that cannot be
// opened reports the library's error and is written as false.
TEST(LibSerialPort, ListsPortsAndRefusesAPortThatCannotOpen)
{
    LibSerialPortBackend backend;
    for (const SerialPortInfo &info : backend.listPorts()) {
        EXPECT_FALSE(info.name.isEmpty());
        EXPECT_FALSE(info.transport.isEmpty());
    }

    auto port = backend.lookup(QStringLiteral("/dev/tovrelin-no-such-port"));
    EXPECT_FALSE(port->open(PortOpenMode::ReadWrite));
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(port->lastError().isEmpty());
    port->close();  // closing a port that never opened does nothing

    // The default backend of the link is this library.
    EXPECT_FALSE(QCoro::waitFor(SerialWrite(QStringLiteral("/dev/tovrelin-no-such-port"), QStringLiteral("ready;"))));
}

}  // namespace
