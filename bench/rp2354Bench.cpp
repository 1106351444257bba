// The RP2354 settings logic against the emulated device at full time: a channel load and a preset
// load, each over the time its pauses and read windows mandate.
#include "benchTiming.h"
#include "shownTiming.h"

#include "support/settingsLogicRig.h"

#include "common/func/console.h"
#include "device/device_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A query on a Pico2: 200 ms after opening, the answer at once.
constexpr double query = 200;
constexpr double queryPause = 50;  // after each of the three queries
// The earliest the link allows the values to show at a device that answers at once: the pauses
// before the channel request (the three queries and the 200 ms after opening the port), then the
// 500 ms after it, when the link starts reading and the whole dump is there.
constexpr double beforeRequest = 3 * (query + queryPause) + 200;
constexpr double channelShown = beforeRequest + 500;
// The whole load: also the rest of the 500 ms read window, the 500 ms the port rests after closing
// and the 100 ms tail.
constexpr double channelLoad = channelShown + 500 + 500 + 100;

// The upload's own pauses for an image of this size (see uploadBench), "setPreset;" (10 ms), the
// 500 ms before the device is asked, one "curCh;" and the channel read back.
double presetLoad(qsizetype imageBytes)
{
    const int pieces = int((imageBytes + 127) / 128);
    const double upload = 200 + 200 + 300 + 30.0 * pieces + 50.0 * (pieces / 8) + 300 + 300;
    return upload + 10 + 500 + query + channelLoad;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    EmulatedSerialScope serial(1.0);
    const int runs = 3;
    double worst = 0;
    bool loaded = true;
    int n = 0;
    // The channel load on the model with the most keys; the preset load on every model.
    for (const char *model : {"zorv-ostrel", "zorv-pellin2", "zorv-quillet2", "zorv-kaddo"}) {
        const QString name = QString::fromLatin1(model);
        SettingsLogicRig rig(serial.backend(), name, QStringLiteral("COM%1").arg(++n));
        const int keys = int(DeviceRegistry::get(name)->keyNames.size());
        for (int key = 0; key < keys; ++key)
            rig.firmware->setKey(0, key, 97 + key % 26, key % 3 ? 0 : 128, 0, key % 5 ? 0 : 1);
        rig.open();
        rig.textAnswers.push_back(QStringLiteral("bench"));
        rig.run(rig.logic->saveAsPresetFile());
        rig.logic->selectFile(0);
        const qsizetype imageBytes = rig.logic->saveDataMake().toUtf8().size();

        if (n == 1) {
            worst = benchRatio("channel load", channelLoad, runs, [&] {
                rig.run(rig.logic->changeChannel(QStringLiteral("channel"), QStringLiteral("1")));
            });
            std::printf("channel shown floor: 3 queries x (%.0f + %.0f ms) + %.0f ms after opening = %.0f ms before the "
                        "request, + 500 ms after it = %.0f ms\n",
                        query, queryPause, 200.0, beforeRequest, channelShown);
            worst = std::max(worst, benchRatioMeasured("channel shown", channelShown, runs, [&] {
                return msUntilShown(
                    *rig.logic, [&] { return rig.logic->changeChannel(QStringLiteral("channel"), QStringLiteral("1")); },
                    [&](QCoro::Task<> load) { rig.run(std::move(load)); });
            }));
        }
        const std::string label = std::string(model + 5) + " preset";
        worst = std::max(worst, benchRatio(label.c_str(), presetLoad(imageBytes), runs,
                                           [&] { rig.run(rig.logic->readPresetFile()); }));
        loaded = loaded && rig.firmware.rp2354().presetsApplied() == runs && rig.state().channelRead && !rig.state().loading;
    }
    std::printf("worst ratio %.3f (target at most 1.05)%s\n", worst, loaded ? "" : "; a load failed");
    return loaded ? 0 : 1;
}
