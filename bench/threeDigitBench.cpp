// The settings logic of the three-digit models against their emulated firmware at full time: a bank
// load and a preset load per model, each over the time its pauses and read windows mandate.
#include "benchTiming.h"

#include "support/emulatedSerial.h"
#include "support/firstGenerationFirmware.h"

#include "common/func/console.h"
#include "device/core/rp2354_setting_logic.h"

#include <QCoreApplication>
#include <QCoroCore>
#include <QDir>
#include <QTemporaryDir>

namespace {

// The link's routines on a 115200 product (see linkBench): an integer query, a dump with its
// listening window and the port's rest after it, a checked write, "complete;" and "00990;".
constexpr double query = 200;
constexpr double dump = 1700;
constexpr double checkedWrite = 10;
constexpr double complete = 100;
constexpr double prepare = 1300;
// The three-digit load: 100 ms after each query, a second after the dump.
constexpr double queryPause = 100;
constexpr double afterDump = 1000;
constexpr double paramPacing = 200;

struct Model {
    const char *name;
    int queries;      // "hole" on the Varrin (the emulated firmware is past version 40)
    int keys;
    int keyCompletes;  // "complete;" after each key of a bulk write (the Pellin)
    int paramWrites;   // what a preset load writes, each closed by "complete;"
};

double bankLoad(const Model &m) { return m.queries * (query + queryPause) + dump + afterDump; }

double presetLoad(const Model &m)
{
    return prepare + m.keys * 3 * checkedWrite + m.keyCompletes * complete
           + m.paramWrites * (checkedWrite + complete) + std::max(0, m.paramWrites - 1) * paramPacing;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    EmulatedSerialScope serial(1.0);
    const Model models[] = {
        {"zorv-corvel", 2, 22, 0, 9},
        {"zorv-varrin", 3, 44, 0, 10},
        {"zorv-pellin", 2, 5, 5, 0},
    };
    const int runs = 3;
    double worst = 0;
    bool loaded = true;
    int n = 0;
    for (const Model &m : models) {
        const QString port = QStringLiteral("COM%1").arg(++n);
        DeviceEmulator &device = serial.backend().addDevice(port);
        FirstGenerationFirmware firmware(device, QString::fromLatin1(m.name));
        for (int key = 0; key < firmware.keyCount(); ++key)
            firmware.setKey(0, key, 97 + key % 26, key % 3 ? 0 : 128, 0);
        Rp2354SettingMixin logic(QString::fromLatin1(m.name), QStringLiteral("std"), port);
        logic.setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("bench"); },
                         [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        QStringList statuses;
        QObject::connect(&logic, &Rp2354SettingMixin::statusChanged, [&](const QString &t) { statuses.append(t); });
        auto run = [&](QCoro::Task<> step) {
            QCoro::waitFor(std::move(step));
            QCoro::waitFor(logic.settled());
        };
        logic.initSetting();
        QCoro::waitFor(logic.settled());
        run(logic.saveAsPresetFile());
        run(logic.loadFiles());
        logic.selectFile(int(logic.state().fileList.indexOf(QStringLiteral("bench"))));

        const std::string name(m.name);
        worst = std::max(worst, benchRatio((name + " bank").c_str(), bankLoad(m), runs, [&] {
            run(logic.changeChannel(QStringLiteral("channel"), QStringLiteral("A")));
        }));
        loaded = loaded && logic.state().channelRead;
        worst = std::max(worst, benchRatio((name + " preset").c_str(), presetLoad(m), runs, [&] {
            statuses.clear();
            run(logic.readPresetFile());
            loaded = loaded && statuses.contains(QStringLiteral("Preset file loaded."));
        }));
    }
    std::printf("worst ratio %.3f (target at most 1.05)%s\n", worst, loaded ? "" : "; a load failed");
    return loaded ? 0 : 1;
}
