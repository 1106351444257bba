// Start-up of the program to its home screen shown (offscreen), against a window that shows only
// the home screen's texts as plain labels in the text family, started the same way: each start is
// a fresh process of this program, measured from its launch to its first painted frame. The texts
// alone are the floor of a screen of text (the font system starts before their first frame); the
// target is the home screen within 1.10 times their work and their memory. A bare Qt Widgets
// window, which never starts the font system, is printed beside them for reference.
//
// The work judged is the number of instructions the process runs to its first frame (all its
// threads, the loading of its libraries included; the kernel's own part, such as reading files, is
// not counted), counted by valgrind's callgrind, which runs the start on a simulated processor: the
// count is the same within a few parts in a thousand however busy the machine is. Seconds are not:
// the time that passes holds every moment the process waits for a core, and the processor time
// swells with the caches and cores that other processes share, and both swell more for one start
// than the next, by more than the whole margin on a loaded machine. They are measured too, on
// native starts, and printed beside for reference, with the peak resident memory, which is judged.
//
// The native starts take turns, 25 of each after one round that warms the caches and is not
// counted, each round in another order so that no kind always follows the same one. The counted
// starts are three of each kind, one of each kind at a time side by side (what runs beside a start
// does not change its count). The figures judged are the ratios of the medians; the spread of each
// kind is printed beside them.

#include "appControl.h"
#include "common/func/webAccess.h"
#include "common/theme/appFonts.h"
#include "i18n/localeSettings.h"
#include "main2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

namespace {

constexpr int runs = 25;
constexpr int countedRuns = 3;
constexpr double target = 1.10;

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The processor time this process has used since it was started, in all its threads.
double processorMs()
{
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        return -1;
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// Time since this process entered main: the part of a start that the program's own code spends.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

// Called once, at the first frame: the instruction count stops here (callgrind dumps its count on
// entering it, by its name).
[[gnu::noinline]] void firstFrameShown() { asm volatile(""); }

// Reports the first paint of the watched widget to the parent and ends the process.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !_seen) {
            _seen = true;
            QMetaObject::invokeMethod(
                qApp, [] {
                    firstFrameShown();
                    const double used = processorMs();
                    std::printf("shown %ld %.1f %.2f\n", peakResidentKb(), sinceMain().nsecsElapsed() / 1e6, used);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool _seen = false;
};

// The home screen's texts at their sizes and weights, one plain label each.
QWidget *textsAlone()
{
    const auto &m = texts().main;
    const struct {
        QString text;
        int size;
        int weight;
    } lines[] = {
        {m.selectDevice, 20, 500},     {m.settingTool, 18, 600},         {QStringLiteral("ver. 24"), 14, 400},
        {m.officialWeb, 14, 500},      {m.toolDownload, 14, 500},        {QStringLiteral("YouTube"), 14, 500},
        {QStringLiteral("X (Twitter)"), 14, 500}, {QStringLiteral("Language/言語"), 14, 500},
        {QStringLiteral("English"), 14, 400}, {QStringLiteral("Display Mode"), 14, 500},
        {QStringLiteral("Light"), 14, 400}, {m.taskTrayMode, 14, 400}, {QStringLiteral("Deep Seek Mode"), 14, 400},
        {QStringLiteral("OSS Licences"), 14, 500}, {m.noDevice, 20, 600}, {m.noDeviceWin, 14, 400},
        {m.noDeviceUSBdriver, 14, 400}, {m.noDeviceUSBdriverButton, 13, 500},
    };
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    for (const auto &line : lines) {
        auto *label = new QLabel(line.text);
        label->setFont(AppFonts::textFont(line.size, line.weight));
        column->addWidget(label);
    }
    return central;
}

int runChild(int argc, char **argv, const QString &mode)
{
    sinceMain().start();
    QApplication app(argc, argv);
    QTemporaryDir work;  // the program moves old folders in its working folder
    QDir::setCurrent(work.path());
    setMakerSiteBaseForTests(QStringLiteral("http://127.0.0.1:9"));
    FirstPaint firstPaint;
    std::unique_ptr<QWidget> window;
    if (mode == QLatin1String("app")) {
        AppWindow *main = startMainWindow();
        window.reset(main);
        main->home()->installEventFilter(&firstPaint);
    } else {
        auto *bare = new QMainWindow;
        auto *central = mode == QLatin1String("texts") ? textsAlone() : new QWidget;
        bare->setCentralWidget(central);
        bare->setWindowTitle(QStringLiteral("Tovrelin"));
        bare->setMinimumSize(1200, 720);
        central->installEventFilter(&firstPaint);
        bare->show();
        window.reset(bare);
    }
    return app.exec();
}

struct Sample {
    double ms = 0;        // from launch to the first frame
    long peakKb = 0;
    double inMainMs = 0;  // of which after main began
    double cpuMs = 0;     // processor time used by the first frame
};

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

std::optional<Sample> startOnce(const QString &program, const QString &mode)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment());
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), mode});
    while (child.waitForReadyRead(30000)) {
        if (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            const double ms = clock.nsecsElapsed() / 1e6;
            child.waitForFinished(30000);
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 4 || fields.first() != "shown" || fields.value(3).toDouble() <= 0)
                return std::nullopt;
            return Sample{ms, fields.value(1).toLong(), fields.value(2).toDouble(), fields.value(3).toDouble()};
        }
    }
    child.kill();
    child.waitForFinished();
    return std::nullopt;
}

// The total count of a callgrind dump ("summary: N"), or nothing.
std::optional<qint64> dumpedInstructions(const QString &path)
{
    QFile dump(path);
    if (!dump.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!dump.atEnd()) {
        const QByteArray line = dump.readLine(4096).trimmed();
        if (line.startsWith("summary:")) {
            bool ok = false;
            const qint64 count = line.mid(8).trimmed().toLongLong(&ok);
            return ok && count > 0 ? std::optional<qint64>(count) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Starts one process of each kind under callgrind at the same time and gives each one's count of
// instructions to its first frame (nothing for a start that did not get there).
QList<std::optional<qint64>> countOnce(const QString &valgrind, const QString &program, const QStringList &modes,
                                       const QString &folder, int round)
{
    QList<std::shared_ptr<QProcess>> children;
    QStringList dumps;
    for (const QString &mode : modes) {
        const QString dump = QStringLiteral("%1/%2.%3").arg(folder, mode).arg(round);
        auto child = std::make_shared<QProcess>();
        child->setProcessEnvironment(childEnvironment());
        child->setStandardOutputFile(QProcess::nullDevice());
        child->setStandardErrorFile(QProcess::nullDevice());
        child->start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--dump-before=*firstFrameShown*"),
                                QStringLiteral("--callgrind-out-file=") + dump, program, QStringLiteral("--child"), mode});
        children.append(child);
        dumps.append(dump + QStringLiteral(".1"));  // the dump on entering firstFrameShown
    }
    QList<std::optional<qint64>> counts;
    for (int i = 0; i < children.size(); ++i) {
        if (!children[i]->waitForFinished(300000)) {
            children[i]->kill();
            children[i]->waitForFinished();
        }
        counts.append(dumpedInstructions(dumps[i]));
    }
    return counts;
}

template <typename T>
struct Spread {
    T min, median, max;
};

template <typename T>
Spread<T> spreadOf(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return {values.first(), values[values.size() / 2], values.last()};
}

// The machine's load over the last minute, as the system counts it.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.read(64).split(' ').value(0) : QByteArray("?");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::fprintf(stderr, "valgrind is not installed: the work of a start is counted under its callgrind\n");
        return 2;
    }
    constexpr int kinds = 3;
    const QStringList modes{QStringLiteral("bare"), QStringLiteral("app"), QStringLiteral("texts")};
    QList<double> cpu[kinds], times[kinds], inMain[kinds];
    QList<long> peaks[kinds];
    QList<qint64> instructions[kinds];
    const QByteArray loadBefore = loadAverage();
    for (int round = -1; round < runs; ++round) {  // round -1 warms the caches
        for (int turn = 0; turn < kinds; ++turn) {
            const int m = (turn + std::max(round, 0)) % kinds;
            const auto sample = startOnce(program, modes[m]);
            if (!sample) {
                std::fprintf(stderr, "the %s start did not show a window\n", qPrintable(modes[m]));
                return 2;
            }
            if (round < 0)
                continue;
            cpu[m].append(sample->cpuMs);
            times[m].append(sample->ms);
            peaks[m].append(sample->peakKb);
            inMain[m].append(sample->inMainMs);
        }
    }
    QTemporaryDir dumps;
    for (int round = 0; round < countedRuns; ++round) {
        const QList<std::optional<qint64>> counts = countOnce(valgrind, program, modes, dumps.path(), round);
        for (int m = 0; m < kinds; ++m) {
            if (!counts[m]) {
                std::fprintf(stderr, "the %s start under callgrind did not show a window\n", qPrintable(modes[m]));
                return 2;
            }
            instructions[m].append(*counts[m]);
        }
    }
    const QByteArray loadAfter = loadAverage();

    Spread<double> used[kinds], time[kinds], main[kinds];
    Spread<long> peak[kinds];
    Spread<qint64> work[kinds];
    for (int m = 0; m < kinds; ++m) {
        used[m] = spreadOf(cpu[m]);
        time[m] = spreadOf(times[m]);
        main[m] = spreadOf(inMain[m]);
        peak[m] = spreadOf(peaks[m]);
        work[m] = spreadOf(instructions[m]);
    }
    const char *labels[kinds] = {"bare Qt Widgets window:", "Tovrelin home screen:", "its texts alone:"};
    std::printf("start-up to first frame, %d native offscreen starts of each in turn and %d of each under callgrind "
                "(load %s before, %s after, on %d cores)\n",
                runs, countedRuns, loadBefore.constData(), loadAfter.constData(), QThread::idealThreadCount());
    std::printf("  %-24s %28s  %26s  %26s  %26s  %s\n", "", "million instr.: min/med/max", "processor ms: min/med/max",
                "passed ms: min/med/max", "peak kB: min/med/max", "median passed ms after main began");
    for (int m = 0; m < kinds; ++m) {
        std::printf("  %-24s %8.2f / %7.2f / %7.2f  %8.1f / %6.1f / %6.1f  %8.1f / %6.1f / %6.1f"
                    "  %8ld / %6ld / %6ld  %6.1f\n",
                    labels[m], work[m].min / 1e6, work[m].median / 1e6, work[m].max / 1e6, used[m].min, used[m].median,
                    used[m].max, time[m].min, time[m].median, time[m].max, peak[m].min, peak[m].median, peak[m].max,
                    main[m].median);
    }
    const auto ratio = [](auto a, auto b) { return double(a) / double(b); };
    const double workRatio = ratio(work[1].median, work[2].median);
    const double memoryRatio = ratio(peak[1].median, peak[2].median);
    std::printf("  home screen against its texts alone, ratio of the medians: %.3f x instructions, %.3f x memory "
                "(target at most %.2f x)\n",
                workRatio, memoryRatio, target);
    std::printf("  for reference, not judged (they grow with the machine's load): %.3f x processor time, %.3f x time "
                "passed\n",
                ratio(used[1].median, used[2].median), ratio(time[1].median, time[2].median));
    const bool met = workRatio <= target && memoryRatio <= target;
    std::printf("  %s\n", met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
