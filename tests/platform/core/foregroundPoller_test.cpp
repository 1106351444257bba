#include "support/waitUntil.h"
#include "support/consoleCapture.h"
#include "support/fakeTools.h"
#include "support/foregroundCommandsScope.h"
#include "support/qtPrinters.h"
#include "support/testFiles.h"
#include "support/timeScaleScope.h"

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
        return QStringList{QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_PID"), QStringLiteral("WM_CLASS")};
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

// An older X program sets no _NET_WM_PID: its window is named by its WM_CLASS instance name, in front
// and in the list alike, as the real xprop prints it.
TEST(X11ForegroundPoller, AWindowThatNamesNoProcessIsNamedByItsClass)
{
    NEEDS_X11();
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    QWindow old;
    old.resize(200, 100);
    old.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&old));
    ASSERT_EQ(QProcess::execute(xprop, {QStringLiteral("-id"), QString::number(old.winId()), QStringLiteral("-remove"),
                                        QStringLiteral("_NET_WM_PID")}), 0);
    setWindowProperty(xprop, old.winId(), "WM_CLASS", "8s", QStringLiteral("x\"clock"));
    setRootWindowProperty(xprop, "_NET_ACTIVE_WINDOW", old.winId());
    setRootWindowProperty(xprop, "_NET_CLIENT_LIST", old.winId());

    ConsoleCapture console;
    QStringList names;
    ActiveWindowWatcher watcher;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, [&](const QString &name) { names.append(name); });
    watcher.watchActiveWindow();
    ASSERT_TRUE(waitUntil([&] { return !names.isEmpty(); })) << console.lines.join('\n').toStdString();
    EXPECT_EQ(names, QStringList{QStringLiteral("x\"clock")});
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{QStringLiteral("x\"clock")});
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
            "  '-id '*) window=\"$FAKE_XPROP/window_$2\"\n"
            "    if [ -x \"$window\" ]; then exec \"$window\"; fi\n"
            "    if [ -f \"$window\" ]; then cat \"$window\"; else printf '_NET_WM_PID:  not found.\\nWM_CLASS:  not found.\\n'; fi ;;\n"
            "esac\n");
        ASSERT_TRUE(putFile(dir.filePath(QStringLiteral("xprop")), script.toUtf8()));
        QFile::setPermissions(dir.filePath(QStringLiteral("xprop")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void say(const QString &name, const QByteArray &text) { ASSERT_TRUE(putFile(dir.filePath(name), text + '\n')); }
    // What xprop prints for the window's two naming properties (a property it lacks: nothing).
    void window(const QString &id, const QByteArray &pid, const QByteArray &instance = QByteArray())
    {
        say(QStringLiteral("window_") + id,
            (pid.isEmpty() ? "_NET_WM_PID:  not found." : "_NET_WM_PID(CARDINAL) = " + pid) + '\n'
                + (instance.isEmpty() ? "WM_CLASS:  not found." : "WM_CLASS(STRING) = \"" + instance + "\", \"Class\""));
    }
    // A window whose look-up runs this script instead.
    void windowRunning(const QString &id, const QByteArray &script)
    {
        const QString file = dir.filePath(QStringLiteral("window_") + id);
        ASSERT_TRUE(putFile(file, "#!/bin/sh\n" + script + '\n'));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    QByteArray ownPid() const { return QByteArray::number(QCoreApplication::applicationPid()); }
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

// Only a window id from the display ever reaches xprop's "-id"; anything else names no window.
TEST(XpropReports, NameTheWindowsTheyGiveAndNothingElse)
{
    const QString injected = QStringLiteral("/tmp/injected");
    const struct {
        QString report;
        std::optional<QString> window;
    } reports[] = {
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a00007"), QStringLiteral("0x4a00007")},
        {QStringLiteral("_NET_ACTIVE_WINDOW(CARDINAL) = 77594631"), QStringLiteral("77594631")},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x0"), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW(CARDINAL) = 0"), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW:  not found."), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW:  no such atom on any window."), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x100000000"), std::nullopt},  // past 32 bits
        {QStringLiteral("_NET_ACTIVE_WINDOW(CARDINAL) = 4294967296"), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a;touch$IFS") + injected, std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # $(touch$IFS") + injected + QLatin1Char(')'), std::nullopt},
        {QStringLiteral("_NET_ACTIVE_WINDOW(WINDOW): window id # -1"), std::nullopt},
    };
    for (const auto &c : reports)
        EXPECT_EQ(x11ReportedWindow(c.report), c.window) << c.report.toStdString();

    EXPECT_EQ(x11ListedWindows(QStringLiteral("_NET_CLIENT_LIST(WINDOW): window id # 0x1, 0x2, *, 0x0, 0x3;x, 0x4")),
              (QStringList{QStringLiteral("0x1"), QStringLiteral("0x2"), QStringLiteral("0x4")}));
    EXPECT_EQ(x11ListedWindows(QStringLiteral("_NET_CLIENT_LIST(CARDINAL) = 2097155, 4194309")),
              (QStringList{QStringLiteral("2097155"), QStringLiteral("4194309")}));
    EXPECT_EQ(x11ListedWindows(QStringLiteral("_NET_CLIENT_LIST:  not found.")), QStringList{});
}

// The window's owner, as the system names the process; where the window names none that runs here,
// the instance name of its class as xprop prints it (escapes and all); nothing for anything else.
TEST(XpropWindowName, IsTheOwnersProcessNameOrElseTheClassInstance)
{
    const QByteArray own = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray noPid = "_NET_WM_PID:  not found.\n";
    const QByteArray noClass = "WM_CLASS:  not found.\n";
    const struct {
        QByteArray properties;
        QString name;
    } cases[] = {
        {"_NET_WM_PID(CARDINAL) = " + own + "\nWM_CLASS(STRING) = \"other\", \"Other\"\n", ownProcessName()},
        {"_NET_WM_PID(CARDINAL) = " + own + ", 77\n" + noClass, ownProcessName()},
        {noPid + "WM_CLASS(STRING) = \"xclock\", \"XClock\"\n", QStringLiteral("xclock")},
        {"_NET_WM_PID(CARDINAL) = 99999999\nWM_CLASS(STRING) = \"xclock\", \"XClock\"\n", QStringLiteral("xclock")},
        {"_NET_WM_PID(CARDINAL) = 0\nWM_CLASS(STRING) = \"xclock\"\n", QStringLiteral("xclock")},
        {"_NET_WM_PID(CARDINAL) = 4294967297\nWM_CLASS(STRING) = \"xclock\"\n", QStringLiteral("xclock")},
        {"_NET_WM_PID(STRING) = \"" + own + "\"\nWM_CLASS(STRING) = \"xclock\"\n", QStringLiteral("xclock")},
        {noPid + "WM_CLASS(STRING) = \"x\\\"c\\\\lo\\351ck\", \"X\"\n", QStringLiteral("x\"c\\lo\u00e9ck")},
        {noPid + "WM_CLASS(STRING) = \"  spaced name \"\n", QStringLiteral("spaced name")},
        {noPid + noClass, QString()},
        {noPid + "WM_CLASS(STRING) = \"a\\001b\"\n", QString()},   // a control character
        {noPid + "WM_CLASS(STRING) = \"a\\tb\"\n", QString()},
        {noPid + "WM_CLASS(STRING) = \"cut sho\n", QString()},        // no closing quote
        {noPid + "WM_CLASS(STRING) = \"\", \"Empty\"\n", QString()},
        {noPid + "WM_CLASS(STRING) = \"" + QByteArray(256, 'a') + "\"\n", QString()},
        {QByteArray(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(x11WindowName(c.properties), c.name) << c.properties.toStdString();
}

// A desktop that changes its active window in a quick run: the first window's owner is looked up at
// once, and the next look-up, half a second later, is for the window that came last.
TEST_F(FakeXprop, TheWatcherLooksUpTheOwnersOfReportedWindowsAtMostEveryHalfSecond)
{
    QProcess other;
    other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    window(QStringLiteral("0xa"), ownPid());
    window(QStringLiteral("0xb"), ownPid());
    window(QStringLiteral("0xc"), QByteArray::number(other.processId()));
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
    EXPECT_EQ(asked(), "-root -spy _NET_ACTIVE_WINDOW\n-id 0xa _NET_WM_PID WM_CLASS\n-id 0xc _NET_WM_PID WM_CLASS\n")
        << "the window that was in front for no time is never looked up";
    other.kill();
    other.waitForFinished();
}

// Each listed window is named as the watcher names the window in front; one that names nothing, or
// that went before its look-up, is left out.
TEST_F(FakeXprop, TheListingNamesTheListedWindows)
{
    say(QStringLiteral("clients"), "_NET_CLIENT_LIST(WINDOW): window id # 0x1, 0x2, *, 0x3, 0x4, 0x5");
    window(QStringLiteral("0x1"), ownPid());
    window(QStringLiteral("0x3"), "99999999", "xclock");
    window(QStringLiteral("0x4"), ownPid());
    windowRunning(QStringLiteral("0x5"), "echo 'X Error of failed request:  BadWindow (invalid Window parameter)' >&2; exit 1");
    EXPECT_EQ(QCoro::waitFor(getProcessList()), (QStringList{ownProcessName(), QStringLiteral("xclock"), ownProcessName()}));
    EXPECT_EQ(asked(), "-root _NET_CLIENT_LIST\n-id 0x1 _NET_WM_PID WM_CLASS\n-id 0x2 _NET_WM_PID WM_CLASS\n"
                       "-id 0x3 _NET_WM_PID WM_CLASS\n-id 0x4 _NET_WM_PID WM_CLASS\n-id 0x5 _NET_WM_PID WM_CLASS\n")
        << "one xprop for each window, and nothing else started";

    say(QStringLiteral("clients"), "_NET_CLIENT_LIST:  not found.");
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{});
}

// A display that stops answering in the middle of the listing: the listing as a whole is cut off at
// its limit, says why, and the look-up's xprop goes with it.
TEST_F(FakeXprop, AListingWhoseLookUpHangsIsCutOff)
{
    TimeScaleScope faster(0.2);
    ConsoleCapture console;
    say(QStringLiteral("clients"), "_NET_CLIENT_LIST(WINDOW): window id # 0x1, 0x2");
    window(QStringLiteral("0x1"), ownPid());
    windowRunning(QStringLiteral("0x2"), "echo $$ > \"$FAKE_XPROP/hanging.tmp\" && mv \"$FAKE_XPROP/hanging.tmp\" \"$FAKE_XPROP/hanging\"\n"
                                         "exec sleep 300");
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{});
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("Error getting process list: xprop: no end in time")});
    const qint64 hanging = fileContent(dir.filePath(QStringLiteral("hanging"))).trimmed().toLongLong();
    ASSERT_GT(hanging, 0) << "the look-up was reached";
    EXPECT_TRUE(waitUntil([&] { return !FakeTools::isRunning(hanging); }));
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
