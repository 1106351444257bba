#include "support/silentX11Server.h"
#include "support/timeScaleScope.h"
#include "support/x11DesktopFixture.h"

#include "common/func/backgroundStep.h"
#include "core/activeWindowWatcher.h"
#include "core/channelChangeThrottle.h"
#include "core/processList.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>

namespace {

class WatcherOnX11 : public X11DesktopFixture {
protected:
    void TearDown() override
    {
        endWatcher();
        X11DesktopFixture::TearDown();
    }
    // A step the watcher's end woke (an opening or a question called off) resumes from the loop, as
    // every woken step does: the loop takes that turn here, so the step is over before the test is.
    void endWatcher()
    {
        delete watcher;
        QCoreApplication::sendPostedEvents();
    }
    void watch()
    {
        watcher = new ActiveWindowWatcher;
        QObject::connect(watcher, &ActiveWindowWatcher::processNameChanged, [this](const QString &n) { names.append(n); });
        QObject::connect(watcher, &ActiveWindowWatcher::closed, [this] { ++closings; });
        watcher->watchActiveWindow();
    }
    // A window of a program of this machine, and one that names its program by its class only.
    quint32 windowOf(qint64 pid, const QByteArray &machine = QSysInfo::machineHostName().toLocal8Bit())
    {
        const quint32 window = client->newWindow();
        client->setCardinal(window, "_NET_WM_PID", quint32(pid));
        client->setText(window, "WM_CLIENT_MACHINE", machine);
        client->setText(window, "WM_CLASS", QByteArrayLiteral("fallback\0Fallback\0"));
        return window;
    }
    quint32 windowOfClass(const QByteArray &instance)
    {
        const quint32 window = client->newWindow();
        client->setText(window, "WM_CLASS", instance + '\0' + "Class" + '\0');
        return window;
    }
    QStringList linesStartingWith(const QString &start) const
    {
        QStringList found;
        for (const QString &line : console.lines)
            if (line.startsWith(start))
                found.append(line);
        return found;
    }

    QPointer<ActiveWindowWatcher> watcher;
    QStringList names;
    int closings = 0;
};

// The program reads the desktop itself: the window in front at the start and at every change, each
// named by its own rules, and no process is started for it.
TEST_F(WatcherOnX11, NamesTheProgramOfEachWindowInFrontAndStartsNothing)
{
    QProcess other;
    other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    const qint64 own = QCoreApplication::applicationPid();
    const quint32 mine = windowOf(own);
    const quint32 theirs = windowOf(other.processId());
    const quint32 old = windowOfClass("xclock");
    const quint32 remote = windowOf(own, "elsewhere.example.org");  // this program's id, on another machine
    client->setActiveWindow(mine);

    watch();
    ASSERT_TRUE(waitUntil([&] { return names.size() == 1; })) << console.lines.join('\n').toStdString();
    EXPECT_EQ(names, QStringList{ownProcessName()});
    // No window in front (0) names nothing: the next name is the next window's.
    const struct {
        quint32 window;
        QString name;
    } steps[] = {{theirs, QStringLiteral("sleep")}, {old, QStringLiteral("xclock")}, {0, QString()},
                 {remote, QStringLiteral("fallback")}, {mine, ownProcessName()}};
    qsizetype before = names.size();
    for (const auto &step : steps) {
        client->setActiveWindow(step.window);
        if (step.window == 0)
            continue;
        ASSERT_TRUE(waitUntil([&] { return names.size() >= before + 1; })) << step.name.toStdString();
        EXPECT_EQ(names.mid(before), QStringList{step.name});
        before = names.size();
    }
    QStringList ours{QString::number(other.processId()), QString::number(display->pid())};
    QStringList running = children();
    ours.sort();
    running.sort();
    EXPECT_EQ(running, ours) << "nothing started but the test's own (the other program and the display)";
    EXPECT_EQ(linesStartingWith(QStringLiteral("Watching the active window of X11 display ")),
              QStringList{QStringLiteral("Watching the active window of X11 display ") + QString::fromLatin1(display->name())});
    EXPECT_EQ(linesStartingWith(QStringLiteral("Active window process: ")).size(), 5);
    EXPECT_TRUE(linesStartingWith(QStringLiteral("PowerShell")).isEmpty()) << "no PowerShell on this desktop";
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= threadsBefore; })) << "the connection's opener is gone";

    console.lines.clear();
    endWatcher();
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("watchActiveWindow cleanup started")});
    EXPECT_EQ(closings, 1);
    other.kill();
    other.waitForFinished();
}

// A window that goes between the report that it is in front and the look-up is named by nothing
// (neither by what it was nor by the window before), and the watcher names the next one.
TEST_F(WatcherOnX11, AWindowGoneBeforeItsLookUpNamesNothingAndTheWatcherGoesOn)
{
    client->setActiveWindow(windowOfClass("first"));
    watch();
    ASSERT_TRUE(waitUntil([&] { return names.size() == 1; }));
    for (int i = 0; i < 3; ++i) {
        client->activateAndDestroy(windowOfClass("ghost"));
        client->setActiveWindow(windowOfClass("next" + QByteArray::number(i)));
        ASSERT_TRUE(waitUntil([&] { return names.contains(QStringLiteral("next") + QString::number(i)); }))
            << names.join(',').toStdString();
    }
    EXPECT_EQ(names, (QStringList{"first", "next0", "next1", "next2"}));
    EXPECT_FALSE(watcher->isClosed());
}

// No display to watch, one that refuses this program, one by a name that is none: the console says
// why, the stream closes, and the listing lists nothing.
TEST_F(WatcherOnX11, ADisplayThatCannotBeWatchedIsSaidAndTheStreamCloses)
{
    const QByteArray ours = display->name();
    const struct {
        const char *what;
        QByteArray display;
        bool spoilCookie;
        QString error;  // how the line starts after "Error watching active window: "
    } cases[] = {
        {"no display", QByteArray(), false, QStringLiteral("no X11 display (DISPLAY is not set)")},
        {"no server there", ":59871", false, QStringLiteral("cannot connect to the X11 display ':59871': ")},
        {"not a display name", "no-display-here", false, QStringLiteral("cannot read the X11 display name 'no-display-here'")},
        {"a wrong cookie", ours, true, QStringLiteral("the X11 display '") + QString::fromLatin1(ours) + QStringLiteral("' refused the connection")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.display.isEmpty() ? qunsetenv("DISPLAY") : qputenv("DISPLAY", c.display);
        if (c.spoilCookie)
            display->spoilCookie();
        console.lines.clear();
        names.clear();
        closings = 0;
        watch();
        ASSERT_TRUE(waitUntil([&] { return closings == 1; }));
        ASSERT_EQ(console.lines.size(), 2) << console.lines.join('\n').toStdString();
        EXPECT_TRUE(console.lines[0].startsWith(QStringLiteral("Error watching active window: ") + c.error))
            << console.lines[0].toStdString();
        EXPECT_EQ(console.lines[1], QStringLiteral("watchActiveWindow cleanup started"));
        EXPECT_TRUE(names.isEmpty());
        endWatcher();

        console.lines.clear();
        EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList{});
        ASSERT_EQ(console.lines.size(), 1);
        EXPECT_TRUE(console.lines[0].startsWith(QStringLiteral("Error getting process list: ") + c.error))
            << console.lines[0].toStdString();
    }
}

// A server that takes the connection and never answers: the watcher waits without holding up the
// user-interface thread, gives up at its limit, and nothing of the attempt is left; a watcher ended
// meanwhile ends the attempt with it.
TEST_F(WatcherOnX11, AServerThatNeverAnswersFreezesNothingAndLeavesNothing)
{
    TimeScaleScope faster(0.3);  // the limit: 3 s
    SilentX11Server silent;
    ASSERT_TRUE(silent.listening());
    watch();
    qint64 stallMs = 0;
    ASSERT_TRUE(waitWatchingTheLoop([&] { return closings == 1; }, stallMs));
    EXPECT_LT(stallMs, scaledMs(10000) / 2) << "the loop was held up";
    EXPECT_EQ(console.lines.value(0), QStringLiteral("Error watching active window: the X11 display '")
                                          + QString::fromLatin1(silent.name()) + QStringLiteral("' did not answer"));
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= threadsBefore; })) << "the attempt is over";
    endWatcher();

    watch();
    QTest::qWait(50);
    endWatcher();
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= threadsBefore; })) << "ended with the watcher";
    EXPECT_EQ(closings, 2);
}

// A server that stops answering once connected (stopped dead): the listing gives up at its limit
// without holding up the loop, and the watcher ends at once, leaving nothing behind.
TEST_F(WatcherOnX11, AServerThatStopsFreezesNothingAndTheWatcherEndsAtOnce)
{
    TimeScaleScope faster(0.3);
    client->setActiveWindow(windowOfClass("before"));
    watch();
    ASSERT_TRUE(waitUntil([&] { return names.size() == 1; }));
    display->pause();
    console.lines.clear();
    auto listing = std::make_shared<std::optional<QStringList>>();
    startWithoutWaiting([](std::shared_ptr<std::optional<QStringList>> into) -> QCoro::Task<> {
        *into = co_await getProcessList();
    }(listing));
    qint64 stallMs = 0;
    ASSERT_TRUE(waitWatchingTheLoop([&] { return listing->has_value(); }, stallMs));
    EXPECT_LT(stallMs, scaledMs(10000) / 2) << "the loop was held up";
    EXPECT_EQ(**listing, QStringList{});
    EXPECT_EQ(console.lines.value(0), QStringLiteral("Error getting process list: the X11 display '")
                                          + QString::fromLatin1(display->name()) + QStringLiteral("' did not answer"));
    QElapsedTimer ending;
    ending.start();
    endWatcher();
    EXPECT_LT(ending.elapsed(), 1000) << "ending waits for nothing";
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= threadsBefore; }));
    display->resume();
}

// The display goes away: no more names come, and the stream stays open until the watcher ends.
TEST_F(WatcherOnX11, TheDisplayGoingEndsTheNamesButNotTheStream)
{
    client->setActiveWindow(windowOfClass("before"));
    watch();
    ASSERT_TRUE(waitUntil([&] { return names.size() == 1; }));
    client.reset();
    display.reset();
    ASSERT_TRUE(waitUntil([&] { return console.lines.contains(QStringLiteral("X11 display connection closed")); }));
    EXPECT_FALSE(watcher->isClosed());
    EXPECT_EQ(closings, 0);
    console.lines.clear();
    endWatcher();
    EXPECT_EQ(console.lines, QStringList{QStringLiteral("watchActiveWindow cleanup started")});
}

}  // namespace
