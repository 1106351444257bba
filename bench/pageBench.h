#pragma once

// What the benchmarks of a settings screen share: a quiet start in a working folder of their own,
// and the longest event-loop stall of a step in the best and the worst of several runs (the best, as
// the other benchmarks take it, so a busy machine taking the processor away once does not count),
// beside the same probe over an idle loop.

#include "benchTiming.h"

#include "support/settingsScreenRig.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"

#include <QApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

constexpr double pageStallLimitMs = 16;

// The start of a page benchmark: off screen unless a platform was asked for, no console output,
// the preset folders in a working folder of its own, and the emulated ports at full time.
class PageBench {
public:
    PageBench(int &argc, char **argv) : _platform(offscreenUnlessAsked()), _app(argc, argv)
    {
        setConsoleSink([](const QString &) {});
        QDir::setCurrent(_work.path());
    }
    EmulatedSerialBackend &ports() { return _serial.backend(); }

private:
    static bool offscreenUnlessAsked()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }

    bool _platform;
    QApplication _app;
    QTemporaryDir _work;
    EmulatedSerialScope _serial{1.0};
};

// The longest stalls of the runs of one step, and how long the longest run took.
struct Stalls {
    double best = 1e300;
    double worst = 0;
    double longestRunMs = 0;

    void measure(const std::function<void()> &step)
    {
        QElapsedTimer clock;
        clock.start();
        StallProbe probe;
        step();
        best = std::min(best, probe.longestMs());
        worst = std::max(worst, probe.longestMs());
        longestRunMs = std::max(longestRunMs, double(clock.elapsed()));
    }
};

// The same probe over an idle loop that waits the given time: what the machine itself adds.
inline double idleStall(double ms)
{
    StallProbe probe;
    QCoro::waitFor(linkDelay(int(ms)));
    return probe.longestMs();
}

// A screen at the main window's start size on a port of its own.
template <typename Rig>
std::unique_ptr<Rig> pageBenchRig(EmulatedSerialBackend &ports, const QString &device, int port)
{
    return std::make_unique<Rig>(ports, device, QStringLiteral("std"), QStringLiteral("COM%1").arg(port),
                                 QSize(1200, 720));
}

// The first load of fresh screens, one per run on ports from firstPort on, from the page's first
// frame on; `shows` tells whether a screen shows what its device holds once it has loaded.
struct FirstLoads {
    Stalls stalls;
    qint64 firstFrameMs = 0;  // the longest time from the push of the page to its first frame
    bool shown = true;
};

template <typename Rig>
FirstLoads measureFirstLoads(EmulatedSerialBackend &ports, const QString &device, int firstPort, int runs,
                             const std::function<void(Rig &)> &furnish, const std::function<bool(Rig &)> &shows)
{
    FirstLoads loads;
    for (int run = 0; run < runs; ++run) {
        const std::unique_ptr<Rig> rig = pageBenchRig<Rig>(ports, device, firstPort + run);
        furnish(*rig);
        QElapsedTimer clock;
        clock.start();
        rig->open(false);
        rig->window->repaint();  // shown and drawn; the load has begun
        loads.firstFrameMs = std::max(loads.firstFrameMs, clock.elapsed());
        loads.stalls.measure([&] { rig->settle(); });
        loads.shown = loads.shown && shows(*rig);
    }
    return loads;
}

// Changes of the unit (channel or bank) on an open screen, to `other` in the even runs and back to
// `first` in the odd ones; `shows` tells whether the screen shows the unit it changed to (true for
// `other`).
inline Stalls measureUnitChanges(SettingsScreenRig &rig, int runs, const QString &first, const QString &other,
                                 const std::function<bool(bool other)> &shows, bool &shown)
{
    Stalls changes;
    for (int run = 0; run < runs; ++run) {
        const bool toOther = run % 2 == 0;
        changes.measure([&] { rig.choose(QStringLiteral("channelDropdown"), toOther ? other : first); });
        shown = shown && shows(toOther);
    }
    return changes;
}
