// The emulated run's devices: each failure option of its command line, shown by its effect on the
// real link routines against the device it describes.

#include "support/emulatedRun.h"
#include "support/emulatedSerial.h"
#include "support/portSteps.h"
#include "support/qtPrinters.h"

#include "common/func/serialLink.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString port = QStringLiteral("/dev/ttyACM0");

int ask(const QString &query) { return QCoro::waitFor(paramUpdate(lookupPort(port), query)); }
bool write(const QString &command) { return QCoro::waitFor(SerialWriteCheck(0, port, command)); }
QStringList blocksOf(const QString &command)
{
    QStringList blocks;
    QCoro::waitFor(deviceDataFetch(lookupPort(port), command, [&](const QString &b) { blocks.append(b); }));
    return blocks;
}

struct OptionCase {
    const char *name;
    QStringList arguments;  // after "--device" and its name
    const char *device;
    std::function<void()> showsItsEffect;
};

TEST(EmulatedRunFailures, EachOptionShowsItsEffectOnTheDevice)
{
    const OptionCase cases[] = {
        {"a write prefix that fails five times: the link gives up once", {"--fail-write", "0104,5"}, "zorv-quillet2",
         [] {
             EXPECT_FALSE(write(QStringLiteral("01045")));
             EXPECT_TRUE(write(QStringLiteral("01045")));
         }},
        {"the same on a three-digit model", {"--fail-write", "142,4"}, "zorv-corvel",
         [] { EXPECT_TRUE(write(QStringLiteral("1423"))); }},  // the fifth try goes through
        {"a query silent twice", {"--silence", "curCh;,2"}, "zorv-hollin",
         [] {
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);
         }},
        {"dump blocks, their gap and a delay inside the read window",
         {"--dump-block", "64", "--dump-gap", "100", "--dump-delay", "600"}, "zorv-pellin",
         [] {
             const QStringList blocks = blocksOf(QStringLiteral("read100;"));
             EXPECT_GT(blocks.size(), 1);
             for (const QString &b : blocks)
                 EXPECT_LE(b.size(), 64);
             EXPECT_EQ(blocks.join(QString()).count(u'\n'), 18);
         }},
        {"a dump too late for the read window", {"--dump-delay", "3000"}, "zorv-varrin",
         [] { EXPECT_TRUE(blocksOf(QStringLiteral("read200;")).isEmpty()); }},
        {"a silent dump", {"--silent-dump"}, "zorv-ostrel",
         [] {
             EXPECT_TRUE(blocksOf(QStringLiteral("channel01;")).isEmpty());
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);  // the rest answers
         }},
        {"silence after the preset", {"--silent-after-preset", "1"}, "zorv-ostrel",
         [] {
             ASSERT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("setPreset;"))));
             EXPECT_EQ(ask(QStringLiteral("curCh")), noAnswer);
             EXPECT_EQ(ask(QStringLiteral("curCh")), 0);
         }},
        {"register values to start with", {"--register", "4=2", "--register", "1000=97"}, "zorv-nembra",
         [] {
             EXPECT_EQ(ask(QStringLiteral("keyboard")), 2);
             EXPECT_TRUE(blocksOf(QStringLiteral("channel01;")).join(QString()).contains(QStringLiteral("\n100097\n")));
         }},
        {"the same on a three-digit model", {"--register", "907=3"}, "zorv-corvel",
         [] { EXPECT_EQ(ask(QStringLiteral("keyboard")), 3); }},
    };
    for (const OptionCase &c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedSerialScope serial(0.3);  // a dump's read window wide enough for a busy machine
        QString error;
        const auto run = parseEmulatedRun(QStringList{QStringLiteral("--device"), QLatin1String(c.device)} + c.arguments, &error);
        ASSERT_TRUE(run.has_value()) << error.toStdString();
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
        ASSERT_EQ(firmware.size(), 1u);
        EXPECT_TRUE(firmware.front().rp2354 || firmware.front().firstGeneration);
        c.showsItsEffect();
        letStepsOnPortsEnd(serial.backend().portNames());
    }
}

// Each of the six first-generation models gets the firmware model, which answers its dumps.
TEST(EmulatedRunFailures, TheFirstGenerationModelsAnswerTheirDumps)
{
    const std::pair<const char *, const char *> models[] = {
        {"zorv-corvel", "read100;"}, {"zorv-varrin", "read200;"}, {"zorv-pellin", "read100;"},
        {"zorv-hollin", "channel10;"}, {"zorv-quillet", "channel02;"}, {"zorv-nembra", "channel05;"}};
    for (const auto &[model, dump] : models) {
        SCOPED_TRACE(model);
        EmulatedSerialScope serial(0.3);  // a dump's read window wide enough for a busy machine
        const auto run = parseEmulatedRun({QStringLiteral("--device"), QLatin1String(model), QStringLiteral("--version"),
                                           QStringLiteral("42")},
                                          nullptr);
        ASSERT_TRUE(run.has_value());
        const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
        ASSERT_TRUE(firmware.front().firstGeneration);
        EXPECT_EQ(ask(QStringLiteral("version")), 42);
        EXPECT_GT(blocksOf(QLatin1String(dump)).join(QString()).count(u'\n'), 15);
        letStepsOnPortsEnd(serial.backend().portNames());
    }
}

TEST(EmulatedRunFailures, TheOptionsAreListedAndCheckedOnTheCommandLine)
{
    for (const char *option : {"--fail-write PREFIX,N", "--silence COMMAND,N", "--dump-block BYTES", "--dump-gap MS",
                               "--dump-delay MS", "--silent-dump", "--silent-after-preset N", "--register REG=VALUE"})
        EXPECT_TRUE(emulatedRunUsage().contains(QLatin1String(option))) << option;
    const QStringList wrong[] = {
        {"--silent-dump"},  // before any device
        {"--device", "zorv-corvel", "--fail-write", "0104"},
        {"--device", "zorv-corvel", "--fail-write", "0104,-1"},
        {"--device", "zorv-corvel", "--silence", ",2"},
        {"--device", "zorv-corvel", "--dump-block", "many"},
        {"--device", "zorv-corvel", "--register", "x=1"},
        {"--device", "zorv-corvel", "--register", "907"},
    };
    for (const QStringList &arguments : wrong) {
        QString error;
        EXPECT_FALSE(parseEmulatedRun(arguments, &error).has_value()) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    const auto commas = parseEmulatedRun({"--device", "zorv-corvel", "--fail-write", "a,b,3"}, nullptr);
    ASSERT_TRUE(commas.has_value());
    EXPECT_EQ(commas->devices.front().failures.failedWrites, (QList<std::pair<QByteArray, int>>{{"a,b", 3}}));
}

}  // namespace
