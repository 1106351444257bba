// The settings logic of the six first-generation models against their emulated firmware at full time:
// a bank or channel load and a preset load per model, each over the time its pauses and read windows
// mandate; a preset load over the pacing of its writes, whose derivation it prints.
#include "benchTiming.h"
#include "shownTiming.h"

#include "support/emulatedSerial.h"
#include "support/firstGenerationFirmware.h"

#include "common/func/console.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/settings_logic.h"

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
constexpr double paramPacing = 200;

// What the time of a model's loads is made of; the two families differ only in these numbers.
struct Model {
    const char *name;
    const char *unit;      // the bank or channel label that is loaded
    int queries;           // the Varrin asks "hole" too (the emulated firmware is past version 40)
    double queryPause;     // after each query
    double afterDump;      // the wait after the dump
    int planes;            // registers written per key (the four-digit models add the Fn flag)
    int keyCompletes;      // "complete;" after each key of a bulk write (the Pellin)
    int completedWrites;   // what a preset load writes closed by "complete;"
    int ledWrites;         // closed by "ledColor;", a checked write
};

double unitLoad(const Model &m) { return m.queries * (query + m.queryPause) + dump + m.afterDump; }

// The earliest the link allows a unit's values to show at a device that answers at once: the
// queries with their pauses and the 200 ms after opening the port before the request, then the
// 500 ms after it, when the link starts reading and the whole dump is there.
double beforeRequest(const Model &m) { return m.queries * (query + m.queryPause) + 200; }
double unitShown(const Model &m) { return beforeRequest(m) + 500; }

// A preset load as the pacing of the preset file lays it out: "00990;", the key writes one after
// another at the link's own times (with "complete;" after each where the model sends it), then the
// parameter writes, each starting 200 ms after the previous one started; the load ends with the
// last write. A write closed by "complete;" takes a checked write and "complete;", an LED write
// two checked writes (the component and "ledColor;"); the LED writes come last.
struct PresetPacing {
    double keys;
    double pacedStarts;
    double lastWrite;
    double total() const { return prepare + keys + pacedStarts + lastWrite; }
};

PresetPacing presetPacing(const Model &m, int keys)
{
    const int writes = m.completedWrites + m.ledWrites;
    const double keyTime = keys * m.planes * checkedWrite + m.keyCompletes * complete;
    const double last = writes == 0 ? 0 : m.ledWrites > 0 ? 2 * checkedWrite : checkedWrite + complete;
    return {keyTime, std::max(0, writes - 1) * paramPacing, last};
}

void printDerivation(const Model &m, int keys, const PresetPacing &p)
{
    std::printf("  %s preset: 00990; %.0f + keys %d x %d x %.0f", m.name, prepare, keys, m.planes, checkedWrite);
    if (m.keyCompletes)
        std::printf(" + %d x complete %.0f", m.keyCompletes, complete);
    std::printf(" + %d writes: %d x %.0f apart + the last %.0f = %.0f ms\n", m.completedWrites + m.ledWrites,
                std::max(0, m.completedWrites + m.ledWrites - 1), paramPacing, p.lastWrite, p.total());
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
        {"zorv-corvel", "A", 2, 100, 1000, 3, 0, 9, 0},
        {"zorv-varrin", "A", 3, 100, 1000, 3, 0, 10, 0},
        {"zorv-pellin", "A", 2, 100, 1000, 3, 5, 0, 0},
        {"zorv-hollin", "1", 3, 50, 100, 4, 0, 7, 3},
        {"zorv-quillet", "1", 3, 10, 100, 4, 0, 0, 3},
        {"zorv-nembra", "1", 3, 10, 100, 4, 0, 0, 3},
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
            firmware.setKey(0, key, 97 + key % 26, key % 3 ? 0 : 128, 0, m.planes == 4 && key % 5 == 0 ? 1 : 0);
        SettingsLogic logic(*modelDescription(QString::fromLatin1(m.name)), QStringLiteral("std"), port);
        logic.setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("bench"); },
                         [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        QStringList statuses;
        QObject::connect(&logic, &SettingsLogic::statusChanged, [&](const QString &t) { statuses.append(t); });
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
        worst = std::max(worst, benchRatio((name + " load").c_str(), unitLoad(m), runs, [&] {
            run(logic.changeChannel(QStringLiteral("channel"), QString::fromLatin1(m.unit)));
        }));
        loaded = loaded && logic.state().channelRead;
        std::printf("%s shown floor: %d queries x (%.0f + %.0f ms) + 200 ms after opening = %.0f ms before the "
                    "request, + 500 ms after it = %.0f ms\n",
                    m.name, m.queries, query, m.queryPause, beforeRequest(m), unitShown(m));
        worst = std::max(worst, benchRatioMeasured((name + " shown").c_str(), unitShown(m), runs, [&] {
            return msUntilShown(
                logic, [&] { return logic.changeChannel(QStringLiteral("channel"), QString::fromLatin1(m.unit)); },
                [&](QCoro::Task<> load) { run(std::move(load)); });
        }));
        loaded = loaded && logic.state().channelRead;
        const PresetPacing pacing = presetPacing(m, firmware.keyCount());
        printDerivation(m, firmware.keyCount(), pacing);
        worst = std::max(worst, benchRatio((name + " preset").c_str(), pacing.total(), runs, [&] {
            statuses.clear();
            run(logic.readPresetFile());
            loaded = loaded && statuses.contains(QStringLiteral("Preset file loaded."));
        }));
    }
    std::printf("worst ratio %.3f (target at most 1.05)%s\n", worst, loaded ? "" : "; a load failed");
    return loaded ? 0 : 1;
}
