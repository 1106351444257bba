// Replies that arrive at a real device's pace while the program is slow to take them: blocks pile up
// between two resumes, a reply straddles the end of its window, a receiver fails.
#include "support/linkFixture.h"

#include "common/func/dumpLineAssembler.h"
#include "common/func/replyReader.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"

#include <QCoroTask>
#include <QTimer>

#include <stdexcept>
#include <thread>

namespace {

using ReplyPace = LinkFixture;

// Holds the user-interface thread for a while, as a long redraw would, starting `afterMs` (nominal)
// after the device received `command`.
void stallAfterCommand(DeviceEmulator &device, const QByteArray &command, int afterMs, int stallRealMs)
{
    QObject::connect(&device, &DeviceEmulator::commandReceived, &device, [=](const QByteArray &received) {
        if (received == command)
            QTimer::singleShot(scaledMs(afterMs), Qt::PreciseTimer, [=] {
                std::this_thread::sleep_for(std::chrono::milliseconds(stallRealMs));
            });
    });
}

TEST_F(ReplyPace, BlocksThatPileUpWhileTheProgramIsBusyAreReadOnce)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM3"));
    auto port = lookupPort(QStringLiteral("COM3"));
    // Two reads of one reply, no line end, both waiting before the query resumes even once.
    device.script("curCh;", Reply{{"12", 500}, {"3", 10}});
    stallAfterCommand(device, "curCh;", 400, 40);
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("curCh"))), 123);

    // Sent inside the window while the program is busy past its end: it came in time, it counts.
    device.script("version;", Reply{{"7\r\n", 1000}});
    stallAfterCommand(device, "version;", 950, scaledMs(2000) + 50);
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("version"))), 7);

    device.script("ready;", Reply{{"zorv-", 1500}, {"kaddo\r\n", 10}});
    stallAfterCommand(device, "ready;", 1400, 40);
    EXPECT_EQ(QCoro::waitFor(paramUpdateStr(port, QStringLiteral("ready;"))), QStringLiteral("zorv-kaddo\r\n"));
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(ReplyPace, DumpInSmallBlocksFasterThanTheReceiverIsReadWhole)
{
    setTimeScale(1.0);  // the device's pace is real: 16 bytes a millisecond, as at 115200 baud
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM4"));
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(QString::number(1000 + i) + QString::number(i % 256));
    // The dump starts as the listening window opens, so it comes in many blocks inside it.
    device.script("channel01;", DeviceEmulator::dumpReply(lines, 16, 1, 500));

    DumpLineAssembler assembler;
    QStringList assembled;
    int calls = 0;
    QCoro::waitFor(deviceDataFetch(lookupPort(QStringLiteral("COM4")), QStringLiteral("channel01;"),
                                   [&](const QString &block) {
                                       ++calls;
                                       std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                       assembled += assembler.feed(block);
                                   }));
    EXPECT_EQ(assembled, lines);
    EXPECT_GT(calls, 1);
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(ReplyPace, LineBegunInsideTheWindowMayEndJustAfterIt)
{
    setTimeScale(1.0);  // the window's edge and the quiet gap are compared at full time
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM5"), QStringLiteral("Arduino"), QStringLiteral("Other"));
    auto port = lookupPort(QStringLiteral("COM5"));
    // "4" 6 ms before the window ends, the rest 8 ms after it; cut at the edge, the reply would read
    // 4. The reader judges by when the bytes came, not by when it got round to them, so a loaded
    // machine reads 42 too.
    device.script("a;", Reply{{"4", 1994}, {"2\r\n", 14}});
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("a;"))), 42);
    // Nothing inside the window: no answer, whatever follows. A reader that the system held back
    // across the window's end counts what it then finds (it may have come in time), for up to half a
    // second past the end; this reply starts after that.
    device.script("b;", Reply{{"4", 2600}, {"2\r\n", 5}});
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("b;"))), noAnswer);
}

TEST_F(ReplyPace, AReplyAHeldBackReaderFindsAfterTheWindowIsReadWhole)
{
    setTimeScale(1.0);
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM5"), QStringLiteral("Arduino"), QStringLiteral("Other"));
    auto port = lookupPort(QStringLiteral("COM5"));
    // The reader last looks just before the window ends and is held back until "4" has come; "2"
    // follows 3 ms after that look. Whatever the reader takes, it is the whole line or none of it.
    device.script("a;", Reply{{"4", 2030}, {"2\r\n", 5}});
    QObject::connect(&device, &DeviceEmulator::commandReceived, &device, [&device](const QByteArray &received) {
        if (received != "a;")
            return;
        const auto now = DeviceOutput::Clock::now();
        device.output().holdWaits(now + std::chrono::milliseconds(1980), now + std::chrono::milliseconds(2032));
    });
    const int answer = QCoro::waitFor(paramUpdate(port, QStringLiteral("a;")));
    EXPECT_TRUE(answer == 42 || answer == noAnswer) << answer;
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

TEST_F(ReplyPace, DeviceThatNeverEndsItsLineCannotHoldTheQuery)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM6"));
    // A byte at least every real millisecond for far longer than the 2 s window: ten times the
    // window at this scale, and longer on a loaded machine, whose timers only fire later.
    Reply endless{{"x", 1900}};
    for (int i = 0; i < 4000; ++i)
        endless.append(ReplyChunk{"x", 1});
    device.script("curCh;", endless);
    const qint64 start = monotonicMs();
    EXPECT_EQ(QCoro::waitFor(paramUpdate(lookupPort(QStringLiteral("COM6")), QStringLiteral("curCh"))), noAnswer);
    EXPECT_LT(nominalSince(start), 20000);  // bounded by the window, long before the device stops
}

QCoro::Task<QString> failureOf(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}

TEST_F(ReplyPace, ReceiverThatThrowsLeavesThePortClosed)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM7"));
    device.script("channel01;", DeviceEmulator::dumpReply({QStringLiteral("10011")}));
    auto port = lookupPort(QStringLiteral("COM7"));
    const QString failure = QCoro::waitFor(failureOf(deviceDataFetch(
        port, QStringLiteral("channel01;"), [](const QString &) { throw std::runtime_error("receiver failed"); })));
    EXPECT_EQ(failure, QStringLiteral("receiver failed"));  // the receiver's own failure reaches its caller
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(ports().openPorts(), 0);
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
    // The port is usable again at once.
    device.version = 9;
    EXPECT_EQ(QCoro::waitFor(paramUpdate(port, QStringLiteral("version"))), 9);
}

}  // namespace
