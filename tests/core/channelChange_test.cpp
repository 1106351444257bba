/*
 * Checks the channel change over every port against two emulated serial devices, each reading its
 * own channel file from a temporary working folder. The first test runs one foreground name per
 * case against the first port's file and compares the commands sent, the console lines, the
 * silence of the second port, which has no file, and that no port is left open. The other tests
 * check that ports are handled one after another, and that a broken file, an odd file or an
 * unplugged device stops only its own port.
 */
#include "support/linkFixture.h"
#include "support/testFiles.h"

#include "core/channelChange.h"
#include "core/channelFile.h"

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>

namespace {

const QString first = QStringLiteral("/dev/ttyACM0");
const QString second = QStringLiteral("/dev/ttyACM1");

// Two emulated devices, each port with its own channel file in a working folder of the test's own.
class ChannelChange : public LinkFixture {
protected:
    // The working folder is switched before the devices are added, so the files written through
    // channelFilePath sit in this fixture's temporary folder. TearDown restores the previous
    // folder before the base class tears down.
    void SetUp() override
    {
        LinkFixture::SetUp();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
        ports().addDevice(first);
        ports().addDevice(second);
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on even
    // after a failed write.
    static void giveFile(const QString &port, const QByteArray &json)
    {
        ASSERT_TRUE(putFile(channelFilePath(port), json));
    }
    // Blocks until the change has gone through every port, so the assertions see every command
    // that was sent.
    void run(const char *name) { QCoro::waitFor(_executeChannelChange(QString::fromLatin1(name))); }
    QList<QByteArray> received(const QString &port) { return ports().device(port)->receivedCommands(); }

    QTemporaryDir work;
    QString previousFolder;
};

TEST_F(ChannelChange, EachPortGetsTheChannelItsOwnFileGivesTheApplication)
{
    struct Case {
        const char *what;
        const char *file;  // of the first port; the second port has no file
        const char *foreground;
        QList<QByteArray> sent;
        QStringList lines;
    };
    // In these files 255 is the no-change value (NC), so a Default of 255 sends nothing.
    const char *defaultNcP3 = R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":3}]})";
    // The rules fixed by these cases: every row naming the application applies, in file order.
    // Only when no row names it does the first Default row apply, and one later Default rows never
    // override. A named row that is not a channel is skipped with a line, but it still counts as
    // found, so Default stays away; with P at 100, -1 and 0, nothing is sent and Default 2 is not
    // used. A file that cannot be decoded gives one error line naming the port.
    const Case cases[] = {
        {"a named row", defaultNcP3, "P", {"chlchg03;"}, {"[/dev/ttyACM0] Process: P -> Channel: 3"}},
        {"no row and Default NC", defaultNcP3, "Q", {}, {"[/dev/ttyACM0] Process not found, Default is NC (No Change)"}},
        {"a named NC row keeps Default from applying",
         R"({"processes":[{"process":"Default","channel":2},{"process":"P","channel":255}]})", "P", {},
         {"[/dev/ttyACM0] Process: P -> NC (No Change)"}},
        {"no row: Default applies", R"({"processes":[{"process":"Default","channel":2},{"process":"P","channel":4}]})",
         "Q", {"chlchg02;"}, {"[/dev/ttyACM0] Process not found, using Default -> Channel: 2"}},
        {"disabled", R"({"enabled":false,"processes":[{"process":"Default","channel":2},{"process":"P","channel":4}]})",
         "P", {}, {"[/dev/ttyACM0] Channel change is disabled"}},
        {"every row naming the application applies, in order",
         R"({"processes":[{"process":"P","channel":3},{"process":"Default","channel":1},{"process":"P","channel":10}]})",
         "P", {"chlchg03;", "chlchg10;"},
         {"[/dev/ttyACM0] Process: P -> Channel: 3", "[/dev/ttyACM0] Process: P -> Channel: 10"}},
        {"the first Default row counts, wherever it stands",
         R"({"processes":[{"process":"P","channel":3},{"process":"Default","channel":7},{"process":"Default","channel":8}]})",
         "Q", {"chlchg07;"}, {"[/dev/ttyACM0] Process not found, using Default -> Channel: 7"}},
        {"no Default row and no named row", R"({"processes":[{"process":"P","channel":3}]})", "Q", {}, {}},
        {"a value that is not a channel is skipped, and the named row still keeps Default away",
         R"({"processes":[{"process":"Default","channel":2},{"process":"P","channel":100},{"process":"P","channel":-1},{"process":"P","channel":0}]})",
         "P", {},
         {"[/dev/ttyACM0] Process: P -> Channel: 100 is not a channel (1 to 99 or 255), skipped",
          "[/dev/ttyACM0] Process: P -> Channel: -1 is not a channel (1 to 99 or 255), skipped",
          "[/dev/ttyACM0] Process: P -> Channel: 0 is not a channel (1 to 99 or 255), skipped"}},
        {"a Default that is not a channel is skipped", R"({"processes":[{"process":"Default","channel":123}]})", "Q", {},
         {"[/dev/ttyACM0] Process: Default -> Channel: 123 is not a channel (1 to 99 or 255), skipped"}},
        {"an unreadable file", R"({"processes":[{"process":"P","channel":"3"}]})", "P", {},
         {"Error reading channel data for /dev/ttyACM0: row 0: \"channel\" is not a whole number"}},
    };
    // Only the first device's commands are cleared for each case. The second device must stay
    // empty through every case, so its list is never cleared.
    for (const Case &c : cases) {
        giveFile(first, c.file);
        ports().device(first)->clearReceived();
        console.clear();
        run(c.foreground);
        EXPECT_EQ(received(first), c.sent) << c.what;
        EXPECT_EQ(received(second), QList<QByteArray>{}) << c.what;
        EXPECT_EQ(console, c.lines) << c.what;
        // Every port opened for a change is closed again, whether or not a command was sent.
        EXPECT_EQ(ports().openPorts(), 0) << c.what;
    }
}

TEST_F(ChannelChange, PortsTakeTheirTurnsAndABadFileStopsOnlyItsOwnPort)
{
    giveFile(first, R"({"processes":[{"process":"Default","channel":255},{"process":"P","channel":3}]})");
    giveFile(second, R"({"processes":[{"process":"Default","channel":255},{"process":"P","channel":4}]})");
    // The first device, on its change, rewrites the second port's file: the second port must be read
    // only after the first port's write has ended, and only once the first port is closed again.
    bool firstOpenWhenSecondWritten = true;
    // This handler only reacts to the command and gives no reply of its own. It rewrites the
    // second port's file to channel 5, so seeing chlchg05 rather than chlchg04 proves that the
    // second file was read after this write.
    ports().device(first)->addHandler([&](const QByteArray &command) -> std::optional<Reply> {
        if (command.startsWith("chlchg"))
            putFile(channelFilePath(second), R"({"processes":[{"process":"P","channel":5}]})");
        return std::nullopt;
    });
    ports().device(second)->addHandler([&](const QByteArray &) -> std::optional<Reply> {
        // Recorded at the moment the second device gets its command.
        firstOpenWhenSecondWritten = ports().device(first)->isOpen();
        return std::nullopt;
    });
    run("P");
    EXPECT_EQ(received(first), QList<QByteArray>{"chlchg03;"});
    EXPECT_EQ(received(second), QList<QByteArray>{"chlchg05;"});
    EXPECT_FALSE(firstOpenWhenSecondWritten);

    // A cut-off JSON text cannot be decoded. The second file still holds channel 5 from the
    // rewrite above, so that port sends 05 again.
    giveFile(first, "{\"enabled\":true,\"processes\":[");
    console.clear();
    run("P");
    EXPECT_EQ(received(first), QList<QByteArray>{"chlchg03;"}) << "nothing more";
    EXPECT_EQ(received(second), (QList<QByteArray>{"chlchg05;", "chlchg05;"}));
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.first().startsWith(QStringLiteral("Error reading channel data for /dev/ttyACM0: "))) << console.first().toStdString();
    // The first port's error comes first and the second port's line last: the ports are handled in
    // order.
    EXPECT_EQ(console.last(), QStringLiteral("[/dev/ttyACM1] Process: P -> Channel: 5"));
}

// The watcher reads every port's file on the user-interface thread at each change of the foreground
// window: what is not a small regular file is skipped at once, and the other ports still get theirs.
TEST_F(ChannelChange, WhatIsNoSmallRegularFileIsSkippedAndTheOtherPortsGoOn)
{
    giveFile(second, R"({"processes":[{"process":"P","channel":4}]})");
    const QString path = channelFilePath(first);
    for (const OddFile &odd : oddFiles) {
        // The previous odd file is removed so that each maker starts from an empty path.
        QFile::remove(path);
        ASSERT_TRUE(odd.make(path)) << odd.what;
        ports().device(second)->clearReceived();
        console.clear();
        run("P");
        EXPECT_EQ(received(first), QList<QByteArray>{}) << odd.what;
        EXPECT_EQ(received(second), QList<QByteArray>{"chlchg04;"}) << odd.what;
        ASSERT_FALSE(console.isEmpty()) << odd.what;
        // The error line names the port and then the file's path.
        EXPECT_TRUE(console.first().startsWith(QStringLiteral("Error reading channel data for /dev/ttyACM0: ") + path))
            << console.first().toStdString();
    }
}

TEST_F(ChannelChange, AnUnpluggedDeviceMissesItsChangeAndTheOthersStillGetTheirs)
{
    giveFile(first, R"({"processes":[{"process":"P","channel":3}]})");
    giveFile(second, R"({"processes":[{"process":"P","channel":4}]})");
    // The device is unplugged before the run, so only its own command is missed and its port is
    // still left closed.
    ports().device(first)->unplug();
    run("P");
    EXPECT_EQ(received(first), QList<QByteArray>{});
    EXPECT_EQ(received(second), QList<QByteArray>{"chlchg04;"});
    EXPECT_EQ(ports().openPorts(), 0);
}

}  // namespace
