// The foreground watcher on a real X display: the processor time (this program's and that of every
// program it started) that one change of the active window costs, from the report of the change to
// the name passed on, against that of one run of xprop. The best of three runs of 20 changes is
// printed. Run it under a virtual X server with the xcb platform:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build/bench/bench_foregroundLookUpBench
// No window manager runs there, so the benchmark names the active window itself, with a program it
// waits for on its own; that program's time is taken out again.
#include "common/func/console.h"
#include "core/activeWindowWatcher.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <vector>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr int changes = 20;
constexpr int runs = 3;
// What one change may cost, counted in runs of xprop: starting a process is most of it, and costs
// very differently from one machine (and one load) to the next. One look-up starts one xprop and
// measures 1.2 to 1.5 of a bare run; a look-up through a shell and three programs measured 2.6 to
// 3.4. The bound lies between the two, clear of both spreads.
constexpr double targetXpropRuns = 2.0;

double cpuMs(const rusage &usage)
{
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
         + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
}

double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return cpuMs(usage);
}

// Runs xprop with these arguments to its end; the processor time it took, or a negative number.
double runXprop(const QString &xprop, const QStringList &arguments)
{
    QList<QByteArray> words{QFile::encodeName(xprop)};
    for (const QString &argument : arguments)
        words.append(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return cpuMs(usage);
}

QStringList setOnRoot(const char *property, WId window)
{
    return {QStringLiteral("-root"), QStringLiteral("-f"), QString::fromLatin1(property), QStringLiteral("32x"),
            QStringLiteral("-set"), QString::fromLatin1(property), QStringLiteral("0x") + QString::number(window, 16)};
}

// Turns the event loop until the watcher passes on a name (false when none comes within 10 s).
bool nextName(ActiveWindowWatcher &watcher)
{
    QEventLoop loop;
    bool came = false;
    QObject::connect(&watcher, &ActiveWindowWatcher::processNameChanged, &loop, [&] {
        came = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return came;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (QGuiApplication::platformName() != QLatin1String("xcb") || xprop.isEmpty()) {
        std::printf("needs an X display, the xcb platform and xprop (see the comment at the top)\n");
        return 1;
    }
    // Two windows of two programs: this one, and a sleep that the desktop names as the other's owner.
    QProcess other;
    other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("300")});
    other.waitForStarted();
    QWindow mine, theirs;
    for (QWindow *window : {&mine, &theirs}) {
        window->resize(200, 100);
        window->show();
    }
    const WId windows[] = {mine.winId(), theirs.winId()};
    const qint64 owners[] = {QCoreApplication::applicationPid(), other.processId()};
    for (int i = 0; i < 2; ++i) {
        if (runXprop(xprop, {QStringLiteral("-id"), QString::number(windows[i]), QStringLiteral("-f"),
                             QStringLiteral("_NET_WM_PID"), QStringLiteral("32c"), QStringLiteral("-set"),
                             QStringLiteral("_NET_WM_PID"), QString::number(owners[i])}) < 0) {
            std::printf("the windows' owners could not be set\n");
            return 1;
        }
    }
    runXprop(xprop, setOnRoot("_NET_ACTIVE_WINDOW", windows[0]));

    // Each run: the watcher's time per change, and one xprop's time for scale (the setting run).
    int failures = 0;
    double bestMs = 0, bestXpropMs = 0, bestRatio = 1e300;
    for (int run = 0; run < runs; ++run) {
        auto watcher = std::make_unique<ActiveWindowWatcher>();
        watcher->watchActiveWindow();
        if (!nextName(*watcher))
            ++failures;
        double setting = 0;
        const double before = cpuMs(RUSAGE_SELF) + cpuMs(RUSAGE_CHILDREN);
        for (int i = 1; i <= changes; ++i) {
            setting += runXprop(xprop, setOnRoot("_NET_ACTIVE_WINDOW", windows[i % 2]));
            if (!nextName(*watcher))
                ++failures;
        }
        watcher.reset();  // the poller is ended and reaped: its own time counts too
        const double after = cpuMs(RUSAGE_SELF) + cpuMs(RUSAGE_CHILDREN);
        const double perChange = (after - before - setting) / changes;
        const double xpropMs = setting / changes;
        if (perChange / xpropMs < bestRatio) {
            bestRatio = perChange / xpropMs;
            bestMs = perChange;
            bestXpropMs = xpropMs;
        }
    }
    std::printf("per window change    measured %6.1f ms of processor time = %.2f xprop runs (one: %.1f ms)  "
                "mandated %.2f  %s\n",
                bestMs, bestRatio, bestXpropMs, targetXpropRuns, bestRatio <= targetXpropRuns ? "" : "(over)");
    other.kill();
    other.waitForFinished();
    if (failures > 0)
        std::printf("%d changes were never passed on\n", failures);
    return failures == 0 && bestRatio <= targetXpropRuns ? 0 : 1;
}
