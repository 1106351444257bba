// The Ostrel screen in its host page while a channel loads at full time, the dump arriving in
// 64-byte blocks: the user-interface thread's event loop must keep turning. For the first load
// (from the page's first frame on) and for channel changes it prints the longest gap between two
// turns, in the best of several runs (as the other benchmarks take the best run, so a busy machine
// taking the processor away once does not count) and in the worst.
#include "pageBench.h"

#include "support/settingsScreenRig.h"

#include <cstdio>

namespace {

constexpr int runs = 5;

// Every key assigned, so the load fills every button.
void furnish(SettingsScreenRig &rig)
{
    Rp2354Firmware &firmware = rig.firmware.rp2354();
    for (int channel = 0; channel < 2; ++channel)
        for (int key = 0; key < 63; ++key)
            firmware.setKey(channel, key, 97 + (key + channel) % 26, key % 3 ? 0 : 128, 0, key % 5 ? 0 : 1);
    firmware.setKey(0, 0, 97, 0, 0, 0);  // key "1" reads "a" on channel 0, "b" on channel 1
    firmware.setKey(1, 0, 98, 0, 0, 0);
    firmware.dump.blockSize = 64;
}

// Key "1" shows channel 0's key, or channel 1's.
bool showsChannel(const SettingsScreenRig &rig, bool second)
{
    return rig.keyText(QStringLiteral("1")) == (second ? QStringLiteral("1 : b") : QStringLiteral("1 : a"));
}

}  // namespace

int main(int argc, char **argv)
{
    PageBench bench(argc, argv);
    const QString ostrel = QStringLiteral("zorv-ostrel");

    const FirstLoads opening = measureFirstLoads<SettingsScreenRig>(
        bench.ports(), ostrel, 1, runs, furnish, [](SettingsScreenRig &rig) { return showsChannel(rig, false); });
    bool shown = opening.shown;

    const auto rig = pageBenchRig<SettingsScreenRig>(bench.ports(), ostrel, 9);
    furnish(*rig);
    rig->open();
    const Stalls changes = measureUnitChanges(*rig, runs, QStringLiteral("1"), QStringLiteral("2"),
                                              [&](bool second) { return showsChannel(*rig, second); }, shown);

    // The same probe over an idle loop: what the machine itself adds.
    const double idle = idleStall(1000);
    const double gate = std::max(opening.stalls.best, changes.best);
    std::printf("Ostrel channel load in 64-byte blocks, longest event-loop stall (best / worst of %d runs): "
                "first load %.1f / %.1f ms, channel change %.1f / %.1f ms (limit %.0f; idle loop %.1f ms) %s%s; "
                "the page's first frame took up to %lld ms\n",
                runs, opening.stalls.best, opening.stalls.worst, changes.best, changes.worst, pageStallLimitMs, idle,
                gate < pageStallLimitMs ? "" : "(over)", shown ? "" : "; the keys were not shown",
                static_cast<long long>(opening.firstFrameMs));
    return shown && gate < pageStallLimitMs ? 0 : 1;
}
