// The Ostrel screen in its host page while a channel loads at full time, the dump arriving in
// 64-byte blocks: the user-interface thread's event loop must keep turning. For the first load
// (from the page's first frame on) and for channel changes it prints the longest gap between two
// turns, in the best of several runs (as the other benchmarks take the best run, so a busy machine
// taking the processor away once does not count) and in the worst.
#include "benchTiming.h"

#include "support/rp2354ScreenRig.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QCoroTask>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double stallLimitMs = 16;
constexpr int runs = 5;

double longestStall(const std::function<void()> &step)
{
    StallProbe probe;
    step();
    return probe.longestMs();
}

struct Stalls {
    double best = 1e300;
    double worst = 0;
    void add(double stall)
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

    // The same probe over an idle loop: what the machine itself adds.
    const double idle = longestStall([] { QCoro::waitFor(linkDelay(1000)); });
    const double gate = std::max(opening.best, changes.best);
    std::printf("Ostrel channel load in 64-byte blocks, longest event-loop stall (best / worst of %d runs): "
                "first load %.1f / %.1f ms, channel change %.1f / %.1f ms (limit %.0f; idle loop %.1f ms) %s%s; "
                "the page's first frame took up to %lld ms\n",
                runs, opening.best, opening.worst, changes.best, changes.worst, stallLimitMs, idle,
                gate < stallLimitMs ? "" : "(over)", shown ? "" : "; the keys were not shown",
                static_cast<long long>(firstFrame));
    return shown && gate < stallLimitMs ? 0 : 1;
}
