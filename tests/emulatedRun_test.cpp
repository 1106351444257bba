// The emulated run's devices: each failure option of its command line, shown by its effect on the
// real link routines against the device it describes.

#include "support/waitUntil.h"
#include "support/dumpShape.h"
#include "support/emulatedRun.h"
#include "support/emulatedRunLog.h"
#include "support/emulatedSerial.h"
#include "support/portSteps.h"
#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include "common/func/serialLink.h"
#include "device/device_registry.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString port = QStringLiteral("/dev/ttyACM0");

// Blocks on the link's query routine and returns the number the device answered, or noAnswer when
// it stays silent. The log test shows "curCh" going out as "curCh;", which is why the --silence
// option names the command with its semicolon.
int ask(const QString &query) { return QCoro::waitFor(paramUpdate(lookupPort(port), query)); }
// Returns whether the write was finally taken. Example: with four refusals the single call
// succeeds on its fifth try, and with five refusals the first call is refused on all its tries and
// the second call goes through at once, so each call tries exactly five times.
bool write(const QString &command) { return QCoro::waitFor(SerialWriteCheck(0, port, command)); }
QStringList blocksOf(const QString &command)
{
    QStringList blocks;
    // The callback collects each block in arrival order; nothing arriving within the read window
    // leaves the list empty.
    QCoro::waitFor(deviceDataFetch(lookupPort(port), command, [&](const QString &b) { blocks.append(b); }));
    return blocks;
}

// One failure option set: the case's name for the trace, the options that follow the device, the
// model they are given to and the check of their effect.
struct OptionCase {
    const char *name;
    QStringList arguments;  // after "--device" and its name
    const char *device;
    // Given the device's firmware and the device; most cases need neither.
    std::function<void(const EmulatedFirmware &, DeviceEmulator &)> showsItsEffect;
};

TEST(EmulatedRunFailures, EachOptionShowsItsEffectOnTheDevice)
{
    const OptionCase cases[] = {
        {"a write prefix that fails five times: the link gives up once", {"--fail-write", "0104,5"}, "zorv-quillet2",
         [](auto &...) {
             // All five tries of this call meet the five refusals.
             EXPECT_FALSE(write(QStringLiteral("01045")));
             EXPECT_TRUE(write(QStringLiteral("01045")));
         }},
        {"the same on a three-digit model", {"--fail-write", "142,4"}, "zorv-corvel",
         [](auto &...) { EXPECT_TRUE(write(QStringLiteral("1423"))); }},  // the fifth try goes through
        {"a query silent twice", {"--silence", "curCh;,2"}, "zorv-hollin",
         [](auto &...) {
             // The option's count is 2, so two queries go unanswered and the third gets the
             // default channel 0.
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);
         }},
        {"dump blocks, their gap and a delay inside the read window",
         {"--dump-block", "64", "--dump-gap", "100", "--dump-delay", "600"}, "zorv-pellin",
         [](const EmulatedFirmware &f, DeviceEmulator &device) {
             // The blocks as the firmware sends them (the link joins blocks that wait for a busy
             // program, so it may hand over fewer), and the dump whole through the link.
             const Reply reply = shapedDump(f.firstGeneration->dumpLines(0), f.firstGeneration->dump, device);
             // Shapes the first-generation firmware's dump as the device would send it: more than
             // one chunk, none longer than the 64-byte block.
             EXPECT_GT(reply.size(), 1);
             for (const ReplyChunk &chunk : reply)
                 EXPECT_LE(chunk.bytes.size(), 64);
             // Through the real fetch the 600 ms delay still falls inside the read window, and the
             // joined dump comes out whole with 18 line ends.
             EXPECT_EQ(blocksOf(QStringLiteral("read100;")).join(QString()).count(u'\n'), 18);
         }},
        {"a dump too late for the read window", {"--dump-delay", "3000"}, "zorv-varrin",
         [](auto &...) { EXPECT_TRUE(blocksOf(QStringLiteral("read200;")).isEmpty()); }},
        {"a silent dump", {"--silent-dump"}, "zorv-ostrel",
         [](auto &...) {
             // Only the dump is silent; an ordinary query still answers.
             EXPECT_TRUE(blocksOf(QStringLiteral("channel01;")).isEmpty());
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);  // the rest answers
         }},
        {"silence after the preset", {"--silent-after-preset", "1"}, "zorv-ostrel",
         [](auto &...) {
             // A count of 1 means exactly one query after setPreset; goes unanswered.
             ASSERT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("setPreset;"))));
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);
         }},
        {"a preset taken but not applied", {"--ignore-presets"}, "zorv-quillet2",
         [](const EmulatedFirmware &f, DeviceEmulator &) {
             QByteArray image = "zorv-quillet2";
             // The model's name and then 450 lines of 7, placed where the firmware reads its
             // preset. If the preset were applied, parameter (0, 0) would become 7.
             for (int line = 1; line < 451; ++line)
                 image += "\n7";
             f.rp2354->files().files.insert(QStringLiteral("/remote/preset.dat"), image);
             ASSERT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("setPreset;"))));
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0) << "restarted and answering";
             // The device restarts and answers, but counts no applied preset and leaves the
             // register as it was.
             EXPECT_EQ(f.rp2354->presetsApplied(), 0);
             EXPECT_NE(f.rp2354->registers.value(f.rp2354->paramRegister(0, 0)), 7);
         }},
        {"register values to start with", {"--register", "4=2", "--register", "1000=97"}, "zorv-nembra",
         [](auto &...) {
             // Register 4 answers keyboard on this model, while the three-digit zorv-corvel case
             // below reaches it through register 907.
             EXPECT_EQ(ask(QStringLiteral("keyboard")), 2);
             // In the channel dump a register line is its number followed by its value, so 1000
             // and 97 show as 100097.
             EXPECT_TRUE(blocksOf(QStringLiteral("channel01;")).join(QString()).contains(QStringLiteral("\n100097\n")));
         }},
        {"the same on a three-digit model", {"--register", "907=3"}, "zorv-corvel",
         [](auto &...) { EXPECT_EQ(ask(QStringLiteral("keyboard")), 3); }},
        {"the channel curCh; reports", {"--channel", "3"}, "zorv-hollin", [](auto &...) { EXPECT_EQ(ask(QStringLiteral("curCh")), 3); }},
        {"the same on an RP2354 model", {"--channel", "7"}, "zorv-pellin2",
         [](auto &...) { EXPECT_EQ(ask(QStringLiteral("curCh")), 7); }},
        {"a stick held forward", {"--stick", "530,1000"}, "zorv-varrin",
         [](auto &...) {
             EXPECT_EQ(ask(QStringLiteral("xSTK")), 530);
             EXPECT_EQ(ask(QStringLiteral("ySTK")), 1000);
         }},
        {"unplugged by the command after the second", {"--unplug-after-commands", "2"}, "zorv-quillet",
         [](auto &...) {
             // The first two commands (version and the write) are answered, and the third meets a
             // device that has already gone.
             EXPECT_EQ(ask(QStringLiteral("version")), 100);
             EXPECT_TRUE(write(QStringLiteral("01057")));
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_TRUE(serialBackend().listPorts().isEmpty()) << "the port is gone";
             EXPECT_FALSE(write(QStringLiteral("01057")));
         }},
        {"unplugged after a time, whatever runs then", {"--unplug-after-ms", "300"}, "zorv-ostrel",
         [](auto &...) {
             EXPECT_EQ(serialBackend().listPorts().size(), 1);
             // The device disappears 300 ms after plugging in, with nothing running on the port in
             // the meantime.
             ASSERT_TRUE(QTest::qWaitFor([] { return serialBackend().listPorts().isEmpty(); }, conditionWaitMs));
             EXPECT_EQ(ask(QStringLiteral("version")), noAnswer);
         }},
    };
    // Every case gets its own serial scope and run, so no register, failure count or port carries
    // over into the next case, and SCOPED_TRACE names the failing case.
    for (const OptionCase &c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSerialScope serial(0.3);  // a dump's read window wide enough for a busy machine
        QString error;
        // Options after "--device <model>" apply to that device; the last test shows that an
        // option standing before any device is refused.
        const auto run = parseEmulatedRun(QStringList{QStringLiteral("--device"), QLatin1String(c.device)} + c.arguments, &error);
        ASSERT_TRUE(run.has_value()) << error.toStdString();
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
        // One device in the run gives exactly one firmware, of either the RP2354 kind or the
        // first-generation kind.
        ASSERT_EQ(firmware.size(), 1u);
        EXPECT_TRUE(firmware.front().rp2354 || firmware.front().firstGeneration);
        c.showsItsEffect(firmware.front(), *serial.backend().device(port));
        // Lets the steps still scheduled on the scope's ports finish before the scope ends.
        letStepsOnPortsEnd(serial.backend().portNames());
    }
}

// Each of the six first-generation models gets the firmware model, which answers its dumps.
TEST(EmulatedRunFailures, TheFirstGenerationModelsAnswerTheirDumps)
{
    // Each first-generation model paired with a dump command its firmware answers.
    const std::pair<const char *, const char *> models[] = {
        {"zorv-corvel", "read100;"}, {"zorv-varrin", "read200;"}, {"zorv-pellin", "read100;"},
        {"zorv-hollin", "channel10;"}, {"zorv-quillet", "channel02;"}, {"zorv-nembra", "channel05;"}};
    for (const auto &[model, dump] : models) {
        SCOPED_TRACE(model);
        EmulatedSerialScope serial(0.3);  // a dump's read window wide enough for a busy machine
        // --version sets the number that version answers, checked as 42 below.
        const auto run = parseEmulatedRun({QStringLiteral("--device"), QLatin1String(model), QStringLiteral("--version"),
                                           QStringLiteral("42")},
                                          nullptr);
        ASSERT_TRUE(run.has_value());
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
        ASSERT_TRUE(firmware.front().firstGeneration);
        EXPECT_EQ(ask(QStringLiteral("version")), 42);
        // More than 15 line ends shows that a full dump came back and not just a fragment.
        EXPECT_GT(blocksOf(QLatin1String(dump)).join(QString()).count(u'\n'), 15);
        letStepsOnPortsEnd(serial.backend().portNames());
    }
}

// The log: one line per command, with the milliseconds from the start, the port, the command and
// what the device answered, as it answered it.
TEST(EmulatedRunFailures, TheLogShowsEveryCommandAndItsAnswer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.log"));
    EmulatedRunLog log;
    // The log is opened here and passed to the plug-in call; the parsed run only carries the --log
    // path, checked against the same file.
    ASSERT_TRUE(log.open(path, nullptr));
    {
        EmulatedSerialScope serial(0.3);
        const auto run = parseEmulatedRun({"--device", "zorv-hollin", "--fail-write", "0105,1", "--log", path}, nullptr);
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->log, path);
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices, &log);
        EXPECT_EQ(ask(QStringLiteral("curCh")), 0);
        // The log shows two lines for this write: the refusal at the port, then the write that was
        // taken, which the device leaves unanswered.
        EXPECT_TRUE(write(QStringLiteral("01057")));  // refused once at the port, then taken
        letStepsOnPortsEnd(serial.backend().portNames());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting three lines that each end in '\n' gives four parts, the last one empty.
    ASSERT_EQ(lines.size(), 4) << "three lines, each ended";
    const QList<QByteArray> expected{"/dev/ttyACM0 curCh; -> 0\\r\\n", "/dev/ttyACM0 01057; -> (the write failed at the port)",
                                     "/dev/ttyACM0 01057; -> (silent)"};
    qint64 last = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype space = lines[i].indexOf(' ');
        bool number = false;
        // The number before the first space counts milliseconds from the start, so each line's
        // must not fall below the previous one's.
        const qint64 ms = lines[i].left(space).toLongLong(&number);
        EXPECT_TRUE(number && ms >= last) << lines[i].constData();
        last = ms;
        EXPECT_EQ(lines[i].mid(space + 1), expected[i]);
    }
    // A tab is written as \x09 and a backslash is doubled, the same escaping that puts the CR LF
    // of the answer above as \r\n.
    EXPECT_EQ(EmulatedRunLog::escaped("a\tb\\"), QByteArray("a\\x09b\\\\"));
}

// A replug: the device goes, and a second later another of its model is on the port, with another
// USB serial number and the settings of a new device. A swap waits until neither port is open, then
// each device answers on the other's port. The log says both.
TEST(EmulatedRunChanges, AReplugPutsAnotherDeviceOnThePortAndASwapTradesPorts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.log"));
    EmulatedRunLog log;
    ASSERT_TRUE(log.open(path, nullptr));
    const QString second = QStringLiteral("/dev/ttyACM1");
    EmulatedSerialScope serial(0.3);
    QString error;
    // Three devices, on ACM0, ACM1 and ACM2 in that order. The first is replugged after 400 ms,
    // and the second is swapped after 200 ms with the device that follows it.
    const auto run = parseEmulatedRun({"--device", "zorv-hollin", "--register", "4=2", "--replug-after-ms", "400",
                                       "--device", "zorv-quillet2", "--register", "4=1", "--swap-after-ms", "200",
                                       "--device", "zorv-pellin"},
                                      &error);
    ASSERT_TRUE(run.has_value()) << error.toStdString();
    auto firmware = plugInEmulatedDevices(serial.backend(), run->devices, &log);
    // The first device's USB serial number before the replug, compared with the new one later.
    const QString first = serialBackend().usbSerial(port);

    // The second device's port is held open past its swap time: the swap waits for it. The replug
    // comes later than the swap's time, so once it is there the swap has been tried.
    const auto held = lookupPort(second);
    // Keeping the second device's port open holds back the swap that is due at 200 ms.
    ASSERT_TRUE(held->open(PortOpenMode::ReadWrite));
    // The replug's log line comes after the 400 ms mark, past the swap's time, so by then the swap
    // has been tried and refused.
    ASSERT_TRUE(waitUntil([&] { return fileContent(path).contains("(another device plugged in"); }));
    EXPECT_EQ(serial.backend().device(second)->name, QStringLiteral("zorv-quillet2")) << "not while its port is open";
    held->close();
    // Once the port is closed the swap goes ahead: zorv-pellin answers on ACM1 and zorv-quillet2
    // on ACM2.
    ASSERT_TRUE(waitUntil([&] { return serial.backend().device(second)->name == QLatin1String("zorv-pellin"); }));
    EXPECT_EQ(serial.backend().device(QStringLiteral("/dev/ttyACM2"))->name, QStringLiteral("zorv-quillet2"));
    // Register 4=1 went with zorv-quillet2 to its new port.
    EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(QStringLiteral("/dev/ttyACM2")), QStringLiteral("keyboard"))), 1);

    EXPECT_NE(serialBackend().usbSerial(port), first);
    // The replugged device is a new object of the same model with a fresh register layout, while
    // the old object keeps its register 4 at 2.
    EXPECT_NE(serial.backend().device(port), firmware.front().device.get());
    EXPECT_EQ(serial.backend().device(port)->name, QStringLiteral("zorv-hollin"));
    EXPECT_EQ(ask(QStringLiteral("keyboard")), 0) << "a new device's layout";
    EXPECT_EQ(firmware.front().device->registers.value(4), 2) << "the first device's";
    EXPECT_GT(blocksOf(QStringLiteral("channel01;")).join(QString()).count(u'\n'), 15) << "with its firmware";
    letStepsOnPortsEnd(serial.backend().portNames());
    // Dropped only after the port steps have ended, since the replug left the old device held here
    // alone.
    firmware.clear();

    const QByteArray written = fileContent(path);
    // The unplug line must come before the line of the new device, checked by their positions in
    // the log.
    const qsizetype unplugged = written.indexOf("/dev/ttyACM0 (unplugged)\n");
    EXPECT_GE(unplugged, 0) << written.toStdString();
    EXPECT_GT(written.indexOf("/dev/ttyACM0 (another device plugged in, USB serial number SN4)\n"), unplugged) << written.toStdString();
    EXPECT_TRUE(written.contains("/dev/ttyACM1 (traded ports with /dev/ttyACM2)\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("/dev/ttyACM2 keyboard; -> 1\\r\\n")) << "a device's lines follow its port";
}

// "releaseWait;" and the Other Setting page's timing query read the same slot on every RP2354 model,
// from its first answer on and after a write to it.
TEST(EmulatedRunChanges, TheReleaseWaitQuestionAndItsTimingSlotAgree)
{
    for (const QString &model : DeviceRegistry::names()) {
        const DeviceProfile *profile = DeviceRegistry::get(model);
        // Only models updated through uf2 are checked; the other models are skipped.
        if (profile->updateMethod != QLatin1String("uf2"))
            continue;
        SCOPED_TRACE(model.toStdString());
        EmulatedSerialScope serial(0.3);
        const auto run = parseEmulatedRun({QStringLiteral("--device"), model}, nullptr);
        ASSERT_TRUE(run.has_value());
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
        const QString slot = QString::number(profile->preferenceSlots.value(QStringLiteral("releaseWait")));
        EXPECT_EQ(ask(QStringLiteral("releaseWait")), ask(QStringLiteral("valCheck") + slot));
        // The first digit 0, then register 005, then the value 120.
        ASSERT_TRUE(write(QStringLiteral("0005120")));
        EXPECT_EQ(ask(QStringLiteral("releaseWait")), 120);
        EXPECT_EQ(ask(QStringLiteral("valCheck") + slot), 120);
        letStepsOnPortsEnd(serial.backend().portNames());
    }
}

TEST(EmulatedRunFailures, TheOptionsAreListedAndCheckedOnTheCommandLine)
{
    for (const char *option : {"--fail-write PREFIX,N", "--silence COMMAND,N", "--dump-block BYTES", "--dump-gap MS",
                               "--dump-delay MS", "--silent-dump", "--silent-after-preset N", "--register REG=VALUE",
                               "--channel N", "--stick X,Y", "--unplug-after-commands N", "--unplug-after-ms MS",
                               "--ignore-presets", "--replug-after-ms MS", "--swap-after-ms MS", "--log FILE"})
        EXPECT_TRUE(emulatedRunUsage().contains(QLatin1String(option))) << option;
    // The usage text names every model of the catalogue.
    for (const QString &model : DeviceRegistry::names())
        EXPECT_TRUE(emulatedRunUsage().contains(model)) << model.toStdString();
    const QStringList wrong[] = {
        {"--device", "ZORV-CORVEL"},  // no model of the catalogue
        {"--silent-dump"},  // before any device
        {"--device", "zorv-corvel", "--fail-write", "0104"},
        {"--device", "zorv-corvel", "--fail-write", "0104,-1"},
        {"--device", "zorv-corvel", "--silence", ",2"},
        {"--device", "zorv-corvel", "--dump-block", "many"},
        {"--device", "zorv-corvel", "--register", "x=1"},
        {"--device", "zorv-corvel", "--register", "907"},
        {"--device", "zorv-hollin", "--channel", "-1"},
        {"--device", "zorv-hollin", "--stick", "512"},
        {"--device", "zorv-hollin", "--unplug-after-ms", "soon"},
        {"--ignore-presets"},  // before any device
        {"--device", "zorv-hollin", "--replug-after-ms", "-5"},
        {"--device", "zorv-hollin", "--device", "zorv-pellin2", "--swap-after-ms", "100"},  // no device after it
    };
    for (const QStringList &arguments : wrong) {
        QString error;
        // Each wrong command line is refused and comes with a nonempty reason.
        EXPECT_FALSE(parseEmulatedRun(arguments, &error).has_value()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    // What each refusal names: a mistyped option is unknown wherever it stands, a known one at the end
    // lacks its value, and a page can be opened only for a device of the run.
    const std::pair<QStringList, const char *> said[] = {
        {{"--device", "zorv-corvel", "--dump-blok"}, "unknown option --dump-blok"},
        {{"--device", "zorv-corvel", "--dump-blok", "64"}, "unknown option --dump-blok"},
        {{"--device", "zorv-corvel", "--dump-block"}, "--dump-block needs a value"},
        {{"--device", "zorv-corvel", "--open"}, "--open needs a value"},
        {{"--device", "zorv-corvel", "--open", "zorv-kaddo"}, "--open zorv-kaddo: the run has no such device"},
    };
    for (const auto &[arguments, reason] : said) {
        QString error;
        EXPECT_FALSE(parseEmulatedRun(arguments, &error).has_value()) << arguments.join(u' ').toStdString();
        // Only the start of the reason is fixed, so more detail may follow it.
        EXPECT_TRUE(error.startsWith(QLatin1String(reason))) << error.toStdString();
    }
    // --open is accepted when it names a model that was given as a device of the run.
    EXPECT_TRUE(parseEmulatedRun({"--device", "zorv-kaddo", "--open", "zorv-kaddo"}, nullptr).has_value());
    QString unknown;
    EXPECT_FALSE(parseEmulatedRun({"--device", "zorv-corvel2"}, &unknown).has_value());
    // The refusal of an unknown model lists the known ones, zorv-kaddo among them.
    EXPECT_TRUE(unknown.contains(QLatin1String("zorv-kaddo"))) << unknown.toStdString();
    const auto commas = parseEmulatedRun({"--device", "zorv-corvel", "--fail-write", "a,b,3"}, nullptr);
    ASSERT_TRUE(commas.has_value());
    // Only the last comma separates the count, so "a,b,3" fails the prefix "a,b" three times.
    EXPECT_EQ(commas->devices.front().failures.failedWrites, (QList<std::pair<QByteArray, int>>{{"a,b", 3}}));
}

}  // namespace
