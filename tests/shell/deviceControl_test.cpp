/*
 * Tests the device card (DeviceCheck): how it identifies a device, what it shows, and what it does
 * next. Identification sends "ready;", "version;" and "direction;" to an emulated device, then
 * calls the busy switch once with false. That answer sets the card's title, picture and buttons, a
 * firmware version gate and a notice, and may trigger a web check for newer firmware. The firmware
 * fixture serves an update.dat file and a firmware file over the emulated HTTP server.
 */
#include "shell/shellFixture.h"

#include "deviceControl.h"
#include "common/func/picture.h"
#include "device/deviceSetting.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// One card on its own, as the home screen makes it, counting its calls of the busy switch.
class Card : public ShellFixture {
protected:
    DeviceCheck *showCard(const QString &address)
    {
        // Clearing before each card keeps calls from a card shown earlier in the same test from
        // counting.
        loadingCalls.clear();
        card = showRoot(new DeviceCheck(address, lookupPort(address), [this](bool on) { loadingCalls.append(on); }));
        return card;
    }
    // Identification counts as finished at the first call of the busy switch.
    bool identified() { return waitUntil([&] { return !loadingCalls.isEmpty(); }); }
    template <typename W>
    W *part(const char *name) const
    {
        return card->findChild<W *>(QString::fromLatin1(name));
    }
    QString text(const char *name) const { return part<QLabel>(name)->text(); }
    // Visibility is checked relative to the card, so the result does not depend on whether the
    // root window itself is visible.
    bool shows(const char *name) const { return part<QWidget>(name)->isVisibleTo(card); }

    QPointer<DeviceCheck> card;
    QList<bool> loadingCalls;
};

TEST_F(Card, IdentifiesNameVersionAndDirection)
{
    struct Case {
        QString answer;  // to "ready;"; null: silent
        int version;
        int direction;
        QString title;
        QString imagePath;
        QString shownPicture;  // what stands in the picture's place
        bool controls;    // Control and AutoChannel
        bool asksTheWeb;
    };
    const QString noImage = QStringLiteral("asset/img/no_image.png");
    const Case cases[] = {
        {QStringLiteral("zorv-corvel"), 25, 1, QStringLiteral("ZORV-CORVEL-(FLIP) ver.25"),
         QStringLiteral("asset/img/icon/zorv-corvel.png"), QStringLiteral("asset/img/icon/zorv-corvel.png"), false, true},
        // A name answered in capitals is lower-cased; the Quillet family names its directions by hand.
        {QStringLiteral("ZORV-QUILLET"), 10, 1, QStringLiteral("ZORV-QUILLET-(LH) ver.10"),
         QStringLiteral("asset/img/icon/zorv-quillet.png"), QStringLiteral("asset/img/icon/zorv-quillet.png"), true, true},
        {QStringLiteral("zorv-hollin"), 12, 0, QStringLiteral("ZORV-HOLLIN-(STD) ver.12"),
         QStringLiteral("asset/img/icon/zorv-hollin.png"), QStringLiteral("asset/img/icon/zorv-hollin.png"), true, true},
        // Outside the catalogue: 1 is "flip", no Control or AutoChannel, and no picture of its own.
        {QStringLiteral("zorv-mystery"), 3, 1, QStringLiteral("ZORV-MYSTERY-(FLIP) ver.3"),
         QStringLiteral("asset/img/icon/zorv-mystery.png"), noImage, false, true},
        // A name that cannot be part of a path or address is shown and used for nothing else.
        {QStringLiteral("../Zorv x"), 3, 0, QStringLiteral("../ZORV X-(STD) ver.3"), noImage, noImage, false, false},
        {QString(), 7, 0, QStringLiteral("-(STD) ver.7"), noImage, noImage, false, false},
    };
    for (const Case &c : cases) {
        // Each case gets its own port from its index, e.g. the third case uses COM3, so devices
        // from earlier cases do not answer.
        const QString address = QStringLiteral("COM%1").arg(&c - cases + 1);
        DeviceEmulator &device = ports().addDevice(address);
        device.name = c.answer;
        device.version = c.version;
        device.direction = c.direction;
        // Clearing the log leaves only this card's lines for the "DeviceName:" check below.
        AppLogger::clear();
        // The request count before showing the card is the baseline for telling whether this card
        // asked the web.
        const int requestsBefore = int(http.requests().size());
        showCard(address);
        ASSERT_TRUE(identified()) << c.title.toStdString();
        EXPECT_EQ(loadingCalls, QList<bool>{false});
        EXPECT_EQ(text("cardTitle"), c.title);
        EXPECT_EQ(card->imagePath, c.imagePath);
        EXPECT_FALSE(part<QLabel>("cardPicture")->pixmap().isNull()) << c.title.toStdString();
        // The shown picture must equal the resource fitted to 100×100. For a name outside the
        // catalogue, imagePath still names its own icon while the no-image picture is shown.
        EXPECT_EQ(part<QLabel>("cardPicture")->pixmap().toImage(),
                  fittedPicture(QStringLiteral(":/") + c.shownPicture, QSize(100, 100)).toImage())
            << c.title.toStdString();
        EXPECT_EQ(text("cardAddress"), address);
        EXPECT_TRUE(shows("settingButton"));
        EXPECT_TRUE(shows("manualButton"));
        EXPECT_EQ(shows("controlButton"), c.controls) << c.title.toStdString();
        EXPECT_EQ(shows("autoChannelButton"), c.controls) << c.title.toStdString();
        EXPECT_EQ(http.requests().size() > requestsBefore, c.asksTheWeb) << c.title.toStdString();
        EXPECT_EQ(device.receivedCommands(), (QList<QByteArray>{"ready;", "version;", "direction;"}));
        // A silent device logs "DeviceName:" with nothing after it; otherwise the answer is logged
        // with its "\r\n" ending.
        EXPECT_TRUE(logMessages().contains(QStringLiteral("DeviceName:") + (c.answer.isNull() ? QString() : c.answer + QStringLiteral("\r\n"))))
            << "the answer is logged as received";
        EXPECT_EQ(ports().openPorts(), 0);
    }
}

TEST_F(Card, VersionGateAndNembraNotice)
{
    DeviceEmulator &old = ports().addDevice(QStringLiteral("COM1"));
    old.name = QStringLiteral("zorv-corvel");
    old.version = 3;  // below the Corvel's minimum of 4
    showCard(QStringLiteral("COM1"));
    ASSERT_TRUE(identified());
    // The error label stays hidden until settings are attempted.
    EXPECT_FALSE(shows("cardError"));
    QTest::mouseClick(part<QPushButton>("settingButton"), Qt::LeftButton);
    // Depth 1 means the gate kept the settings page from being pushed.
    EXPECT_EQ(stack->depth(), 1);
    EXPECT_TRUE(shows("cardError"));
    EXPECT_EQ(text("cardError"), QStringLiteral("Update firmware before setting."));
    EXPECT_TRUE(shows("manualButton"));
    EXPECT_FALSE(shows("hardwareNoticeButton"));

    DeviceEmulator &nembra = ports().addDevice(QStringLiteral("COM2"));
    nembra.name = QStringLiteral("zorv-nembra");
    nembra.version = 3;
    showCard(QStringLiteral("COM2"));
    ASSERT_TRUE(identified());
    EXPECT_TRUE(shows("cardTitle"));
    EXPECT_TRUE(shows("hardwareNoticeButton"));
    // For this family, the notice button replaces the settings and manual buttons, the address and
    // the error.
    for (const char *name : {"settingButton", "manualButton", "cardAddress", "cardError"})
        EXPECT_FALSE(shows(name)) << name;
    // A tap on this card opens nothing and shows no error.
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(stack->depth(), 1);
    EXPECT_FALSE(shows("cardError"));

    DeviceEmulator &current = ports().addDevice(QStringLiteral("COM3"));
    current.name = QStringLiteral("zorv-quillet");
    current.version = 4;
    current.direction = 1;
    showCard(QStringLiteral("COM3"));
    ASSERT_TRUE(identified());
    QTest::mouseClick(card, Qt::LeftButton);  // a tap on the card opens the settings too
    ASSERT_EQ(stack->depth(), 2);
    EXPECT_NE(qobject_cast<DeviceSetting *>(stack->top()), nullptr);
}

class CardFirmware : public Card {
protected:
    void publish(int version)
    {
        // For version 25 the body is "firmware=25;\r\nnotes\r\n", 21 bytes, which is the length
        // the download test expects in the log.
        http.serve(QStringLiteral("/product/zorv-corvel/update.dat"), 200,
                   "firmware=" + QByteArray::number(version) + ";\r\nnotes\r\n");
    }
    DeviceCheck *identifyCorvel(int version)
    {
        DeviceEmulator &device = ports().addDevice(QStringLiteral("COM1"));
        device.name = QStringLiteral("zorv-corvel");
        device.version = version;
        showCard(QStringLiteral("COM1"));
        EXPECT_TRUE(identified());
        return card;
    }
    bool firmwareStored() const
    {
        return QFile::exists(work.filePath(QStringLiteral("user/firmware/zorv-corvel/Zorv-Corvel-v25.hex")));
    }
    const QString firmwarePath = QStringLiteral("/product/zorv-corvel/firmware/Zorv-Corvel-v25.hex");
};

TEST_F(CardFirmware, NewerFirmwareIsAnnouncedAndDownloaded)
{
    publish(25);
    http.serve(firmwarePath, 200, ":00000001FF\n");
    // The device's 24 is below the published 25, so the card announces the update and downloads
    // the file.
    identifyCorvel(24);
    EXPECT_TRUE(shows("cardLatestFirmware"));
    EXPECT_EQ(text("cardLatestFirmware"), QStringLiteral("Latest version is 25. Please update to the latest firmware."));
    EXPECT_TRUE(shows("firmwareUpdateButton"));
    EXPECT_EQ(part<QPushButton>("firmwareUpdateButton")->text(), QStringLiteral("Firmware Update"));
    QFile stored(work.filePath(QStringLiteral("user/firmware/zorv-corvel/Zorv-Corvel-v25.hex")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(":00000001FF\n"));
    const QStringList log = logMessages();
    const QStringList expected{QStringLiteral("Fetch update.dat start for zorv-corvel"),
                               QStringLiteral("Fetch update.dat done (len:21)"),
                               QStringLiteral("Download firmware start v25"), QStringLiteral("Download firmware done v25"),
                               QStringLiteral("deviceConfirm finalize for zorv-corvel")};
    // Comparing from the first expected line onward requires exactly these lines, in this order,
    // at the end of the log.
    const qsizetype from = log.indexOf(expected.first());
    ASSERT_GE(from, 0);
    EXPECT_EQ(log.mid(from), expected);
}

TEST_F(CardFirmware, SameOrNewerDeviceVersionNeedsNothing)
{
    publish(25);
    http.serve(firmwarePath, 200, ":00000001FF\n");
    // An equal version fetches only update.dat and stores no firmware.
    identifyCorvel(25);
    EXPECT_FALSE(shows("cardLatestFirmware"));
    EXPECT_FALSE(shows("firmwareUpdateButton"));
    EXPECT_EQ(http.requests(), QStringList{QStringLiteral("/product/zorv-corvel/update.dat")});
    EXPECT_FALSE(firmwareStored());
}

TEST_F(CardFirmware, InterruptedDownloadLeavesNoFileAndTheNotice)
{
    publish(25);
    http.headThenStall(firmwarePath, 200, 50000);
    identifyCorvel(24);
    EXPECT_FALSE(firmwareStored());
    // Hidden files are listed too, so a partial download left under another name would also fail
    // this check.
    EXPECT_TRUE(QDir(work.filePath(QStringLiteral("user/firmware/zorv-corvel"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(shows("cardLatestFirmware"));
    EXPECT_TRUE(shows("firmwareUpdateButton"));
    // A failed download does not take support away from the device.
    EXPECT_TRUE(card->supported);
    const QStringList log = logMessages();
    EXPECT_TRUE(std::any_of(log.cbegin(), log.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("downloadLatestFirmware error:"));
    }));
}

TEST_F(CardFirmware, VersionFileWithoutVersionMeansNothingPublished)
{
    http.serve(QStringLiteral("/product/zorv-corvel/update.dat"), 404, "<html>Not Found</html>");
    identifyCorvel(3);
    EXPECT_FALSE(shows("cardLatestFirmware"));
    // With no version in the file, no firmware download is attempted.
    EXPECT_EQ(http.requests().size(), 1);
    EXPECT_FALSE(card->supported);  // the gate still runs
}

TEST_F(Card, RemovedCardDoesNothingMore)
{
    DeviceEmulator &device = ports().addDevice(QStringLiteral("COM1"));
    device.name = QStringLiteral("zorv-corvel");
    device.version = 25;
    showCard(QStringLiteral("COM1"));
    // The card is deleted just after the first command reaches the device, in the middle of
    // identification.
    ASSERT_TRUE(waitUntil([&] { return !device.received().isEmpty(); }));
    delete card.data();
    QTest::qWait(int(8000 * scale));  // longer than the rest of an identification
    EXPECT_TRUE(loadingCalls.isEmpty());
    // Only the command sent before deletion arrives; version and direction are never asked.
    EXPECT_EQ(device.receivedCommands(), QList<QByteArray>{"ready;"});
    // The port the identification opened is still closed after the card is gone.
    EXPECT_TRUE(waitUntil([&] { return ports().openPorts() == 0; }));
}

}  // namespace
