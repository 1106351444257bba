#include "support/waitUntil.h"
#include "support/consoleCapture.h"
#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include "core/activeWindowWatcher.h"
#include "core/channelChangeThrottle.h"
#include "core/processList.h"
#include "platform/core/foregroundPoller.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

bool hasXprop() { return !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(); }

// The X11 tests need a real display: the CTest entry "x11_foreground" runs them under xvfb-run with
// the xcb platform. Run anywhere else, they say so and skip.
#define NEEDS_X11()                                                                                      \
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !hasXprop())                          \
    GTEST_SKIP() << "needs an X display, the xcb platform and xprop (the x11_foreground test runs this " \
                    "under xvfb-run)"

// No window manager runs on the test's display, so the test does what one would: it names the
// window on the root window's property.
void setRootWindowProperty(const char *property, WId window)
{
    const int code = QProcess::execute(QStringLiteral("xprop"),
                                       {QStringLiteral("-root"), QStringLiteral("-f"), QString::fromLatin1(property),
                                        QStringLiteral("32x"), QStringLiteral("-set"), QString::fromLatin1(property),
                                        QStringLiteral("0x") + QString::number(window, 16)});
    ASSERT_EQ(code, 0) << property;
}

// Sets an environment variable for the life of a test (unset when value is empty).
class EnvironmentScope {
public:
    EnvironmentScope(const char *name, const QByteArray &value) : _name(name), _had(qEnvironmentVariableIsSet(name))
    {
        _previous = qgetenv(name);
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentScope() { _had ? qputenv(_name, _previous) : qunsetenv(_name); }

private:
    const char *_name;
    bool _had;
    QByteArray _previous;
};

TEST(X11ForegroundPoller, ReportsTheProcessOfTheWindowBroughtToTheFrontAndListsIt)
{
    NEEDS_X11();
    QWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    setRootWindowProperty("_NET_ACTIVE_WINDOW", window.winId());
    setRootWindowProperty("_NET_CLIENT_LIST", window.winId());

    ConsoleCapture console;
    QStringList names;
    ActiveWindowWatcher watcher;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, [&](const QString &name) { names.append(name); });
    watcher.watchActiveWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !names.isEmpty(); }, conditionWaitMs)) << console.lines.join('\n').toStdString();
    EXPECT_EQ(names.first(), ownProcessName());

    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{ownProcessName()});
}

TEST(X11ForegroundPoller, EndsByItselfOnceItsParentIsGone)
{
    NEEDS_X11();
    QProcess parent;
    parent.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.3")});
    ASSERT_TRUE(parent.waitForStarted());
    const ExternalCommand command = x11ForegroundPollerCommand(parent.processId());
    QProcess poller;
    poller.start(command.program, command.arguments);
    ASSERT_TRUE(poller.waitForStarted());
    ASSERT_TRUE(parent.waitForFinished());
    EXPECT_TRUE(poller.waitForFinished(2000)) << "within about a second of its parent";
    EXPECT_EQ(poller.exitCode(), 0);
    EXPECT_TRUE(poller.readAllStandardOutput().endsWith("Parent process not found, exiting\n"));
}

TEST(X11ForegroundPoller, WithoutADisplayItSaysSoAndTheToolRunsOn)
{
    struct Case {
        QByteArray display;
        QString error;  // how the line goes on
    };
    const QString missing = hasXprop() ? QStringLiteral("no X11 display (DISPLAY is not set)") : QStringLiteral("xprop not found");
    const QList<Case> cases = {
        {QByteArray(), missing},
        {":4731", hasXprop() ? QStringLiteral("xprop:  unable to open display ':4731'") : QStringLiteral("xprop not found")},
    };
    ForegroundCommands desktop;  // the desktop's own forms, whatever a test had installed
    const ForegroundCommands previous = setForegroundCommands(desktop);
    for (const Case &c : cases) {
        EnvironmentScope display("DISPLAY", c.display);
        ConsoleCapture console;
        ActiveWindowWatcher watcher;
        int closings = 0;
        QObject::connect(&watcher, &ActiveWindowWatcher::closed, [&] { ++closings; });
        watcher.watchActiveWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return closings == 1; }, conditionWaitMs)) << c.display.toStdString();
        EXPECT_EQ(console.lines.value(console.lines.size() - 2), QStringLiteral("Error watching active window: ") + c.error);
        EXPECT_EQ(console.lines.last(), QStringLiteral("watchActiveWindow cleanup started"));
        EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{}) << "nothing listed either";
    }
    setForegroundCommands(previous);
}

// The X11 scripts against an xprop of the test's own, first on PATH: what it prints stands for what a
// display might report, and its log tells what the scripts asked it.
class FakeXprop : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString script = QStringLiteral(
            "#!/bin/sh\n"
            "echo \"$*\" >> \"$FAKE_XPROP/log\"\n"
            "case \"$*\" in\n"
            "  '-root _NET_ACTIVE_WINDOW') cat \"$FAKE_XPROP/active\"; kill \"$(cat \"$FAKE_XPROP/parent\")\" ;;\n"
            "  '-root _NET_CLIENT_LIST') cat \"$FAKE_XPROP/clients\" ;;\n"
            "  '-id '*) if [ -f \"$FAKE_XPROP/pid_$2\" ]; then cat \"$FAKE_XPROP/pid_$2\"; else echo '_NET_WM_PID:  not found.'; fi ;;\n"
            "esac\n");
        ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("xprop")), script.toUtf8()));
        QFile::setPermissions(dir.filePath(QStringLiteral("xprop")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void say(const QString &name, const QByteArray &text) { ASSERT_TRUE(putFile(dir.filePath(name), text + '\n')); }
    QString ownPid() const { return QString::number(QCoreApplication::applicationPid()); }

    QTemporaryDir dir;
    EnvironmentScope path{"PATH", dir.path().toUtf8() + ':' + qgetenv("PATH")};
    EnvironmentScope display{"DISPLAY", ":fake"};
    EnvironmentScope fake{"FAKE_XPROP", dir.path().toUtf8()};
};

TEST_F(FakeXprop, ThePollerReportsTheOwnerOfTheActiveWindowAndPassesOverAnythingElse)
{
    struct Case {
        const char *active;      // what xprop prints for the root's active window
        const char *window;      // the id the script must ask for (nothing: it asks for none)
        bool reportsOwnName;
    };
    const Case cases[] = {
        {"_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a00007", "0x4a00007", true},
        {"_NET_ACTIVE_WINDOW(CARDINAL) = 77594631", "77594631", true},
        {"_NET_ACTIVE_WINDOW(WINDOW): window id # 0x0", nullptr, false},
        {"_NET_ACTIVE_WINDOW:  not found.", nullptr, false},
        {"_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a;touch$IFS/tmp/x", nullptr, false},
        {"_NET_ACTIVE_WINDOW(WINDOW): window id # $(id)", nullptr, false},
        {"_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4b00001", "0x4b00001", false},  // it names no process
    };
    say(QStringLiteral("pid_0x4a00007"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_77594631"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_0x4b00001"), "_NET_WM_PID(CARDINAL) = 99999999");
    for (const Case &c : cases) {
        QFile::remove(dir.filePath(QStringLiteral("log")));
        say(QStringLiteral("active"), c.active);
        // A parent that the fake ends once it has answered: the poller goes round once and leaves.
        QProcess parent;
        parent.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        ASSERT_TRUE(parent.waitForStarted());
        say(QStringLiteral("parent"), QByteArray::number(parent.processId()));
        const ExternalCommand command = x11ForegroundPollerCommand(parent.processId());
        ASSERT_EQ(command.unavailable, QString());
        QProcess poller;
        poller.start(command.program, command.arguments);
        // The loop turns meanwhile, so the ended parent is reaped and no longer counts as running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return poller.state() == QProcess::NotRunning; }, conditionWaitMs)) << c.active;
        QByteArray expected = c.reportsOwnName ? ownProcessName().toUtf8() + '\n' : QByteArray();
        expected += "Parent process not found, exiting\n";
        EXPECT_EQ(poller.readAllStandardOutput(), expected) << c.active;
        QByteArray asked = "-root _NET_ACTIVE_WINDOW\n";
        if (c.window)
            asked += "-id " + QByteArray(c.window) + " _NET_WM_PID\n";
        EXPECT_EQ(fileContent(dir.filePath(QStringLiteral("log"))), asked) << c.active;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/x")));
}

TEST_F(FakeXprop, TheListingNamesTheOwnersOfTheListedWindows)
{
    say(QStringLiteral("clients"), "_NET_CLIENT_LIST(WINDOW): window id # 0x1, 0x2, *, 0x3, 0x4");
    say(QStringLiteral("pid_0x1"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_0x3"), "_NET_WM_PID(CARDINAL) = 99999999");
    say(QStringLiteral("pid_0x4"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    EXPECT_EQ(QCoro::waitFor(getProcessList()), (QStringList{ownProcessName(), ownProcessName()}));

    say(QStringLiteral("clients"), "_NET_CLIENT_LIST:  not found.");
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{});
}

TEST(WindowsForegroundPoller, IsPowerShellWithTheParentsIdInFrontOfAFixedScript)
{
    const ExternalCommand poller = windowsForegroundPollerCommand(4321);
    EXPECT_EQ(poller.program, QStringLiteral("powershell"));
    ASSERT_EQ(poller.arguments.size(), 2);
    EXPECT_EQ(poller.arguments[0], QStringLiteral("-Command"));
    const QString script = poller.arguments[1];
    EXPECT_TRUE(script.startsWith(QStringLiteral("$parentPid = 4321\n")));
    EXPECT_EQ(script.mid(17), windowsForegroundPollerCommand(7).arguments[1].mid(14)) << "only the number differs";
    for (const char *part : {"Parent process not found, exiting", "Parent process terminated, exiting",
                             "GetForegroundWindow", "GetWindowThreadProcessId", "MainWindowHandle -ne 0",
                             "Start-Sleep -Milliseconds 500"})
        EXPECT_TRUE(script.contains(QLatin1String(part))) << part;

    const ExternalCommand listing = windowsRunningAppsCommand();
    EXPECT_EQ(listing.arguments,
              (QStringList{QStringLiteral("-Command"),
                           QStringLiteral("Get-Process | Where-Object {$_.MainWindowHandle -ne 0} | Select-Object -ExpandProperty ProcessName")}));
}

}  // namespace
