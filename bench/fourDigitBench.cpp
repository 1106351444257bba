// The settings logic of the four-digit models against their emulated firmware at full time: a
// channel load and a preset load per model, each over the time its pauses and read windows mandate.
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
// The four-digit load: three queries, each followed by the model's pause, 100 ms after the dump.
constexpr int queries = 3;
constexpr double afterDump = 100;
constexpr double paramPacing = 200;

struct Model {
    const char *name;
    double queryPause;
    int completedWrites;  // what a preset load writes closed by "complete;" (the Hollin's settings)
    int ledWrites;        // closed by "ledColor;", a checked write
};

double channelLoad(const Model &m) { return queries * (query + m.queryPause) + dump + afterDump; }

double presetLoad(const Model &m, int keys)
{
    const int writes = m.completedWrites + m.ledWrites;
    return prepare + keys * 4 * checkedWrite + m.completedWrites * (checkedWrite + complete)
           + m.ledWrites * 2 * checkedWrite + std::max(0, writes - 1) * paramPacing;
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
        {"zorv-hollin", 50, 7, 3},
        {"zorv-quillet", 10, 0, 3},
        {"zorv-nembra", 10, 0, 3},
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
            firmware.setKey(0, key, 97 + key % 26, key % 3 ? 0 : 128, 0, key % 5 ? 0 : 1);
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
        worst = std::max(worst, benchRatio((name + " channel").c_str(), channelLoad(m), runs, [&] {
            run(logic.changeChannel(QStringLiteral("channel"), QStringLiteral("1")));
        }));
        loaded = loaded && logic.state().channelRead;
        worst = std::max(worst, benchRatio((name + " preset").c_str(), presetLoad(m, firmware.keyCount()), runs, [&] {
            statuses.clear();
            run(logic.readPresetFile());
            loaded = loaded && statuses.contains(QStringLiteral("Preset file loaded."));
        }));
    }
    std::printf("worst ratio %.3f (target at most 1.05)%s\n", worst, loaded ? "" : "; a load failed");
    return loaded ? 0 : 1;
}
