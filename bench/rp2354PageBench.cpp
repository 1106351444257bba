// The Ostrel screen in its host page while a channel loads at full time, the dump arriving in
// 64-byte blocks: the user-interface thread's event loop must keep turning. For the first load
// (from the page's first frame on) and for channel changes it prints the longest gap between two
// turns, in the best of several runs (as the other benchmarks take the best run, so a busy machine
// taking the processor away once does not count) and in the worst.
#include "support/rp2354ScreenRig.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 stallLimitMs = 16;
constexpr int runs = 5;

// The longest gap between two turns of the event loop while the step runs.
qint64 longestStall(const std::function<void()> &step)
{
    qint64 last = monotonicMs();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = monotonicMs();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticker.start(1);
    step();
    ticker.stop();
    return std::max(longest, monotonicMs() - last);
}

struct Stalls {
    qint64 best = 1 << 30;
    qint64 worst = 0;
    void add(qint64 stall)
    {
        best = std::min(best, stall);
        worst = std::max(worst, stall);
    }
};

// Every key assigned, so the load fills every button.
void furnish(Rp2354Firmware &firmware)
{
    for (int channel = 0; channel < 2; ++channel)
        for (int key = 0; key < 63; ++key)
            firmware.setKey(channel, key, 97 + (key + channel) % 26, key % 3 ? 0 : 128, 0, key % 5 ? 0 : 1);
    firmware.setKey(0, 0, 97, 0, 0, 0);  // key "1" reads "a" on channel 0, "b" on channel 1
    firmware.setKey(1, 0, 98, 0, 0, 0);
    firmware.dump.blockSize = 64;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    EmulatedSerialScope serial(1.0);
    bool shown = true;

    Stalls opening;
    qint64 firstFrame = 0;
    for (int run = 0; run < runs; ++run) {
        // The main window's own size.
        Rp2354ScreenRig rig(serial.backend(), QStringLiteral("zorv-ostrel"), QStringLiteral("std"),
                            QStringLiteral("COM%1").arg(run + 1), {1200, 720});
        furnish(rig.firmware);
        QElapsedTimer clock;
        clock.start();
        rig.open(false);
        rig.window->repaint();  // shown and drawn; the load has begun
        firstFrame = std::max(firstFrame, clock.elapsed());
        opening.add(longestStall([&] { rig.settle(); }));
        shown = shown && rig.keyText(QStringLiteral("1")) == QStringLiteral("1 : a");
    }

    Rp2354ScreenRig rig(serial.backend(), QStringLiteral("zorv-ostrel"), QStringLiteral("std"), QStringLiteral("COM9"),
                        {1200, 720});
    furnish(rig.firmware);
    rig.open();
    Stalls changes;
    for (int run = 0; run < runs; ++run) {
        const QString channel = run % 2 ? QStringLiteral("1") : QStringLiteral("2");
        changes.add(longestStall([&] { rig.choose(QStringLiteral("channelDropdown"), channel); }));
        shown = shown && rig.keyText(QStringLiteral("1")) == (run % 2 ? QStringLiteral("1 : a") : QStringLiteral("1 : b"));
    }

    const qint64 gate = std::max(opening.best, changes.best);
    std::printf("Ostrel channel load in 64-byte blocks, longest event-loop stall (best / worst of %d runs): "
                "first load %lld / %lld ms, channel change %lld / %lld ms (limit %lld) %s%s; the page's first "
                "frame took up to %lld ms\n",
                runs, static_cast<long long>(opening.best), static_cast<long long>(opening.worst),
                static_cast<long long>(changes.best), static_cast<long long>(changes.worst),
                static_cast<long long>(stallLimitMs), gate < stallLimitMs ? "" : "(over)",
                shown ? "" : "; the keys were not shown", static_cast<long long>(firstFrame));
    return shown && gate < stallLimitMs ? 0 : 1;
}
