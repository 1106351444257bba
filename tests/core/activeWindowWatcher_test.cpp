#include "support/fakeTools.h"
#include "support/foregroundCommandsScope.h"
#include "support/linkFixture.h"
#include "support/testFiles.h"

#include "core/automaticChannelChange.h"
#include "core/activeWindowWatcher.h"
#include "core/channelChangeThrottle.h"
#include "core/channelFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// How long a test waits for what comes at once on an idle machine: only a starved one needs long,
// and a passing test waits no longer than its condition takes.
constexpr int patienceMs = 30000;

bool processExists(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH; }

class Watcher : public LinkFixture {
protected:
    // Starts a watcher whose poller is the script; the names it passes on land in `names`.
    ActiveWindowWatcher *watch(ForegroundCommands commands)
    {
        scope.reset();  // the one before puts its predecessor back first
        scope = std::make_unique<ForegroundCommandsScope>(std::move(commands));
        watcher = new ActiveWindowWatcher;
        QObject::connect(watcher, &ActiveWindowWatcher::processNameChanged, [this](const QString &n) { names.append(n); });
        QObject::connect(watcher, &ActiveWindowWatcher::closed, [this] { ++closings; });
        watcher->watchActiveWindow();
        return watcher;
    }
    ActiveWindowWatcher *watchScript(const QString &script) { return watch({[script](qint64 parent) {
        return ForegroundCommandsScope::shell(script, QString::number(parent)); }, {}}); }
    void TearDown() override
    {
        delete watcher;
        scope.reset();
        LinkFixture::TearDown();
    }
    QStringList linesStartingWith(const QString &start) const
    {
        QStringList found;
        for (const QString &line : console)
            if (line.startsWith(start))
                found.append(line);
        return found;
    }

    std::unique_ptr<ForegroundCommandsScope> scope;
    QPointer<ActiveWindowWatcher> watcher;
    QStringList names;
    int closings = 0;
};

TEST_F(Watcher, PassesOnEachChangedNameAndEndsThePollerByItsIdWhenItEnds)
{
    // Repeats, empty lines and blanks as a poller may print them, and a name split between two writes.
    watchScript(QStringLiteral("printf 'alpha\\nalpha\\n\\n  beta \\r\\nalpha\\ngam'; sleep 0.2; printf 'ma\\n'; exec sleep 30"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return names.size() >= 4; }, patienceMs)) << names.join(',').toStdString();
    EXPECT_EQ(names, (QStringList{"alpha", "beta", "alpha", "gamma"}));
    const qint64 pid = watcher->pollerPid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(linesStartingWith(QStringLiteral("PowerShell process started")),
              QStringList{QStringLiteral("PowerShell process started with PID: ") + QString::number(pid)
                          + QStringLiteral(", Parent PID: ") + QString::number(QCoreApplication::applicationPid())});
    EXPECT_EQ(linesStartingWith(QStringLiteral("Active window process: ")).size(), 4);
    EXPECT_TRUE(processExists(pid));

    console.clear();
    delete watcher;
    EXPECT_EQ(console, (QStringList{QStringLiteral("watchActiveWindow cleanup started"),
                                    QStringLiteral("Killing PowerShell process with PID: ") + QString::number(pid),
                                    QStringLiteral("PowerShell process killed")}));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(processExists(pid)) << "ended and reaped";
}

TEST_F(Watcher, APollerThatEndsLeavesTheStreamOpenAndIsNeverKilledByItsOldId)
{
    // Its end, or a failure once it has reported (an X server that went away).
    for (const char *script : {"printf 'one\\n'", "printf 'one\\n'; echo 'X connection to :0 broken' >&2; exit 1"}) {
        console.clear();
        names.clear();
        closings = 0;
        watchScript(QString::fromLatin1(script));
        ASSERT_TRUE(QTest::qWaitFor([&] { return console.contains(QStringLiteral("PowerShell stdout stream closed")); }, patienceMs))
            << script;
        EXPECT_EQ(names, QStringList{QStringLiteral("one")}) << script;
        EXPECT_FALSE(watcher->isClosed()) << script;
        EXPECT_EQ(closings, 0) << script;
        EXPECT_TRUE(linesStartingWith(QStringLiteral("Error watching active window: ")).isEmpty()) << script;

        console.clear();
        delete watcher;
        EXPECT_EQ(console, QStringList{QStringLiteral("watchActiveWindow cleanup started")}) << script;
        EXPECT_EQ(closings, 1) << script;
    }
}

TEST_F(Watcher, APollerThatCannotWatchSaysWhyAndTheStreamCloses)
{
    struct Case {
        const char *what;
        ExternalCommand command;
        QString error;  // the text after "Error watching active window: "; empty: any
    };
    const Case cases[] = {
        {"no display", {QStringLiteral("/bin/sh"), {}, QStringLiteral("no X11 display (DISPLAY is not set)")},
         QStringLiteral("no X11 display (DISPLAY is not set)")},
        {"no such program", {QStringLiteral("/nonexistent/poller"), {}, QString()}, QString()},
        {"a display that does not answer",
         ForegroundCommandsScope::shell(QStringLiteral("echo \"xprop:  unable to open display ':97'\" >&2; exit 1"), QString()),
         QStringLiteral("xprop:  unable to open display ':97'")},
    };
    for (const Case &c : cases) {
        console.clear();
        names.clear();
        closings = 0;
        const ExternalCommand command = c.command;
        watch({[command](qint64) { return command; }, {}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return closings > 0; }, patienceMs)) << c.what;
        const QStringList errors = linesStartingWith(QStringLiteral("Error watching active window: "));
        ASSERT_EQ(errors.size(), 1) << c.what;
        if (!c.error.isEmpty()) {
            EXPECT_EQ(errors.first(), QStringLiteral("Error watching active window: ") + c.error) << c.what;
        }
        EXPECT_EQ(console.last(), QStringLiteral("watchActiveWindow cleanup started")) << c.what;
        EXPECT_TRUE(names.isEmpty()) << c.what;
        delete watcher;
        EXPECT_EQ(closings, 1) << c.what << ": closes once";
    }
}

// What a descriptor names ("pipe:[1234]"), or empty.
QByteArray descriptorTarget(const QByteArray &link)
{
    char target[256];
    const ssize_t size = ::readlink(link.constData(), target, sizeof target);
    return size > 0 ? QByteArray(target, int(size)) : QByteArray();
}

// The descriptor of this process that reads the given process's standard output, or -1.
int descriptorReadingOutputOf(qint64 pid)
{
    const QByteArray pipe = descriptorTarget("/proc/" + QByteArray::number(pid) + "/fd/1");
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!pipe.isEmpty() && descriptorTarget("/proc/self/fd/" + fd.toLatin1()) == pipe)
            return fd.toInt();
    }
    return -1;
}

// A read of the poller's output that fails: the pipe's end in this process is made to name a folder,
// which can be polled but not read.
TEST_F(Watcher, AFailedReadOfThePollersOutputIsSaid)
{
    watchScript(QStringLiteral("printf 'alpha\\n'; exec sleep 30"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return names.size() == 1; }, patienceMs));
    const int fd = descriptorReadingOutputOf(watcher->pollerPid());
    ASSERT_GE(fd, 0);
    const int folder = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::dup3(folder, fd, O_CLOEXEC), fd);
    ::close(folder);
    const qint64 pid = watcher->pollerPid();
    ASSERT_TRUE(QTest::qWaitFor([&] { return console.contains(QStringLiteral("PowerShell stdout stream closed")); }, patienceMs));
    EXPECT_EQ(linesStartingWith(QStringLiteral("Error in stdout stream: ")),
              QStringList{QStringLiteral("Error in stdout stream: Error reading from process")})
        << "said once, and the read is not tried again and again";
    EXPECT_FALSE(FakeTools::isRunning(pid)) << "no name can come from it any more";
    EXPECT_EQ(names, QStringList{QStringLiteral("alpha")});
    EXPECT_FALSE(watcher->isClosed()) << "the stream stays open, as when the output ends";
}

// Waits for the condition without turning the event loop: nothing that the loop would hear of (that
// a process has started, what it printed) reaches the watcher meanwhile.
bool holdsWithoutTheLoop(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > patienceMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An xprop that never returns would outlive the poller around it: whatever the poller started goes
// with it, whether the watcher ends it or it ends by itself. The watcher may end before the loop has
// heard that its poller runs (a watcher stopped at once), or after.
TEST_F(Watcher, WhatThePollerStartedEndsWithIt)
{
    FakeTools tools;
    for (const bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "stopped once the start was heard" : "stopped before the start was heard");
        console.clear();
        const QString child = heard ? QStringLiteral("later") : QStringLiteral("early");
        watchScript(QString::fromUtf8("printf 'alpha\\n'\n" + tools.hangingChild(child)));
        const auto running = [&] { return tools.hangingChildPid(child) > 0; };
        if (heard) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return running() && !linesStartingWith(QStringLiteral("PowerShell process started")).isEmpty(); },
                                        patienceMs));
        } else {
            ASSERT_TRUE(holdsWithoutTheLoop(running));
        }
        const qint64 hanging = tools.hangingChildPid(child);
        EXPECT_TRUE(FakeTools::isRunning(hanging));
        delete watcher;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !FakeTools::isRunning(hanging); }, patienceMs)) << "ended by the watcher";
        EXPECT_EQ(linesStartingWith(QStringLiteral("Killing PowerShell process with PID: ")).size(), 1);
    }

    console.clear();
    watchScript(QString::fromUtf8(tools.hangingChild(QStringLiteral("left"), true) + "exit 0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return console.contains(QStringLiteral("PowerShell stdout stream closed")); }, patienceMs));
    const qint64 left = tools.hangingChildPid(QStringLiteral("left"));
    ASSERT_GT(left, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FakeTools::isRunning(left); }, patienceMs)) << "ended by itself";
    EXPECT_FALSE(watcher->isClosed());
}

// The main window's wiring: poller names reach the device through the throttle and the channel file.
TEST_F(Watcher, NamesFromThePollerChangeTheDevicesChannel)
{
    QTemporaryDir work;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(work.path());
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM7"));
    ASSERT_TRUE(putFile(channelFilePath(QStringLiteral("COM7")),
                        R"({"processes":[{"process":"Default","channel":255},{"process":"P","channel":3},{"process":"Q","channel":5}]})"));
    const QString own = ownProcessName();
    ForegroundCommandsScope commands(QStringLiteral("printf '%s\\nP\\nP\\nQ\\n' \"$OWN\"; exec sleep 30")
                                         .replace(QStringLiteral("$OWN"), own));
    auto owner = std::make_unique<QObject>();
    ActiveWindowWatcher *started = activeWindowCheck(owner.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.receivedCommands().size() >= 2; }, patienceMs));
    EXPECT_EQ(device.receivedCommands(), (QList<QByteArray>{"chlchg03;", "chlchg05;"}));
    EXPECT_TRUE(console.contains(QLatin1Char('[') + own + QStringLiteral("] Skipping channel change for this app")));
    EXPECT_TRUE(console.contains(QStringLiteral("Executing trailing channel change for: Q")));
    const qint64 pid = started->pollerPid();
    owner.reset();
    EXPECT_FALSE(processExists(pid));
    QDir::setCurrent(previousFolder);
}

}  // namespace
