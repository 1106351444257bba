#include "common/func/libSerialPortBackend.h"
#include "common/func/serialLink.h"

#include "common/func/portLock.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The real library on this machine: whatever ports it lists carry a name, and the serial number the
// list gives, the port gives by its name too; a port that cannot be opened reports the library's
// error and is written as false.
TEST(LibSerialPort, ListsPortsAndRefusesAPortThatCannotOpen)
{
    LibSerialPortBackend backend;
    for (const SerialPortInfo &info : backend.listPorts()) {
        EXPECT_FALSE(info.name.isEmpty());
        EXPECT_FALSE(info.transport.isEmpty());
        EXPECT_EQ(backend.usbSerial(info.name), info.usbSerial) << info.name.toStdString();
    }
    EXPECT_EQ(backend.usbSerial(QStringLiteral("/dev/tovrelin-no-such-port")), QString());

    auto port = backend.lookup(QStringLiteral("/dev/tovrelin-no-such-port"));
    EXPECT_FALSE(port->open(PortOpenMode::ReadWrite));
    EXPECT_FALSE(port->isOpen());
    EXPECT_FALSE(port->lastError().isEmpty());
    port->close();  // closing a port that never opened does nothing

    // The default backend of the link is this library.
    EXPECT_FALSE(QCoro::waitFor(SerialWrite(QStringLiteral("/dev/tovrelin-no-such-port"), QStringLiteral("ready;"))));
}

// The reader's thread asks the port for its waiting bytes and its last error while the
// user-interface thread opens it: both may write the error text at once. A virtual console is a
// terminal the library knows but cannot open as a serial port, so every open fails with a message
// of its own.
TEST(LibSerialPort, LastErrorMayBeWrittenAndReadFromTwoThreads)
{
    LibSerialPortBackend backend;
    std::shared_ptr<SerialPort> port;
    for (const char *name : {"/dev/tty0", "/dev/tty1", "/dev/tty5"}) {
        auto candidate = backend.lookup(QString::fromLatin1(name));
        if (!candidate->open(PortOpenMode::ReadWrite) && !candidate->lastError().isEmpty()) {
            port = candidate;
            break;
        }
        candidate->close();
    }
    if (!port)
        GTEST_SKIP() << "no terminal here that the library lists but cannot open";
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            (void)port->bytesWaiting();  // asked for the error text it may write, not for its count
            EXPECT_FALSE(port->lastError().isEmpty());
        }
    });
    for (int i = 0; i < 5000; ++i)
        EXPECT_FALSE(port->open(PortOpenMode::ReadWrite));
    done = true;
    reader.join();
}

// A terminal stands in for a serial port: the lock is taken on the handle the port opened.
class PortLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        path = ::ptsname(master);
    }
    void TearDown() override
    {
        for (int fd : {first, second, master})
            if (fd >= 0)
                ::close(fd);
    }
    int openTerminal() const { return ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK); }

    int master = -1, first = -1, second = -1;
    std::string path;
};

TEST_F(PortLockTest, SecondHolderIsRefusedEvenWithPrivileges)
{
    first = openTerminal();
    ASSERT_GE(first, 0);
    QString error;
    ASSERT_TRUE(lockPortExclusively(first, &error)) << error.toStdString();

    // A second opening, as another program would make (this test may run as root, which the
    // terminal's own exclusive flag lets through): the lock still refuses it.
    second = openTerminal();
    if (second < 0)
        GTEST_SKIP() << "the exclusive flag already refused the second opening";
    EXPECT_FALSE(lockPortExclusively(second, &error));
    EXPECT_FALSE(error.isEmpty());

    ::close(first);  // the first holder lets go: the port is free again
    first = -1;
    EXPECT_TRUE(lockPortExclusively(second, &error)) << error.toStdString();
}

}  // namespace
