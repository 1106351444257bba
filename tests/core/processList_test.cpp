/*
 * Checks getProcessList in two settings. When the listing program started through
 * ForegroundCommandsScope hangs, the call gives an empty list, logs an error line and ends the
 * child that program started. On an X11 desktop, each window in _NET_CLIENT_LIST is named from its
 * _NET_WM_PID, WM_CLIENT_MACHINE and WM_CLASS properties, and windows that name nothing are left
 * out. The X11 cases are listed one at a time, then all together, and nothing may reach the
 * console.
 */
#include "support/waitUntil.h"
#include "support/fakeTools.h"
#include "support/foregroundCommandsScope.h"
#include "support/linkFixture.h"
#include "support/x11DesktopFixture.h"

#include "core/channelChangeThrottle.h"
#include "core/processList.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QSysInfo>
#include <QTest>

namespace {

using ProcessList = LinkFixture;

// A listing program that hangs (its desktop stopped answering) is cut off, and what it started goes
// with it.
TEST_F(ProcessList, AListingCutOffEndsWhatItStarted)
{
    FakeTools tools;
    // The script echoes a line, then starts a child that never ends, so the listing can only
    // finish by being cut off.
    ForegroundCommandsScope commands(QString(), QString::fromUtf8("echo first\n" + tools.hangingChild(QStringLiteral("lister"))));
    // A cut-off listing gives an empty list, not the line echoed before it hung.
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList());
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Error getting process list: "))) << console.last().toStdString();
    // The fake tools report the child's pid, and the child must be gone within conditionWaitMs.
    const qint64 hanging = tools.hangingChildPid(QStringLiteral("lister"));
    ASSERT_GT(hanging, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FakeTools::isRunning(hanging); }, conditionWaitMs));
}

}  // namespace

namespace {

using ProcessListOnX11 = X11DesktopFixture;

// Every window of the desktop's list is named by what its properties say, hostile values and all;
// one that names nothing, or that went before the listing reached it, is left out.
TEST_F(ProcessListOnX11, NamesEveryListedWindowAsItsPropertiesSay)
{
    const QByteArray here = QSysInfo::machineHostName().toLocal8Bit();
    const quint32 own = quint32(QCoreApplication::applicationPid());
    // Makes a window and sets only the properties given, so each case leaves out the rest.
    const auto window = [&](std::optional<quint32> pid, std::optional<QByteArray> windowClass,
                            std::optional<QByteArray> machine = std::nullopt) {
        const quint32 w = client->newWindow();
        if (pid)
            client->setCardinal(w, "_NET_WM_PID", *pid);
        if (windowClass)
            client->setText(w, "WM_CLASS", *windowClass);
        if (machine)
            client->setText(w, "WM_CLIENT_MACHINE", *machine);
        return w;
    };
    // A class of 1 << 20 bytes, one mebibyte.
    const QByteArray huge(1 << 20, 'h');
    // Made now but destroyed before any listing, so the list still names a window that no longer
    // exists.
    const quint32 gone = window(own, QByteArrayLiteral("gone\0Gone\0"));
    // The cases show the rule. A pid names the window only when its process can be named and the
    // machine is unset or this host; otherwise the first WM_CLASS field, up to its NUL, names it.
    // A class that is empty, huge, starts with NUL or holds a line feed names nothing.
    const struct {
        const char *what;
        quint32 window;
        QString name;  // empty: left out
    } cases[] = {
        {"its process", window(own, std::nullopt, here), ownProcessName()},
        {"no class and no process", window(std::nullopt, std::nullopt), QString()},
        {"an empty class", window(std::nullopt, QByteArray()), QString()},
        {"a huge class", window(std::nullopt, huge), QString()},
        {"a huge class, and a process", window(own, huge), ownProcessName()},
        {"NULs first", window(std::nullopt, QByteArrayLiteral("\0\0evil\0")), QString()},
        {"a line feed", window(std::nullopt, QByteArrayLiteral("two\nlines\0X\0")), QString()},
        {"a dead process", window(0x7ffffff0u, QByteArrayLiteral("dead\0Dead\0")), QStringLiteral("dead")},
        {"a negative process", window(0xffffffffu, QByteArrayLiteral("negative\0N\0")), QStringLiteral("negative")},
        {"another machine", window(own, QByteArrayLiteral("remote\0Remote\0"), "elsewhere.example.org"), QStringLiteral("remote")},
        {"gone", gone, QString()},
        {"the class", window(std::nullopt, QByteArrayLiteral("xclock\0XClock\0")), QStringLiteral("xclock")},
    };
    client->destroyWindow(gone);
    std::vector<quint32> listed;
    QStringList expected;
    for (const auto &c : cases) {
        listed.push_back(c.window);
        if (!c.name.isEmpty())
            expected.append(c.name);
        // Each window is first listed alone, so a failure points to its case.
        client->setClientList({c.window});
        EXPECT_EQ(QCoro::waitFor(getProcessList()), c.name.isEmpty() ? QStringList{} : QStringList{c.name}) << c.what;
    }
    client->setClientList(listed);
    // Together, the names come back in the list's order, with the left-out windows missing.
    EXPECT_EQ(QCoro::waitFor(getProcessList()), expected) << "all at once, in the desktop's order";
    // None of these values, however malformed, may write to the console.
    EXPECT_TRUE(console.lines.isEmpty()) << console.lines.join('\n').toStdString();

    // The list property is set with the cardinal type instead of a window type, as four bytes at
    // format 32, and the listing then names nothing.
    client->setProperty(0, "_NET_CLIENT_LIST", X11TestClient::cardinalType, 32, QByteArray(4, '\1'));
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{}) << "not a list of windows";
}

}  // namespace
