#include "support/waitUntil.h"
#include "support/consoleCapture.h"
#include "support/fakeTools.h"
#include "support/foregroundCommandsScope.h"
#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include "core/activeWindowWatcher.h"
#include "core/channelChangeThrottle.h"
#include "common/func/timeSource.h"
#include "core/processList.h"
#include "platform/core/foregroundPoller.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <signal.h>

namespace {

bool hasXprop() { return !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(); }

// The X11 tests need a real display: the CTest entry "x11_foreground" runs them under xvfb-run with
// the xcb platform. Run anywhere else, they say so and skip.
#define NEEDS_X11()                                                                                      \
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !hasXprop())                          \
    GTEST_SKIP() << "needs an X display, the xcb platform and xprop (the x11_foreground test runs this " \
                    "under xvfb-run)"

// No window manager runs on the test's display, so the test does what one would: it names the
// window on the root window's property (or a window's owner on its own). `xprop` is the real one,
// so that the test's own calls are never taken for the watcher's.
void setWindowProperty(const QString &xprop, WId window, const char *property, const char *format, const QString &value)
{
    const QStringList where = window ? QStringList{QStringLiteral("-id"), QString::number(window)} : QStringList{QStringLiteral("-root")};
    const int code = QProcess::execute(xprop, where + QStringList{QStringLiteral("-f"), QString::fromLatin1(property),
                                                                  QString::fromLatin1(format), QStringLiteral("-set"),
                                                                  QString::fromLatin1(property), value});
    ASSERT_EQ(code, 0) << property;
}
void setRootWindowProperty(const QString &xprop, const char *property, WId window)
{
    setWindowProperty(xprop, 0, property, "32x", QStringLiteral("0x") + QString::number(window, 16));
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

// Long enough for a watcher that looked every half second to have started several programs.
constexpr int idleLookMs = 1500;

TEST(X11ForegroundPoller, ReportsEachChangeOfTheActiveWindowAndStartsNothingWhileItStays)
{
    NEEDS_X11();
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    QWindow mine, other;
    for (QWindow *window : {&mine, &other}) {
        window->resize(200, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The other window belongs to another program, as far as the desktop says.
    QProcess owner;
    owner.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(owner.waitForStarted());
    setWindowProperty(xprop, other.winId(), "_NET_WM_PID", "32c", QString::number(owner.processId()));
    setRootWindowProperty(xprop, "_NET_ACTIVE_WINDOW", mine.winId());
    setRootWindowProperty(xprop, "_NET_CLIENT_LIST", mine.winId());

    // Every xprop that the watcher starts is recorded on its way to the real one.
    FakeTools tools;
    tools.write(QStringLiteral("xprop"), "exec '" + QFile::encodeName(xprop) + "' \"$@\"");
    const QStringList spy{QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_ACTIVE_WINDOW")};
    const auto lookUp = [](WId window) {
        return QStringList{QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_PID")};
    };
    ConsoleCapture console;
    QStringList names;
    ActiveWindowWatcher watcher;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, [&](const QString &name) { names.append(name); });
    watcher.watchActiveWindow();
    ASSERT_TRUE(waitUntil([&] { return !names.isEmpty(); })) << console.lines.join('\n').toStdString();
    EXPECT_EQ(names, QStringList{ownProcessName()});
    EXPECT_EQ(tools.calls(QStringLiteral("xprop")), (QList<QStringList>{spy, lookUp(mine.winId())}));

    QTest::qWait(idleLookMs);  // the desktop stays as it is
    EXPECT_EQ(tools.calls(QStringLiteral("xprop")).size(), 2) << "nothing started while nothing changed";

    setRootWindowProperty(xprop, "_NET_ACTIVE_WINDOW", other.winId());
    ASSERT_TRUE(waitUntil([&] { return names.size() == 2; })) << console.lines.join('\n').toStdString();
    EXPECT_EQ(names.last(), QStringLiteral("sleep"));
    EXPECT_EQ(tools.calls(QStringLiteral("xprop")), (QList<QStringList>{spy, lookUp(mine.winId()), lookUp(other.winId())}));

    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{ownProcessName()});
    owner.kill();
    owner.waitForFinished();
}

// Takes the poller's id from what the ended program said on its standard error.
class NamesItsPoller : public ::testing::MatcherInterface<const std::string &> {
public:
    explicit NamesItsPoller(qint64 *poller) : _poller(poller) {}
    bool MatchAndExplain(const std::string &said, ::testing::MatchResultListener *) const override
    {
        static const QRegularExpression line(QStringLiteral("poller (\\d+)\n"));
        *_poller = line.match(QString::fromStdString(said)).captured(1).toLongLong();
        return *_poller > 0;
    }
    void DescribeTo(std::ostream *os) const override { *os << "names the poller it started"; }

private:
    qint64 *_poller;
};

// xprop waits for the display and never looks whether the program still runs: however the program
// ends (here it is killed, as a crash would end it), the system ends its xprop with it.
TEST(X11ForegroundPoller, EndsWithTheProgramHoweverTheProgramEnds)
{
    NEEDS_X11();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qint64 poller = 0;
    EXPECT_EXIT(
        {
            ActiveWindowWatcher watcher;
            watcher.watchActiveWindow();
            if (waitUntil([&] { return watcher.pollerPid() > 0; })) {
                std::fprintf(stderr, "poller %lld\n", static_cast<long long>(watcher.pollerPid()));
                std::fflush(stderr);
            }
            ::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), ::testing::Matcher<const std::string &>(new NamesItsPoller(&poller)));
    ASSERT_GT(poller, 0);
    EXPECT_TRUE(waitUntil([&] { return !FakeTools::isRunning(poller); })) << "the xprop outlived the program";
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
        {":4731", hasXprop() ? QStandardPaths::findExecutable(QStringLiteral("xprop")) + QStringLiteral(":  unable to open display ':4731'")
                             : QStringLiteral("xprop not found")},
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
            "  '-root -spy _NET_ACTIVE_WINDOW') cat \"$FAKE_XPROP/reports\"; exec sleep 60 ;;\n"
            "  '-root _NET_CLIENT_LIST') cat \"$FAKE_XPROP/clients\" ;;\n"
            "  '-id '*) if [ -f \"$FAKE_XPROP/pid_$2\" ]; then cat \"$FAKE_XPROP/pid_$2\"; else echo '_NET_WM_PID:  not found.'; fi ;;\n"
            "esac\n");
        ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("xprop")), script.toUtf8()));
        QFile::setPermissions(dir.filePath(QStringLiteral("xprop")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void say(const QString &name, const QByteArray &text) { ASSERT_TRUE(putFile(dir.filePath(name), text + '\n')); }
    QString ownPid() const { return QString::number(QCoreApplication::applicationPid()); }
    // Every call of the fake so far, one line each.
    QByteArray asked() const
    {
        QFile log(dir.filePath(QStringLiteral("log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    EnvironmentScope path{"PATH", dir.path().toUtf8() + ':' + qgetenv("PATH")};
    EnvironmentScope display{"DISPLAY", ":fake"};
    EnvironmentScope fake{"FAKE_XPROP", dir.path().toUtf8()};
};

TEST_F(FakeXprop, TheLookUpNamesTheOwnerOfTheReportedWindowAndPassesOverAnythingElse)
{
    struct Case {
        QString report;      // how xprop reported the root's active window
        const char *window;  // the id the look-up must ask for (nothing: it asks for none)
        bool reportsOwnName;
    };
    const QString injected = dir.filePath(QStringLiteral("injected"));
    const Case cases[] = {
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a00007"), "0x4a00007", true},
        {QStringLiteral("_NET_ACTIVE_WINDOW(CARDINAL) = 77594631"), "77594631", true},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x0"), nullptr, false},
        {QStringLiteral("_NET_ACTIVE_WINDOW:  not found."), nullptr, false},
        {QStringLiteral("_NET_ACTIVE_WINDOW:  no such atom on any window."), nullptr, false},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a;touch$IFS") + injected, nullptr, false},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # $(touch$IFS") + injected + QLatin1Char(')'), nullptr, false},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4b00001"), "0x4b00001", false},  // it names no process
    };
    say(QStringLiteral("pid_0x4a00007"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_77594631"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_0x4b00001"), "_NET_WM_PID(CARDINAL) = 99999999");
    for (const Case &c : cases) {
        QFile::remove(dir.filePath(QStringLiteral("log")));
        SCOPED_TRACE(c.report.toStdString());
        const ExternalCommand command = x11ActiveWindowOwnerCommand(c.report);
        ASSERT_EQ(command.unavailable, QString());
        QProcess lookUp;
        lookUp.start(command.program, command.arguments);
        ASSERT_TRUE(lookUp.waitForFinished(conditionWaitMs));
        EXPECT_EQ(lookUp.exitCode(), 0);
        EXPECT_EQ(lookUp.readAllStandardOutput(), c.reportsOwnName ? ownProcessName().toUtf8() + '\n' : QByteArray());
        EXPECT_EQ(asked(), c.window ? "-id " + QByteArray(c.window) + " _NET_WM_PID\n" : QByteArray());
        EXPECT_FALSE(QFileInfo::exists(injected));
    }
}

// A desktop that changes its active window in a quick run: the first window's owner is looked up at
// once, and the next look-up, half a second later, is for the window that came last.
TEST_F(FakeXprop, TheWatcherLooksUpTheOwnersOfReportedWindowsAtMostEveryHalfSecond)
{
    QProcess other;
    other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    say(QStringLiteral("pid_0xa"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_0xb"), "_NET_WM_PID(CARDINAL) = " + ownPid().toUtf8());
    say(QStringLiteral("pid_0xc"), "_NET_WM_PID(CARDINAL) = " + QByteArray::number(other.processId()));
    say(QStringLiteral("reports"), "_NET_ACTIVE_WINDOW(WINDOW): window id # 0xa\n"
                                   "_NET_ACTIVE_WINDOW(WINDOW): window id # 0xb\n"
                                   "_NET_ACTIVE_WINDOW(WINDOW): window id # 0xc");
    ForegroundCommandsScope desktop{ForegroundCommands{}};
    QStringList names;
    const qint64 start = monotonicMs();
    ActiveWindowWatcher watcher;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, [&](const QString &name) { names.append(name); });
    watcher.watchActiveWindow();
    ASSERT_TRUE(waitUntil([&] { return names.size() == 2; })) << names.join(',').toStdString();
    EXPECT_GE(monotonicMs() - start, scaledMs(500)) << "the second look-up waited its turn";
    EXPECT_EQ(names, (QStringList{ownProcessName(), QStringLiteral("sleep")}));
    EXPECT_EQ(asked(), "-root -spy _NET_ACTIVE_WINDOW\n-id 0xa _NET_WM_PID\n-id 0xc _NET_WM_PID\n")
        << "the window that was in front for no time is never looked up";
    other.kill();
    other.waitForFinished();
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
