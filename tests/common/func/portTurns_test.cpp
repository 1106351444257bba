// Routines on one port take turns in the order they were called; other ports do not wait for them.
#include "support/fileStoreEmulator.h"
#include "support/linkFixture.h"

#include "common/func/fileUpload.h"
#include "common/func/replyReader.h"
#include "common/func/serialLink.h"

#include <QCoroTask>
#include <QTemporaryDir>

namespace {

using PortTurns = LinkFixture;

// Records a routine's result (a bool as 0 or 1) at its place once it ends.
template <typename T>
QCoro::Task<> collect(QCoro::Task<T> task, QList<int> &results, int at)
{
    // A bool converts to 0 or 1, but paramUpdate's int is stored as it comes, so slot 2 holds the
    // channel that was read. Slots start at -1, so a routine that never ended shows up in the
    // comparison.
    results[at] = int(co_await std::move(task));
}

// All five routines on COM3 overlap. Each must get its own open of the port in turn, so none is
// refused and the device sees the commands in call order.
TEST_F(PortTurns, OverlappingRoutinesOnOnePortAllSucceedInCallOrder)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM3"));
    // Channel 4 is set before the routines start. The curCh query is third in turn, so it must
    // read 4 before the fourth routine's "chlchg02" moves the device to 2.
    device.currentChannel = 4;
    const QString name = QStringLiteral("COM3");
    auto port = lookupPort(name);

    // Started together, as a screen's write and its "complete;" are, or quick presses on a page.
    QList<int> results(5, -1);
    // Building the array already starts each routine, before anything is awaited; the COM5/COM6
    // test relies on the same thing.
    QCoro::Task<> tasks[] = {
        collect(SerialWrite(name, QStringLiteral("01053;")), results, 0),
        collect(SerialWrite(name, QStringLiteral("complete;")), results, 1),
        collect(paramUpdate(port, QStringLiteral("curCh")), results, 2),
        collect(SerialWriteCheck(0, name, QStringLiteral("chlchg02")), results, 3),
        collect(SerialWritePrepare(0, name), results, 4),
    };
    // Waiting in array order is enough. Each wait runs the event loop, so the routines still
    // queued behind it keep moving too.
    for (auto &task : tasks)
        QCoro::waitFor(task);
    // The 4 in slot 2 shows the query ran before the channel change. Had the order been broken, it
    // would read 2 or no answer.
    EXPECT_EQ(results, (QList<int>{1, 1, 4, 1, 1}));
    // "chlchg02" reaches the device with ";" added. The prepare routine's marker is "00990;".
    EXPECT_EQ(device.receivedCommands(),
              (QList<QByteArray>{"01053;", "complete;", "curCh;", "chlchg02;", "00990;"}));
    // Joining the console lines lets one search cover every message for the two texts a refused
    // open produces.
    const QString said = console.join(QLatin1Char('|'));
    EXPECT_FALSE(said.contains(QStringLiteral("openError")) || said.contains(QStringLiteral("Not Opened")))
        << "an open was refused: " << said.toStdString();
    EXPECT_EQ(device.currentChannel, 2);
    // The count comes back to zero, so every routine closed the port when its turn ended.
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(PortTurns, CommandSentDuringAnUploadWaitsForItsEnd)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM4"), QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"));
    FileStoreEmulator store(device);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preset.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, 'p'));
    file.close();

    // The upload starts first and holds COM4's turn. The command is started at once, while the
    // upload is still going.
    QCoro::Task<bool> upload = uploadFile(QStringLiteral("COM4"), path, QStringLiteral("/remote/preset.dat"));
    QCoro::Task<bool> take = SerialWrite(QStringLiteral("COM4"), QStringLiteral("setPreset;"));
    EXPECT_TRUE(QCoro::waitFor(upload));
    EXPECT_TRUE(QCoro::waitFor(take));
    const QList<QByteArray> received = device.receivedCommands();
    ASSERT_GE(received.size(), 2);
    // The command comes right after the upload's closing "FS:END;", never between its pieces.
    EXPECT_EQ(received.mid(received.size() - 2), (QList<QByteArray>{"FS:END;", "setPreset;"}));
    // The 300 bytes arrive whole in the emulated store.
    EXPECT_EQ(store.files.value(QStringLiteral("/remote/preset.dat")), QByteArray(300, 'p'));
}

TEST_F(PortTurns, OtherPortsDoNotWaitAndAPortHeldElsewhereIsStillRefused)
{
    DeviceEmulator &first = ports().addDevice(QStringLiteral("COM5"));
    DeviceEmulator &second = ports().addDevice(QStringLiteral("COM6"));
    // Each port has its own turn, so these two writes do not queue behind each other.
    QCoro::Task<bool> a = SerialWrite(QStringLiteral("COM5"), QStringLiteral("a;"));
    QCoro::Task<bool> b = SerialWrite(QStringLiteral("COM6"), QStringLiteral("b;"));
    // Both wrote before either finished its 100 ms hold.
    EXPECT_EQ(first.receivedCommands(), QList<QByteArray>{"a;"});
    EXPECT_EQ(second.receivedCommands(), QList<QByteArray>{"b;"});
    EXPECT_TRUE(QCoro::waitFor(a));
    EXPECT_TRUE(QCoro::waitFor(b));

    // Another program holds the port: the turn does not help, the open is refused as before.
    first.busy = true;
    QCoro::Task<bool> refused = SerialWrite(QStringLiteral("COM5"), QStringLiteral("c;"));
    QCoro::Task<bool> refusedToo = SerialWrite(QStringLiteral("COM5"), QStringLiteral("d;"));
    // Both writes fail. The second also tries its own open rather than waiting on the first.
    EXPECT_FALSE(QCoro::waitFor(refused));
    EXPECT_FALSE(QCoro::waitFor(refusedToo));
    first.busy = false;
    EXPECT_TRUE(QCoro::waitFor(SerialWrite(QStringLiteral("COM5"), QStringLiteral("e;"))));
    // Neither "c;" nor "d;" reached the device. Once busy is cleared, "e;" goes through.
    EXPECT_EQ(first.receivedCommands(), (QList<QByteArray>{"a;", "e;"}));
}

}  // namespace
