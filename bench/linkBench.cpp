// The command link against the emulated device at full time: each routine's time over the time its
// own pauses mandate. The link should add almost nothing to the protocol's pauses.
#include "benchTiming.h"

#include "support/emulatedSerial.h"

#include "common/func/console.h"
#include "common/func/dumpLineAssembler.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"

#include <QCoreApplication>
#include <QCoroTask>

#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    EmulatedSerialScope serial(1.0);
    DeviceEmulator &device = serial.backend().addDevice(QStringLiteral("COM3"));  // a 115200 product
    device.version = 42;
    device.name = QStringLiteral("zorv-pellin2");
    QStringList dump;
    for (int i = 0; i < 300; ++i)
        dump.append(QStringLiteral("%1%2").arg(1000 + i).arg(i % 256));
    device.script("channel01;", DeviceEmulator::dumpReply(dump, 64, 2));
    auto port = lookupPort(QStringLiteral("COM3"));
    const QString name = QStringLiteral("COM3");
    const int runs = 3;

    double worst = 0;
    auto track = [&](double r) { worst = std::max(worst, r); };
    track(benchRatio("SerialWrite", 100, runs, [&] { QCoro::waitFor(SerialWrite(name, QStringLiteral("complete;"))); }));
    track(benchRatio("SerialWriteCheck", 10, runs, [&] { QCoro::waitFor(SerialWriteCheck(0, name, QStringLiteral("complete;"))); }));
    track(benchRatio("SerialWritePrepare", 1300, runs, [&] { QCoro::waitFor(SerialWritePrepare(0, name)); }));
    track(benchRatio("paramUpdate", 200, runs, [&] { QCoro::waitFor(paramUpdate(port, QStringLiteral("version"))); }));
    track(benchRatio("paramUpdateStr", 1200, runs, [&] { QCoro::waitFor(paramUpdateStr(port, QStringLiteral("ready;"))); }));
    track(benchRatio("deviceDataFetch", 1700, runs, [&] {
        QCoro::waitFor(deviceDataFetch(port, QStringLiteral("channel01;"), [](const QString &) {}));
    }));
    std::printf("worst ratio %.3f (target at most 1.05)\n", worst);

    // A dump that streams during the listening window in 16-byte blocks a millisecond apart (what a
    // 115200-baud device sends), to a receiver that needs 3 ms a block: read whole, and the event
    // loop keeps turning meanwhile.
    device.script("channel02;", DeviceEmulator::dumpReply(dump, 16, 1, 500));
    DumpLineAssembler assembler;
    QStringList assembled;
    int blocks = 0;
    double stall = 0;
    {
        StallProbe probe;
        QCoro::waitFor(deviceDataFetch(port, QStringLiteral("channel02;"), [&](const QString &block) {
            ++blocks;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            assembled += assembler.feed(block);
        }));
        stall = probe.longestMs();
    }
    // The same probe over an idle loop of the same length: what the machine itself adds.
    double idle = 0;
    {
        StallProbe probe;
        QCoro::waitFor(linkDelay(1700));
        idle = probe.longestMs();
    }
    const bool whole = assembled == dump;
    std::printf("%-20s %d of %d lines in %d blocks  longest event-loop stall %.1f ms (target under 16 ms; "
                "idle loop %.1f ms) %s\n",
                "slowReceiverDump", int(assembled.size()), int(dump.size()), blocks, stall, idle,
                whole && stall < 16 ? "" : "(missed)");
    return whole ? 0 : 1;
}
