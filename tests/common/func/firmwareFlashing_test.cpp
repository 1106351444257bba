/*
 * Runs flashFirmware for the dfu, avrdude and uf2 methods, and for an unknown one, against an
 * emulated board on COM3, with scripted dfu-util and avrdude tools, an emulated serial touch and
 * emulated drive mounts from the flash fixture. Each run is checked by its FlashResult (a stop
 * reason, or the tool's code read through written()), the tools' recorded arguments, the board's
 * commands and port settings, the console, and the hook calls gathered in events. The working
 * folder is made current for each test, because the tools get firmware paths relative to it, such
 * as user/firmware/zorv-quillet/Zorv-Quillet-v12.bin, and avrdude.conf is looked for there.
 */
#include "support/flashFixture.h"
#include "support/testFiles.h"

#include "common/func/firmwareFlashing.h"
#include "common/func/timeSource.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Every method against a board on COM3, in a working folder of its own.
class Flashing : public FlashFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; only then is the current folder switched, so the relative
        // firmware paths resolve under work.
        FlashFixture::SetUp();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
    }
    void TearDown() override
    {
        // Restored before the base teardown, so later tests start in the folder they had before.
        QDir::setCurrent(previousFolder);
        FlashFixture::TearDown();
    }

    FlashResult flash(const QString &method, const QString &deviceName, const QString &fileName)
    {
        // Cleared on every call so each result is compared with only its own hook calls.
        events.clear();
        // The job carries the method, the port, the device and file names, and the working folder
        // where the firmware lies.
        const FlashJob job{method, QStringLiteral("COM3"), deviceName, fileName, work.path()};
        FlashHooks hooks;
        hooks.writing = [this] { events.append(QStringLiteral("writing")); };
        // Progress is recorded as QString::number gives it, so a value of 50 appears as "50".
        hooks.progress = [this](double p) { events.append(QString::number(p)); };
        hooks.avrPortFound = [this](const QString &port) { events.append(QStringLiteral("port ") + port); };
        return QCoro::waitFor(flashFirmware(job, hooks));
    }

    // A file under the working folder.
    void writeFirmware(const QString &relative, const QByteArray &content) const
    {
        putFile(work.filePath(relative), content);
    }

    QTemporaryDir work;
    QString previousFolder;
    QStringList events;  // the hooks' calls, in order
};

const QString quillet = QStringLiteral("zorv-quillet");
const QString quilletFile = QStringLiteral("Zorv-Quillet-v12.bin");

// The board is reset and dfu-util -l runs before and after; the path in the first listing but not
// in the second is written to. Listings are matched copy for copy: 1-1 twice before and once after
// leaves one 1-1 unmatched, so it is chosen. With several gone, the first of them (3-1) is chosen,
// and a path that only appears afterwards, like 1-9, does not count.
TEST_F(Flashing, DfuWritesToThePathThatVanishedAfterTheReset)
{
    struct Case {
        const char *what;
        QStringList before, after;
        QString chosen;  // empty: none vanished
    };
    const Case cases[] = {
        {"one of two paths vanished", {QStringLiteral("2-4"), QStringLiteral("1-1.2")}, {QStringLiteral("2-4")},
         QStringLiteral("1-1.2")},
        {"listed twice before and once after: one copy is left", {QStringLiteral("1-1"), QStringLiteral("1-1")},
         {QStringLiteral("1-1")}, QStringLiteral("1-1")},
        {"the first of several that vanished", {QStringLiteral("3-1"), QStringLiteral("1-2")}, {}, QStringLiteral("3-1")},
        {"nothing vanished", {QStringLiteral("2-4")}, {QStringLiteral("2-4"), QStringLiteral("1-9")}, QString()},
        {"nothing listed at all", {}, {}, QString()},
    };
    for (const Case &c : cases) {
        tools.clear();
        // The scripted tool answers its first and second listing calls with these, in turn.
        tools.setDfuListings(dfuListing(c.before), dfuListing(c.after));
        tools.writeDfuUtil("echo 'Download done.'", 0);
        board().clearReceived();
        const FlashResult result = flash(QStringLiteral("dfu"), quillet, quilletFile);
        // Only the reset reaches the board, whether or not a device is found.
        EXPECT_EQ(board().receivedCommands(), QList<QByteArray>{"sreset;"}) << c.what;
        const QList<QStringList> calls = tools.calls(QStringLiteral("dfu-util"));
        if (c.chosen.isEmpty()) {
            // With no vanished path the run stops after the two listings, and no hook is called.
            EXPECT_EQ(result.stop, FlashResult::Stop::NoDfuDevice) << c.what;
            EXPECT_EQ(calls.size(), 2) << c.what;
            EXPECT_TRUE(events.isEmpty()) << c.what;
            continue;
        }
        EXPECT_TRUE(result.written()) << c.what;
        ASSERT_EQ(calls.size(), 3) << c.what;
        EXPECT_EQ(calls[0], QStringList{QStringLiteral("-l")});
        EXPECT_EQ(calls[1], QStringList{QStringLiteral("-l")});
        // The write call names the firmware by its path relative to the working folder, with the
        // chosen path after -p.
        EXPECT_EQ(calls[2], (QStringList{QStringLiteral("--device"), QStringLiteral("0x2341:0x0069,:0x0369"),
                                         QStringLiteral("-D"), QStringLiteral("user/firmware/zorv-quillet/Zorv-Quillet-v12.bin"),
                                         QStringLiteral("-p"), c.chosen, QStringLiteral("-a0"), QStringLiteral("-Q"),
                                         QStringLiteral("-v")}))
            << c.what;
        // The scripted output prints no percentages, so only the writing hook fires.
        EXPECT_EQ(events, QStringList{QStringLiteral("writing")}) << c.what;
    }
}

TEST_F(Flashing, DfuReportsItsPercentagesAndItsExitCode)
{
    tools.setDfuListings(dfuListing({QStringLiteral("1-1")}), dfuListing({}));
    // The progress arrives in two writes 50 ms apart, "  5" and then "0%\r", so the percentage has
    // to be read across the break; the byte count goes to stderr.
    const QByteArray output = "echo 'Opening DFU capable USB device...'\n"
                              "echo 'Downloading element to address = 0x08000000, size = 2048'\n"
                              "printf 'Download\\t[======      ]  5' ; sleep 0.05; printf '0%%\\r'\n"
                              "echo '2048 bytes' >&2\n";
    // The exit code alone decides written(): 0 counts as written and 1 or 74 do not, while stop
    // stays None and the same events arrive each time.
    const struct {
        int exitCode;
        bool written;
    } cases[] = {{0, true}, {1, false}, {74, false}};
    for (const auto &c : cases) {
        tools.clear();
        tools.writeDfuUtil(output, c.exitCode);
        const FlashResult result = flash(QStringLiteral("dfu"), quillet, quilletFile);
        EXPECT_EQ(result.stop, FlashResult::Stop::None);
        EXPECT_EQ(result.code, c.exitCode);
        EXPECT_EQ(result.written(), c.written) << c.exitCode;
        EXPECT_EQ(events, (QStringList{QStringLiteral("writing"), QStringLiteral("50"), QStringLiteral("100")}));
    }
}

const QString corvel = QStringLiteral("zorv-corvel");
const QString corvelFile = QStringLiteral("Zorv-Corvel-v25.hex");

// Builds the expected avrdude arguments: the -C pair comes first only when the working folder
// holds avrdude.conf, and port is the boot port found after the touch.
QStringList avrdudeCall(const QString &port, bool withConfig)
{
    QStringList arguments;
    if (withConfig)
        arguments << QStringLiteral("-C") << QStringLiteral("avrdude.conf");
    return arguments << QStringLiteral("-v") << QStringLiteral("-p") << QStringLiteral("m32u4") << QStringLiteral("-c")
                     << QStringLiteral("avr109") << QStringLiteral("-P") << port << QStringLiteral("-b57600")
                     << QStringLiteral("-D") << QStringLiteral("-U")
                     << QStringLiteral("flash:w:user/firmware/zorv-corvel/Zorv-Corvel-v25.hex:i");
}

TEST_F(Flashing, AvrdudeWritesThroughTheLastPortThatAppearedAfterTheTouch)
{
    // The ports added by the touch callback are the new ones. COM9 is added before COM5 yet is the
    // expected pick, so the choice follows the listing order the test name speaks of, not the
    // order of adding.
    struct Case {
        const char *what;
        QStringList appearing;  // added in this order
        QString chosen;         // empty: none appeared
    };
    const Case cases[] = {
        {"no new port", {}, QString()},
        {"one new port", {QStringLiteral("COM7")}, QStringLiteral("COM7")},
        {"two new ports: the one listed last", {QStringLiteral("COM9"), QStringLiteral("COM5")}, QStringLiteral("COM9")},
    };
    // Written once for all cases, so its recorded calls build up across the loop.
    tools.writeAvrdude(0);
    for (const Case &c : cases) {
        // The callback runs when COM3 is touched and adds the new ports only then, as a board's
        // boot port appears after its reset.
        touch.onTouch(QStringLiteral("COM3"), [&] {
            for (const QString &name : c.appearing)
                ports().addDevice(name);
        });
        // The tools are not cleared here, so only the calls made after this count are compared.
        const int callsBefore = int(tools.calls(QStringLiteral("avrdude")).size());
        const FlashResult result = flash(QStringLiteral("avrdude"), corvel, corvelFile);
        const QList<QStringList> calls = tools.calls(QStringLiteral("avrdude")).mid(callsBefore);

        ASSERT_TRUE(board().lastConfig) << c.what;
        // The touch opens the port at 1200 baud with DTR set and sends no command.
        EXPECT_EQ(board().lastConfig->baudRate, 1200) << c.what;
        EXPECT_TRUE(board().lastConfig->dtr) << c.what;
        EXPECT_TRUE(board().receivedCommands().isEmpty()) << c.what;
        if (c.chosen.isEmpty()) {
            // With no new port the run stops with NoBootPort, avrdude never runs and no hook is
            // called.
            EXPECT_EQ(result.stop, FlashResult::Stop::NoBootPort) << c.what;
            EXPECT_TRUE(calls.isEmpty()) << c.what;
            EXPECT_TRUE(events.isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(result.written()) << c.what;
            EXPECT_EQ(calls, QList<QStringList>{avrdudeCall(c.chosen, false)}) << c.what;
            // The port hook fires before the writing hook.
            EXPECT_EQ(events, (QStringList{QStringLiteral("port ") + c.chosen, QStringLiteral("writing")})) << c.what;
        }
        // Removed so the next case starts with COM3 alone and sees only its own new ports.
        for (const QString &name : c.appearing)
            ports().removePort(name);
    }
    // One touch per case.
    EXPECT_EQ(touch.touches(QStringLiteral("COM3")), 3);
    // Every port opened for the touch or the write is closed again.
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Flashing, AvrdudeTakesTheWorkingFoldersConfigurationWhenThereIsOne)
{
    touch.onTouch(QStringLiteral("COM3"), [&] { ports().addDevice(QStringLiteral("COM8")); });
    // Exit code 1 gives code 1 and nothing written, but the call still shows the -C pair taken
    // from the working folder's avrdude.conf.
    tools.writeAvrdude(1);
    writeFirmware(QStringLiteral("avrdude.conf"), "# programmer definitions\n");
    const FlashResult result = flash(QStringLiteral("avrdude"), corvel, corvelFile);
    EXPECT_EQ(result.code, 1);
    EXPECT_FALSE(result.written());
    EXPECT_EQ(tools.calls(QStringLiteral("avrdude")), QList<QStringList>{avrdudeCall(QStringLiteral("COM8"), true)});
}

TEST_F(Flashing, ATouchOnAPortThatDoesNotOpenStopsBeforeAnyTool)
{
    tools.writeAvrdude(0);
    // A busy board cannot be opened for the touch, so both methods stop with ResetFailed before
    // any tool, hook or counted touch.
    board().busy = true;
    for (const QString &method : {QStringLiteral("avrdude"), QStringLiteral("uf2")}) {
        const FlashResult result = flash(method, corvel, corvelFile);
        EXPECT_EQ(result.stop, FlashResult::Stop::ResetFailed) << method.toStdString();
        EXPECT_TRUE(events.isEmpty());
    }
    EXPECT_TRUE(tools.calls(QStringLiteral("avrdude")).isEmpty());
    EXPECT_EQ(touch.touches(QStringLiteral("COM3")), 0);
}

const QString pellin2 = QStringLiteral("zorv-pellin2");
const QString pellin2File = QStringLiteral("Zorv-Pellin2-v12.uf2");

TEST_F(Flashing, Uf2CopiesOntoTheNewBootDriveReplacingAnOlderFile)
{
    // other is mounted before the run, so it is no new drive and must receive nothing.
    QTemporaryDir other, boot;
    drives.mount(other.path());
    writeFirmware(QStringLiteral("user/firmware/zorv-pellin2/Zorv-Pellin2-v12.uf2"), "UF2\nnew firmware");
    // An older, longer file on the boot drive must be replaced whole.
    QFile old(boot.filePath(pellin2File));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer firmware image");
    old.close();
    // The volume is mounted a while after the touch, as a real board's is.
    touch.onTouch(QStringLiteral("COM3"), [&] {
        // scaledMs keeps the 3000 ms delay in step with the test's time scale.
        QTimer::singleShot(scaledMs(3000), [&] { drives.mount(boot.path()); });
    });

    const FlashResult result = flash(QStringLiteral("uf2"), pellin2, pellin2File);
    EXPECT_TRUE(result.written());
    EXPECT_EQ(fileContent(boot.filePath(pellin2File)), QByteArray("UF2\nnew firmware"));
    // fileContent reads "<missing>": nothing was copied onto the drive that was mounted before the
    // run.
    EXPECT_EQ(fileContent(other.filePath(pellin2File)), QByteArray("<missing>"));
    EXPECT_EQ(events, QStringList{QStringLiteral("writing")});
    // The console reports detection, the upload, the copy with its full target path, and
    // completion, in this order.
    EXPECT_EQ(console, (QStringList{QStringLiteral("New drive detected: ") + boot.path(), QStringLiteral("Uploading UF2 file..."),
                                    QStringLiteral("Copying Zorv-Pellin2-v12.uf2 to ") + boot.filePath(pellin2File),
                                    QStringLiteral("Upload complete! Device will reboot automatically.")}));
}

TEST_F(Flashing, Uf2WithoutANewDriveGivesUpAfterTenSeconds)
{
    writeFirmware(QStringLiteral("user/firmware/zorv-pellin2/Zorv-Pellin2-v12.uf2"), "UF2");
    const qint64 start = monotonicMs();
    const FlashResult result = flash(QStringLiteral("uf2"), pellin2, pellin2File);
    EXPECT_EQ(result.stop, FlashResult::Stop::NoBootDrive);
    // At least 13300 nominal ms pass, the last 10000 of them waiting for a drive; the writing hook
    // has already fired before that wait.
    EXPECT_GE(nominalSince(start), 1000 + 300 + 2000 + 10000);
    EXPECT_EQ(console.last(), QStringLiteral("Timeout: No new drive detected"));
    EXPECT_EQ(events, QStringList{QStringLiteral("writing")});
}

TEST_F(Flashing, Uf2CopyFailuresGiveResultCodeOne)
{
    // Every case below ends with stop None, code 1 and a console line with the given start.
    const QString firmwareFolder = work.filePath(QStringLiteral("user/firmware/zorv-pellin2"));
    const QString source = firmwareFolder + QLatin1Char('/') + pellin2File;
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere.uf2"));
    struct Case {
        const char *what;
        // Readies the files and gives the folder that shows up as the boot drive.
        std::function<QString(const QString &emptyFolder)> arrange;
        QString consoleStart;
    };
    const Case cases[] = {
        {"the file is missing", [](const QString &empty) { return empty; }, QStringLiteral("Error: UF2 file not found: ") + source},
        {"a link planted at the target",
         [&](const QString &empty) {
             // The source exists, and the target name on the drive is a link to elsewhere.uf2; the
             // copy must not write through it.
             putFile(source, "UF2");
             putFile(elsewhere, "keep me");
             QFile::link(elsewhere, QDir(empty).filePath(pellin2File));
             return empty;
         },
         QStringLiteral("Upload error: ")},
        {"the drive is the firmware folder itself", [&](const QString &) { return firmwareFolder; },
         QStringLiteral("Upload error: ")},
    };
    for (const Case &c : cases) {
        // A fresh empty folder for each case, so the link planted in one case does not reach
        // another.
        QTemporaryDir empty;
        const QString drive = c.arrange(empty.path());
        // The chosen folder is mounted only when COM3 is touched.
        touch.onTouch(QStringLiteral("COM3"), [&] { drives.mount(drive); });
        console.clear();
        const FlashResult result = flash(QStringLiteral("uf2"), pellin2, pellin2File);
        EXPECT_EQ(result.stop, FlashResult::Stop::None) << c.what;
        EXPECT_EQ(result.code, 1) << c.what;
        ASSERT_FALSE(console.isEmpty()) << c.what;
        EXPECT_TRUE(console.last().startsWith(c.consoleStart)) << c.what << ": " << console.last().toStdString();
    }
    // The linked file keeps its content, and the source is unchanged even when the drive was the
    // firmware folder itself.
    EXPECT_EQ(fileContent(elsewhere), QByteArray("keep me"));
    EXPECT_EQ(fileContent(source), QByteArray("UF2"));
}

TEST_F(Flashing, AnUnknownMethodDoesNothing)
{
    // An unknown method gives code 1 with no stop reason, and never opens or writes to the board.
    const FlashResult result = flash(QStringLiteral("jtag"), corvel, corvelFile);
    EXPECT_EQ(result.stop, FlashResult::Stop::None);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(board().received().isEmpty());
    EXPECT_EQ(board().totalOpens(), 0);
}

}  // namespace
