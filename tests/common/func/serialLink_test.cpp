#include "support/linkFixture.h"

#include "common/func/dumpLineAssembler.h"
#include "common/func/linkSteps.h"
#include "common/func/replyReader.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"

#include <QCoroTask>
#include <QTimer>

namespace {

using Link = LinkFixture;

QStringList filtered(const QStringList &lines, const QString &prefix)
{
    QStringList out;
    for (const QString &l : lines)
        if (l.startsWith(prefix))
            out.append(l);
    return out;
}

TEST_F(Link, TerminatorRuleAndByteEncoding)
{
    struct Case {
        QString command;
        QByteArray wire;
    };
    const Case cases[] = {
        {QStringLiteral("curCh"), "curCh;"},
        {QStringLiteral("ready;"), "ready;"},
        {QStringLiteral("ready; "), "ready; "},      // already ends in ";" once blanks are ignored
        {QStringLiteral("version "), "version ;"},   // the blank stays, the ";" follows it
        {QStringLiteral("\u0141x"), "Ax;"},           // above 255: the low 8 bits (0x141 -> 0x41)
        {QStringLiteral("\u00e9;"), "\xe9;"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(stringToUint8List(withTerminator(c.command)), c.wire);
    }
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM3"));
    for (const Case &c : cases) {
        device.clearReceived();
        ASSERT_TRUE(QCoro::waitFor(SerialWrite(QStringLiteral("COM3"), c.command)));
        EXPECT_EQ(device.rawReceived(), c.wire) << c.command.toStdString();
    }
    // The dump and the prepare write send their command exactly as given.
    device.clearReceived();
    QCoro::waitFor(deviceDataFetch(lookupPort(QStringLiteral("COM3")), QStringLiteral("read100"), nullptr));
    EXPECT_EQ(device.rawReceived(), QByteArray("read100"));
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Link, IntegerAndTextReplies)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM4"));
    auto port = lookupPort(QStringLiteral("COM4"));
    struct Case {
        QByteArray command;
        Reply reply;
        int expected;
    };
    const Case cases[] = {
        {"a;", DeviceEmulator::textReply("  42\r\n"), 42},
        {"b;", DeviceEmulator::textReply("abc\r\n"), noAnswer},
        {"c;", DeviceEmulator::textReply("-3\n"), -3},
        {"d;", DeviceEmulator::textReply("99999999999\n"), noAnswer},
        // A reply cut over two blocks is read whole.
        {"e;", Reply{{"4", 0}, {"2\r\n", 10}}, 42},
        {"f;", Reply{{"1", 0}, {"7", 5}}, 17},  // no line end: the quiet gap ends it
    };
    for (const Case &c : cases) {
        device.script(c.command, c.reply);
        EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QString::fromLatin1(c.command))), c.expected) << c.command.constData();
    }
    const QStringList log = logMessages();
    EXPECT_EQ(log.mid(0, 5), (QStringList{QStringLiteral("Start Int Phase a;"), QStringLiteral("Port Opened for a;:COM4"),
                                          QStringLiteral("Wait Device Reply."), QStringLiteral("Got the Reply."),
                                          QStringLiteral("Start Int Phase b;")}));

    device.name = QStringLiteral("ZORV-Corvel");
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(port, QStringLiteral("ready"))), QStringLiteral("ZORV-Corvel\r\n"));
    device.script("ready;", Reply{{"zorv-", 0}, {"pellin2\r\n", 10}});
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(port, QStringLiteral("ready;"))), QStringLiteral("zorv-pellin2\r\n"));
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(Link, SilentDeviceGivesNoAnswerAfterTheWindow)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM5"), QStringLiteral("Arduino"), QStringLiteral("Other"));
    auto port = lookupPort(QStringLiteral("COM5"));
    device.script("version;", {});

    qint64 start = monotonicMs();
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("version"))), noAnswer);
    double took = nominalSince(start);
    EXPECT_GE(took, 1950);
    // Ends with its 2 s window, not held on: the upper bounds leave a loaded machine room to run late.
    EXPECT_LT(took, 6000);
    EXPECT_EQ(logMessages().last(), QStringLiteral("Fail to get the Reply by Timeout"));

    device.script("ready;", {});
    start = monotonicMs();
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(port, QStringLiteral("ready;"))), QString());
    took = nominalSince(start);
    EXPECT_GE(took, 3950);
    EXPECT_LT(took, 10000);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(Link, PortThatNeverOpensGivesTheNeutralResults)
{
    ports().addDevice(QStringLiteral("COM6")).busy = true;
    const QString name = QStringLiteral("COM6");

    EXPECT_FALSE(QCoro::waitFor(SerialWrite(name, QStringLiteral("complete;"))));
    EXPECT_TRUE(console.isEmpty()) << "SerialWrite says nothing";

    EXPECT_FALSE(QCoro::waitFor(SerialWriteCheck(0, name, QStringLiteral("complete"))));
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected.append(QStringLiteral("openError:complete;-Iteration:%1").arg(i));
    EXPECT_EQ(console, expected);

    console.clear();
    EXPECT_FALSE(QCoro::waitFor(SerialWritePrepare(0, name)));
    EXPECT_EQ(console, QStringList(5, QStringLiteral("openErrorPrepare")));

    EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(name), QStringLiteral("curCh"))), noAnswer);
    QStringList log = logMessages();
    EXPECT_EQ(filtered(log, QStringLiteral("Port Not Opened")).size(), 5);
    EXPECT_EQ(log.at(1), QStringLiteral("Port Not Opened. RetryConnect:0(curCh;:COM6)"));
    EXPECT_EQ(log.at(5), QStringLiteral("Port Not Opened. RetryConnect:4(curCh;:COM6)"));
    EXPECT_EQ(log.last(), QStringLiteral("openError"));

    AppLogger::clear();
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(lookupPort(name), QStringLiteral("ready;"))), QString());
    log = logMessages();
    EXPECT_EQ(filtered(log, QStringLiteral("Port Not Opened")).size(), 5);
    EXPECT_FALSE(log.contains(QStringLiteral("openError")));

    bool called = false;
    QCoro::waitFor(deviceDataFetch(lookupPort(name), QStringLiteral("channel01;"), [&](const QString &) { called = true; }));
    EXPECT_FALSE(called);
    // A name that names no port at all behaves the same.
    EXPECT_FALSE(QCoro::waitFor(SerialWrite(QStringLiteral("COM99"), QStringLiteral("x;"))));
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Link, BusyPortThatFreesUpIsWrittenOnALaterAttempt)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM7"));
    device.busy = true;
    QTimer::singleShot(scaledMs(250), [&] { device.busy = false; });
    EXPECT_TRUE(QCoro::waitFor(SerialWriteCheck(0, QStringLiteral("COM7"), QStringLiteral("chlchg02;"))));
    EXPECT_FALSE(console.isEmpty());
    EXPECT_LT(console.size(), 5);
    EXPECT_EQ(device.currentChannel, 2);

    device.busy = true;
    QTimer::singleShot(scaledMs(700), [&] { device.busy = false; });
    device.currentChannel = 3;
    EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(QStringLiteral("COM7")), QStringLiteral("curCh"))), 3);
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Link, ConfigurationFollowsTheUsbProduct)
{
    struct Case {
        QString product;
        int baud;
        std::optional<bool> rts;
        bool pause;
    };
    const Case cases[] = {
        {QStringLiteral("UNO R4 Minima"), 115200, true, true},
        {QStringLiteral("Zorvane(R4)"), 115200, true, true},
        {QStringLiteral("Pico2"), 115200, true, true},
        {QStringLiteral("pico2"), 9600, std::nullopt, false},  // exact, case-sensitive
        {QString(), 9600, std::nullopt, false},
    };
    // At full time: the difference between a 200 ms pause and none is then larger than any delay a
    // loaded machine adds before the write.
    setTimeScale(1.0);
    int n = 0;
    for (const Case &c : cases) {
        const QString name = QStringLiteral("COM%1").arg(10 + n++);
        DeviceEmulator &device = ports().addDevice(name, QStringLiteral("Arduino"), c.product);
        device.version = 7;
        EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(name), QStringLiteral("version"))), 7);
        ASSERT_TRUE(device.lastConfig.has_value());
        EXPECT_EQ(device.lastConfig->baudRate, c.baud) << c.product.toStdString();
        EXPECT_TRUE(device.lastConfig->dtr);
        EXPECT_EQ(device.lastConfig->rts, c.rts);
        const double pause = double(device.received().last().atMs - device.lastOpenedAtMs());
        if (c.pause)
            EXPECT_GE(pause, 195) << c.product.toStdString();
        else
            EXPECT_LT(pause, 150) << c.product.toStdString();

        // The writes configure too, but never pause before writing.
        device.clearReceived();
        device.lastConfig.reset();
        EXPECT_TRUE(QCoro::waitFor(SerialWriteCheck(0, name, QStringLiteral("complete;"))));
        EXPECT_EQ(device.lastConfig->baudRate, c.baud);
        EXPECT_EQ(device.lastOpenMode(), PortOpenMode::WriteOnly);
        EXPECT_LT(double(device.received().last().atMs - device.lastOpenedAtMs()), 150);
    }
}

TEST_F(Link, ChannelDumpHandsOverEveryBlockOfTheWindow)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM8"));
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("%1%2").arg(1000 + i).arg(i * 3));
    // Blocks of 37 bytes cut lines in the middle.
    device.script("channel01;", DeviceEmulator::dumpReply(lines, 37, 10));

    QStringList blocks;
    DumpLineAssembler assembler;
    QStringList assembled;
    const qint64 start = monotonicMs();
    QCoro::waitFor(deviceDataFetch(lookupPort(QStringLiteral("COM8")), QStringLiteral("channel01;"), [&](const QString &block) {
        blocks.append(block);
        assembled += assembler.feed(block);
    }));
    EXPECT_EQ(assembler.pending(), QString());
    const double took = nominalSince(start);
    // 200 + 500 + the listening window (500, or its floor on this shortened clock) + 500.
    const double window = readWindowMs(500) / scale;
    EXPECT_GE(took, 1150 + window);
    EXPECT_LT(took, 3 * (1200 + window));  // not held on past the window (a loaded machine runs late)
    ASSERT_FALSE(blocks.isEmpty());
    // What the device sent during the pause after the write waits in the port: the first block.
    EXPECT_GT(blocks.first().size(), 37);
    EXPECT_EQ(assembled, lines);
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

// A receiver that finds the dump complete hears at once that listening has ended, and gets no
// further block; the routine still holds the port to the window's end and the rest after it, so a
// routine started at that moment goes out only afterwards.
TEST_F(Link, ADumpFoundCompleteEndsListeningAndKeepsThePortsTurn)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM21"));
    device.script("channel01;", Reply{{"10011\n10022\n", 0}, {"10033\n", 950}});
    const auto port = lookupPort(QStringLiteral("COM21"));
    QString received;
    bool complete = false;
    int blocksAfterComplete = 0;
    double endedAt = -1;
    bool cut = true;
    std::optional<QCoro::Task<int>> asked;  // started the moment listening ended
    const qint64 start = monotonicMs();
    QCoro::waitFor(deviceDataFetch(
        port, QStringLiteral("channel01;"),
        [&](const QString &block) {
            blocksAfterComplete += complete ? 1 : 0;
            received += block;
        },
        [&] {
            endedAt = nominalSince(start);
            asked.emplace(paramUpdate(port, QStringLiteral("version")));
        },
        &cut, [&] { return complete = received.contains(QStringLiteral("10022\n")); }));
    const double fetchEnded = nominalSince(start);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(QCoro::waitFor(std::move(*asked)), device.version);
    EXPECT_TRUE(received.startsWith(QStringLiteral("10011\n10022\n")));
    EXPECT_EQ(blocksAfterComplete, 0);
    EXPECT_FALSE(cut);
    EXPECT_GE(fetchEnded, 1650);           // 200 + 500 + 500 + 500, as without the early end
    EXPECT_LT(endedAt, fetchEnded - 400);  // at the block that completed it, before the window's end
    ASSERT_EQ(device.receivedCommands(), (QList<QByteArray>{"channel01;", "version;"}));
    EXPECT_GE(double(device.received().last().atMs - start) / scale, fetchEnded - 50);
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Link, DeviceThatVanishesMidTransaction)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM9"));
    device.vanishOnCommand = "version;";
    EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(QStringLiteral("COM9")), QStringLiteral("version"))), noAnswer);
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("Error:"))) << logMessages().last().toStdString();

    device.plugIn();
    device.vanishOnCommand = "ready;";
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(lookupPort(QStringLiteral("COM9")), QStringLiteral("ready;"))), QString());

    device.plugIn();
    device.vanishOnCommand = "channel02;";
    QCoro::waitFor(deviceDataFetch(lookupPort(QStringLiteral("COM9")), QStringLiteral("channel02;"), nullptr));
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Error:")));

    // Gone before the write: the library's error ends the write with "err:".
    device.plugIn();
    device.vanishOnCommand = "sreset;";
    EXPECT_TRUE(QCoro::waitFor(SerialWrite(QStringLiteral("COM9"), QStringLiteral("sreset;"))));
    EXPECT_FALSE(QCoro::waitFor(SerialWrite(QStringLiteral("COM9"), QStringLiteral("complete;"))));
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(Link, PrepareSendsItsMarkerAfterItsPauses)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM20"));
    const qint64 start = monotonicMs();
    EXPECT_TRUE(QCoro::waitFor(SerialWritePrepare(0, QStringLiteral("COM20"))));
    EXPECT_EQ(device.receivedCommands(), QList<QByteArray>{"00990;"});
    EXPECT_GE(nominalSince(start), 1290);
    EXPECT_GE(double(device.received().last().atMs - start) / scale, 1090);
    EXPECT_FALSE(device.isOpen());
}

TEST(DumpLines, AssemblerJoinsCutLinesAndParserReadsThem)
{
    DumpLineAssembler assembler;
    EXPECT_EQ(assembler.feed(QStringLiteral("10011\n100")), QStringList{QStringLiteral("10011")});
    EXPECT_EQ(assembler.feed(QStringLiteral("2")), QStringList());
    EXPECT_EQ(assembler.feed(QStringLiteral("5\n1003")), QStringList{QStringLiteral("10025")});
    EXPECT_EQ(assembler.pending(), QStringLiteral("1003"));  // no line until its line feed comes

    struct Case {
        QString line;
        int digits;
        std::optional<std::pair<int, int>> entry;
    };
    const Case cases[] = {
        {QStringLiteral("1234567\r"), 4, std::pair{1234, 567}},
        {QStringLiteral("0004 2"), 4, std::pair{4, 2}},
        {QStringLiteral("101255"), 3, std::pair{101, 255}},
        {QStringLiteral("100"), 3, std::nullopt},  // shorter than four characters
        {QStringLiteral("12ab5"), 4, std::nullopt},
        {QString(), 4, std::nullopt},
        // The address is exactly its digits: a sign, a blank or a shorter number is no address.
        {QStringLiteral("+1005"), 4, std::nullopt},
        {QStringLiteral("+10053"), 4, std::nullopt},
        {QStringLiteral("-1005"), 3, std::nullopt},
        {QStringLiteral("10 053"), 4, std::nullopt},
        {QStringLiteral(" 1005 3 "), 4, std::pair{1005, 3}},
        {QStringLiteral("1005"), 4, std::nullopt},  // an address without a value
        {QStringLiteral("1005x"), 4, std::nullopt},
        // The value is read as every other reply: a sign may lead, only ASCII blanks stand beside it.
        {QStringLiteral("1005-3"), 4, std::pair{1005, -3}},
        {QString::fromUtf8("1005\u30003"), 4, std::nullopt},
        {QStringLiteral("1005") + QChar(0) + QStringLiteral("3"), 4, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto entry = parseDumpLine(c.line, c.digits);
        ASSERT_EQ(entry.has_value(), c.entry.has_value()) << c.line.toStdString();
        if (entry) {
            EXPECT_EQ(entry->address, c.entry->first);
            EXPECT_EQ(entry->value, c.entry->second);
        }
    }
}

}  // namespace
