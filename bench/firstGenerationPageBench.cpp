// The first-generation screens in their host page at full time: the user-interface thread's event
// loop must keep turning while the Varrin loads a bank in 64-byte blocks (the first load from the
// page's first frame on, and a change between banks A and B), while it loads a preset (the keys and
// the paced parameter writes), and while the Hollin loads a channel in 64-byte blocks. Each prints
// the longest gap between two turns in the best and the worst of a few runs, beside an idle loop's
// longest gap over a wait as long as the longest run; each best must stay within 16 ms of its idle
// loop's.
#include "pageBench.h"

#include "support/firstGenerationMaps.h"
#include "support/firstGenerationPresets.h"
#include "device/models/model_catalogue.h"

#include <cstdio>

namespace {

using Rig = SettingsScreenRig;

constexpr int runs = 5;
constexpr int presetRuns = 3;  // each load takes seconds of paced writes

// Every key of both units assigned, so a load fills every button; the first key reads "a" on the
// first unit and "b" on the second.
void furnish(Rig &rig)
{
    FirstGenerationFirmware &firmware = rig.firmware.firstGeneration();
    for (int unit = 0; unit < std::min(2, firmware.channelCount()); ++unit) {
        for (int key = 0; key < firmware.keyCount(); ++key)
            firmware.setKey(unit, key, 97 + (key + unit) % 26, key % 3 == 1 ? 128 : 0, 0);
    }
    firmware.dump.blockSize = 64;
}

QString firstKey(const Rig &rig) { return modelDescription(rig.device.name)->profile.keyNames.first(); }

bool showsKey(const Rig &rig, const QString &keyString)
{
    return rig.keyText(firstKey(rig)) == firstKey(rig) + QStringLiteral(" : ") + keyString;
}

bool showsUnit(const Rig &rig, bool second) { return showsKey(rig, second ? QStringLiteral("b") : QStringLiteral("a")); }

struct Line {
    const char *what;
    Stalls stalls;
    double idle = 0;
    bool within() const { return stalls.best - idle < pageStallLimitMs; }
};

}  // namespace

int main(int argc, char **argv)
{
    PageBench bench(argc, argv);
    const QString varrin = QStringLiteral("zorv-varrin");
    bool shown = true;
    QList<Line> lines;

    resetFirstGenerationMaps();
    const FirstLoads opening = measureFirstLoads<Rig>(bench.ports(), varrin, 1, runs, furnish,
                                                      [](Rig &rig) { return showsUnit(rig, false); });
    shown = shown && opening.shown;
    lines.append({"Varrin first load", opening.stalls});
    {
        const auto rig = pageBenchRig<Rig>(bench.ports(), varrin, 10);
        furnish(*rig);
        rig->open();
        lines.append({"bank change", measureUnitChanges(*rig, runs, QStringLiteral("A"), QStringLiteral("B"),
                                                        [&](bool second) { return showsUnit(*rig, second); }, shown)});
    }
    {
        // A file that gives the first key another string than the device holds, there when the screen
        // lists its presets.
        const QString first = modelDescription(varrin)->profile.keyNames.first();
        const bool placed = placeFirstGenerationPreset(varrin, QStringLiteral("bench"), {{first, QStringLiteral("z")}});
        shown = shown && placed;
        const auto rig = pageBenchRig<Rig>(bench.ports(), varrin, 11);
        furnish(*rig);
        rig->open();
        Stalls presets;
        for (int run = 0; run < presetRuns; ++run) {
            presets.measure([&] { rig->doubleClickFile(0); });
            shown = shown && showsKey(*rig, QStringLiteral("z"));
        }
        lines.append({"preset load", presets});
    }
    {
        const auto rig = pageBenchRig<Rig>(bench.ports(), QStringLiteral("zorv-hollin"), 12);
        furnish(*rig);
        rig->open();
        lines.append({"Hollin channel change", measureUnitChanges(*rig, runs, QStringLiteral("1"), QStringLiteral("2"),
                                                                  [&](bool second) { return showsUnit(*rig, second); },
                                                                  shown)});
    }

    bool within = true;
    QString report;
    for (Line &line : lines) {
        line.idle = idleStall(line.stalls.longestRunMs);
        within = within && line.within();
        report += QStringLiteral("%1%2 %3 / %4 ms (idle loop %5 ms over %6 ms)%7")
                      .arg(report.isEmpty() ? QString() : QStringLiteral(", "), QString::fromLatin1(line.what))
                      .arg(line.stalls.best, 0, 'f', 1)
                      .arg(line.stalls.worst, 0, 'f', 1)
                      .arg(line.idle, 0, 'f', 1)
                      .arg(line.stalls.longestRunMs, 0, 'f', 0)
                      .arg(line.within() ? QString() : QStringLiteral(" (over)"));
    }
    std::printf("First-generation loads in 64-byte blocks, longest event-loop stall (best / worst of %d runs, "
                "%d for the preset; limit %.0f ms above the idle loop): %s%s; the Varrin page's first frame took up "
                "to %lld ms\n",
                runs, presetRuns, pageStallLimitMs, qPrintable(report), shown ? "" : "; a load did not show its keys",
                static_cast<long long>(opening.firstFrameMs));
    return shown && within ? 0 : 1;
}
