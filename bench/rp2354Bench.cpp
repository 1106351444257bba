// The RP2354 settings logic against the emulated device at full time: a channel load and a preset
// load, each over the time its pauses and read windows mandate.
#include "benchTiming.h"

#include "support/rp2354Rig.h"

#include "common/func/console.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

namespace {

// A query on a Pico2: 200 ms after opening, the answer at once.
constexpr double query = 200;
// Three queries with 50 ms after each, then the dump up to the end of its read window (200 after
// opening, 500 before and 500 of listening): the values show then.
constexpr double channelShown = 3 * (query + 50) + (200 + 500 + 500);
// The whole load: also the 500 ms the port rests after closing and the 100 ms tail.
constexpr double channelLoad = channelShown + 500 + 100;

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
        Rp2354Rig rig(serial.backend(), name, QStringLiteral("COM%1").arg(++n));
        const int keys = int(DeviceRegistry::get(name)->keyNames.size());
        for (int key = 0; key < keys; ++key)
            rig.firmware.setKey(0, key, 97 + key % 26, key % 3 ? 0 : 128, 0, key % 5 ? 0 : 1);
        rig.open();
        rig.textAnswers.push_back(QStringLiteral("bench"));
        rig.run(rig.logic->saveAsPresetFile());
        rig.logic->selectFile(0);
        const qsizetype imageBytes = rig.logic->saveDataMake().toUtf8().size();

        if (n == 1) {
            worst = benchRatio("channel load", channelLoad, runs, [&] {
                rig.run(rig.logic->changeChannel(QStringLiteral("channel"), QStringLiteral("1")));
            });
            worst = std::max(worst, benchRatioMeasured("channel shown", channelShown, runs, [&] {
                QElapsedTimer clock;
                clock.start();
                QEventLoop shown;
                const QMetaObject::Connection c = QObject::connect(rig.logic.get(), &Rp2354SettingMixin::statusChanged,
                                                                   [&](const QString &text) {
                                                                       if (text == texts().main2.keyUpdated)
                                                                           shown.quit();
                                                                   });
                QCoro::Task<> load = rig.logic->changeChannel(QStringLiteral("channel"), QStringLiteral("1"));
                shown.exec();
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                QObject::disconnect(c);
                rig.run(std::move(load));
                return ms;
            }));
        }
        const std::string label = std::string(model + 5) + " preset";
        worst = std::max(worst, benchRatio(label.c_str(), presetLoad(imageBytes), runs,
                                           [&] { rig.run(rig.logic->readPresetFile()); }));
        loaded = loaded && rig.firmware.presetsApplied() == runs && rig.state().channelRead && !rig.state().loading;
    }
    std::printf("worst ratio %.3f (target at most 1.05)%s\n", worst, loaded ? "" : "; a load failed");
    return loaded ? 0 : 1;
}
