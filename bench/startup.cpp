// Start-up of the program to its home screen shown (offscreen), against a window that shows only
// the home screen's texts as plain labels in the text family, started the same way: each start is
// a fresh process of this program, timed from its launch to its first painted frame, with the
// process's peak resident memory at that moment. The texts alone are the floor of a screen of text
// (the font system starts before their first frame); the target is the home screen within 1.10
// times their time and memory. A bare Qt Widgets window, which never starts the font system, is
// printed beside them for reference.
//
// One start of each reads differently from run to run on a machine that does anything else, so
// the kinds are started in turn, 25 times each after one round that warms the caches and is not
// counted, each round in another order so that no kind always follows the same one. The figure
// judged is the ratio of the medians; the spread of each kind is printed beside it.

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
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int runs = 25;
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

// Time since this process entered main: the part of a start that the program's own code spends.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

// Reports the first paint of the watched widget to the parent and ends the process.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !_seen) {
            _seen = true;
            QMetaObject::invokeMethod(
                qApp, [] {
                    std::printf("shown %ld %.1f\n", peakResidentKb(), sinceMain().nsecsElapsed() / 1e6);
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
};

std::optional<Sample> startOnce(const QString &program, const QString &mode)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), mode});
    while (child.waitForReadyRead(30000)) {
        if (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            const double ms = clock.nsecsElapsed() / 1e6;
            child.waitForFinished(30000);
            if (!line.startsWith("shown "))
                return std::nullopt;
            const QList<QByteArray> fields = line.split(' ');
            return Sample{ms, fields.value(1).toLong(), fields.value(2).toDouble()};
        }
    }
    child.kill();
    child.waitForFinished();
    return std::nullopt;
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
    constexpr int kinds = 3;
    const QString modes[kinds] = {QStringLiteral("bare"), QStringLiteral("app"), QStringLiteral("texts")};
    QList<double> times[kinds], inMain[kinds];
    QList<long> peaks[kinds];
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
            times[m].append(sample->ms);
            peaks[m].append(sample->peakKb);
            inMain[m].append(sample->inMainMs);
        }
    }
    Spread<double> time[kinds], main[kinds];
    Spread<long> peak[kinds];
    for (int m = 0; m < kinds; ++m)
        time[m] = spreadOf(times[m]), main[m] = spreadOf(inMain[m]), peak[m] = spreadOf(peaks[m]);
    const char *labels[kinds] = {"bare Qt Widgets window:", "Tovrelin home screen:", "its texts alone:"};
    std::printf("start-up to first frame, %d offscreen starts of each in turn (load %s before, %s after, on %d cores)\n",
                runs, loadBefore.constData(), loadAverage().constData(), QThread::idealThreadCount());
    std::printf("  %-24s %26s  %26s  %s\n", "", "ms: min / median / max", "peak kB: min / median / max",
                "median ms after main began");
    for (int m = 0; m < kinds; ++m) {
        std::printf("  %-24s %8.1f / %6.1f / %6.1f  %8ld / %6ld / %6ld  %6.1f", labels[m], time[m].min,
                    time[m].median, time[m].max, peak[m].min, peak[m].median, peak[m].max, main[m].median);
        if (m > 0)
            std::printf("   %.2f x  %.2f x the bare window", time[m].median / time[0].median,
                        double(peak[m].median) / double(peak[0].median));
        std::printf("\n");
    }
    const double timeRatio = time[1].median / time[2].median;
    const double memoryRatio = double(peak[1].median) / double(peak[2].median);
    std::printf("  home screen against its texts alone, ratio of the medians: %.3f x time, %.3f x memory "
                "(target at most %.2f x)\n",
                timeRatio, memoryRatio, target);
    const bool met = timeRatio <= target && memoryRatio <= target;
    std::printf("  %s\n", met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
