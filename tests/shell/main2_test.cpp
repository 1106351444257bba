#include "shell/shellFixture.h"
#include "support/firstGenerationFirmware.h"
#include "support/firstGenerationMaps.h"
#include "support/fifoUnblocker.h"
#include "support/portSteps.h"
#include "support/testFiles.h"

#include "deviceControl.h"
#include "main2.h"

#include "common/func/appLogger.h"
#include "common/func/picture.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/widgetTestSupport.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "device/settingScreens.h"
#include "device/settings/setting_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <memory>
#include <utility>

namespace {

class Home : public ShellFixture {
protected:
    ExampleApp *startHome()
    {
        home = showRoot(new ExampleApp);
        EXPECT_TRUE(waitUntil([&] { return home->searchStarted(); }));
        return home;
    }
    template <typename W>
    W *part(const char *name) const
    {
        return home->findChild<W *>(QString::fromLatin1(name));
    }
    QString text(const char *name) const { return part<QLabel>(name)->text(); }
    bool shows(const char *name) const { return part<QWidget>(name)->isVisibleTo(home); }
    bool busy() const { return part<OverlayLoading>("overlayLoading")->fields().visible; }
    QList<DeviceCheck *> cards() const { return home->findChildren<DeviceCheck *>(); }
    QStringList shownTitles() const
    {
        QStringList titles;
        for (DeviceCheck *card : cards())
            if (card->isVisibleTo(home))
                titles.append(card->findChild<QLabel *>(QStringLiteral("cardTitle"))->text());
        return titles;
    }
    // Every card shown now has ended its identification.
    bool cardsIdentified() const
    {
        const QStringList log = logMessages();
        const qsizetype finished = std::count_if(log.cbegin(), log.cend(), [](const QString &line) {
            return line.startsWith(QStringLiteral("deviceConfirm finalize for "));
        });
        return !cards().isEmpty() && finished >= cards().size();
    }
    // Every text the home screen shows now, sorted.
    QStringList shownTexts() const
    {
        QStringList shown;
        for (const QLabel *label : home->findChildren<QLabel *>())
            if (label->isVisibleTo(home) && !label->text().isEmpty())
                shown.append(label->text());
        for (const QAbstractButton *button : home->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(home) && !button->text().isEmpty())
                shown.append(button->text());
        shown.sort();
        return shown;
    }
    QScrollArea *pageScroll() const { return home->findChild<BaseFrame *>()->scrollArea(); }
    void choose(const char *dropdown, const QString &item)
    {
        auto *box = part<DropdownItem>(dropdown);
        emit box->activated(int(box->fields().items.indexOf(item)));
    }
    DeviceEmulator &device(const QString &port, const QString &name, int version = 25)
    {
        DeviceEmulator &d = ports().addDevice(port);
        d.name = name;
        d.version = version;
        return d;
    }
    // A port of another maker, found only by deep seek.
    DeviceEmulator &otherMakersPort(const QString &port, const QString &name)
    {
        DeviceEmulator &d = ports().addDevice(port, QStringLiteral("FTDI"), QStringLiteral("FT232R"), QStringLiteral("USB Serial"));
        d.name = name;
        return d;
    }

    QPointer<ExampleApp> home;
};

// The stored settings are in the first frame; the serial ports are looked at only after it, or
// without it when the home screen is never drawn.
TEST_F(Home, TheSearchStartsAfterTheFirstFrame)
{
    for (const bool drawn : {true, false}) {
        stack.reset();
        ASSERT_TRUE(AppSettings::store(SettingKey::language, 1));
        DeviceEmulator &d = device(QStringLiteral("COM%1").arg(drawn ? 1 : 2), QStringLiteral("zorv-corvel"));
        home = new ExampleApp;
        home->setUpdatesEnabled(drawn);
        showRoot(home.data());
        EXPECT_EQ(LocaleSettings::instance().currentLocale(), AppLocale::ja);
        EXPECT_FALSE(home->searchStarted());
        EXPECT_TRUE(d.receivedCommands().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return home->searchStarted(); })) << drawn;
        EXPECT_TRUE(waitUntil([&] { return !d.receivedCommands().isEmpty(); })) << drawn;
        EXPECT_TRUE(waitUntil([&] { return !busy(); })) << drawn;  // the card's identification has ended
    }
}

TEST_F(Home, NoDeviceMessageWhenNothingIsConnected)
{
    startHome();
    EXPECT_TRUE(waitUntil([&] { return !busy(); }));
    EXPECT_TRUE(shows("noDevice"));
    EXPECT_FALSE(shows("cardList"));
    EXPECT_EQ(text("noDeviceText"), QStringLiteral("No device was found."));
    EXPECT_EQ(text("noDeviceDriverText"), QStringLiteral("Please confirm the following for device connection."));
    EXPECT_EQ(part<QPushButton>("driverButton")->findChild<QLabel *>()->text(), QStringLiteral("Confirmation for device connection"));
    EXPECT_EQ(part<QLabel>("pageTitle")->text(), QStringLiteral("Select the device."));
    EXPECT_EQ(text("toolVersion"), QStringLiteral("ver. 24"));
    EXPECT_FALSE(home->deviceFound);
}

TEST_F(Home, CardPerDeviceButNoneForOstrelAndKaddo)
{
    device(QStringLiteral("COM1"), QStringLiteral("zorv-ostrel"));
    device(QStringLiteral("COM2"), QStringLiteral("zorv-corvel"), 25).direction = 1;
    device(QStringLiteral("COM3"), QStringLiteral("zorv-kaddo"));
    device(QStringLiteral("COM4"), QStringLiteral("ZORV-QUILLET"), 12);
    otherMakersPort(QStringLiteral("COM5"), QStringLiteral("zorv-hollin"));  // deep seek is off
    startHome();
    EXPECT_TRUE(busy());
    EXPECT_EQ(home->devicePorts, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                              QStringLiteral("COM4")}));
    ASSERT_TRUE(waitUntil([&] { return cardsIdentified(); }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("ZORV-CORVEL-(FLIP) ver.25"), QStringLiteral("ZORV-QUILLET-(RH) ver.12")}));
    EXPECT_FALSE(shows("noDevice"));
    EXPECT_TRUE(ports().device(QStringLiteral("COM5"))->received().isEmpty());
}

TEST_F(Home, OstrelAloneStillEndsTheBusyState)
{
    device(QStringLiteral("COM1"), QStringLiteral("zorv-ostrel"));
    startHome();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    EXPECT_TRUE(shownTitles().isEmpty());
    EXPECT_TRUE(home->deviceFound);
}

TEST_F(Home, ToolVersionNotice)
{
    struct Case {
        int status;
        QByteArray body;
        bool notice;
    };
    const Case cases[] = {{200, "ver=25\r\n", true}, {200, "ver=24\r\n", false}, {404, "gone", false}, {200, "ver=", false}};
    for (const Case &c : cases) {
        http.serve(QStringLiteral("/product/lumbrel/update.dat"), c.status, c.body);
        const int before = int(http.requests().size());
        startHome();
        ASSERT_TRUE(waitUntil([&] { return http.requests().size() > before; }));
        if (c.notice)
            ASSERT_TRUE(waitUntil([&] { return shows("latestToolVersion"); })) << c.body.constData();
        else
            QTest::qWait(50);  // time enough for a notice that would wrongly come
        EXPECT_EQ(shows("latestToolVersion"), c.notice) << c.body.constData();
        EXPECT_EQ(home->newerToolAvailable, c.notice);
        if (c.notice) {
            EXPECT_EQ(text("latestToolVersion"), QStringLiteral("Latest version is 25.\nPlease update to the latest."));
        }
    }
}

TEST_F(Home, StoredSettingsAreApplied)
{
    for (const QString &key : {SettingKey::displayMode, SettingKey::language, SettingKey::taskTrayMode, SettingKey::deepSeekMode})
        ASSERT_TRUE(AppSettings::store(key, 1));
    DeviceEmulator &other = otherMakersPort(QStringLiteral("COM7"), QStringLiteral("zorv-hollin"));
    startHome();
    EXPECT_EQ(displayMode(), 1);
    EXPECT_EQ(LocaleSettings::instance().currentLocale(), AppLocale::ja);
    EXPECT_EQ(part<QLabel>("pageTitle")->text(), QStringLiteral("接続するデバイスを選択してください。"));
    EXPECT_EQ(part<DropdownItem>("languageDropdown")->currentText(), QStringLiteral("日本語"));
    EXPECT_EQ(part<DropdownItem>("displayModeDropdown")->currentText(), QStringLiteral("Dark"));
    EXPECT_TRUE(part<QCheckBox>("taskTrayBox")->isChecked());
    EXPECT_TRUE(part<QCheckBox>("deepSeekBox")->isChecked());
    EXPECT_TRUE(waitUntil([&] { return platform.state().calls().contains(QStringLiteral("setTrayMode true")); }));
    // The very first scan already probes the other maker's port.
    ASSERT_TRUE(waitUntil([&] { return cardsIdentified(); }));
    EXPECT_EQ(other.receivedCommands().first(), QByteArray("ready;"));
    EXPECT_EQ(home->devicePorts, QStringList{QStringLiteral("COM7")});
}

TEST_F(Home, SettingsChangedOnTheSidePanelAreStored)
{
    otherMakersPort(QStringLiteral("COM7"), QStringLiteral("zorv-hollin"));
    startHome();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    EXPECT_TRUE(home->devicePorts.isEmpty());

    choose("languageDropdown", QStringLiteral("日本語"));
    EXPECT_EQ(AppSettings::read(SettingKey::language), 1);
    EXPECT_EQ(part<QLabel>("pageTitle")->text(), QStringLiteral("接続するデバイスを選択してください。"));
    EXPECT_EQ(text("noDeviceText"), QStringLiteral("デバイスが接続されていません。"));
    choose("languageDropdown", QStringLiteral("English"));
    EXPECT_EQ(AppSettings::read(SettingKey::language), 0);
    EXPECT_EQ(part<QLabel>("pageTitle")->text(), QStringLiteral("Select the device."));

    choose("displayModeDropdown", QStringLiteral("Dark"));
    EXPECT_EQ(displayMode(), 1);
    EXPECT_EQ(AppSettings::read(SettingKey::displayMode), 1);
    EXPECT_EQ(part<DropdownItem>("displayModeDropdown")->currentText(), QStringLiteral("Dark"));

    QTest::mouseClick(part<QCheckBox>("taskTrayBox"), Qt::LeftButton);
    EXPECT_EQ(AppSettings::read(SettingKey::taskTrayMode), 1);
    EXPECT_TRUE(waitUntil([&] { return platform.state().calls().contains(QStringLiteral("setTrayMode true")); }));
    QTest::mouseClick(part<QCheckBox>("taskTrayBox"), Qt::LeftButton);
    EXPECT_EQ(AppSettings::read(SettingKey::taskTrayMode), 0);
    EXPECT_TRUE(waitUntil([&] { return platform.state().calls().contains(QStringLiteral("setTrayMode false")); }));

    // Deep seek takes effect at the next scan.
    QTest::mouseClick(part<QCheckBox>("deepSeekBox"), Qt::LeftButton);
    EXPECT_EQ(AppSettings::read(SettingKey::deepSeekMode), 1);
    EXPECT_TRUE(ports().device(QStringLiteral("COM7"))->received().isEmpty());
    QTest::mouseClick(part<QWidget>("refreshButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cardsIdentified(); }));
    EXPECT_EQ(home->devicePorts, QStringList{QStringLiteral("COM7")});
}

// Without a notification area no icon could bring a hidden window back: ticking the box, or a start
// with the box stored ticked, says so on the screen in the user's language, and the box goes back to
// off for that run. The stored choice stays: the next start on a desktop with a notification area
// has its icon.
TEST_F(Home, WithoutANotificationAreaTrayModeSaysSoAndIsOffForThatRun)
{
    const struct {
        AppLocale locale;
        QString message;
    } languages[] = {
        {AppLocale::en, QStringLiteral("This desktop has no notification area for the tray icon, so Task Tray Mode stays off.")},
        {AppLocale::ja, QStringLiteral("このデスクトップにはトレイアイコンを置く通知領域がないため、タスクトレイモードは使えません。")},
    };
    // The start with the box stored ticked follows a screen in the other language.
    for (const bool storedTicked : {false, true}) {
        for (const auto &language : languages) {
            SCOPED_TRACE(testing::Message() << int(language.locale) << (storedTicked ? " stored ticked" : " ticked"));
            stack.reset();
            platform.state().trayAvailable = false;
            ASSERT_TRUE(AppSettings::store(SettingKey::language, language.locale == AppLocale::ja ? 1 : 0));
            ASSERT_TRUE(AppSettings::store(SettingKey::taskTrayMode, storedTicked ? 1 : 0));
            startHome();
            if (!storedTicked) {
                EXPECT_EQ(home->statusText(), QString());
                QTest::mouseClick(part<QCheckBox>("taskTrayBox"), Qt::LeftButton);
            }
            ASSERT_TRUE(waitUntil([&] { return home->statusText() == language.message; }))
                << home->statusText().toStdString();
            EXPECT_TRUE(part<QWidget>("homeStatusLine")->isVisible());
            EXPECT_FALSE(part<QCheckBox>("taskTrayBox")->isChecked());
            EXPECT_EQ(taskTrayMode(), 0);
            // Stored off, the choice would leave the next start without its icon: the rest of the
            // test would only wait for it in vain.
            ASSERT_EQ(AppSettings::read(SettingKey::taskTrayMode), 1) << "the user's choice is kept";
            EXPECT_EQ(platform.state().iconsShown, 0);
            EXPECT_TRUE(platform.state().calls().filter(QStringLiteral("setTrayMode true")).isEmpty());

            // The next start, on a desktop with a notification area.
            stack.reset();
            platform.state().trayAvailable = true;
            startHome();
            ASSERT_TRUE(part<QCheckBox>("taskTrayBox")->isChecked());
            EXPECT_EQ(taskTrayMode(), 1);
            ASSERT_TRUE(waitUntil([&] { return platform.state().calls().contains(QStringLiteral("setTrayMode true")); }));
            EXPECT_EQ(platform.state().iconsShown, 1);
            // Unticked by the user, it is stored off.
            QTest::mouseClick(part<QCheckBox>("taskTrayBox"), Qt::LeftButton);
            EXPECT_EQ(AppSettings::read(SettingKey::taskTrayMode), 0);
            ASSERT_TRUE(waitUntil([&] { return platform.state().iconsShown == 0; }));
            platform.state().journal.clear();
        }
    }
    // The message has its time, as every status message.
    stack.reset();
    platform.state().trayAvailable = false;
    ASSERT_TRUE(AppSettings::store(SettingKey::taskTrayMode, 1));
    startHome();
    EXPECT_TRUE(waitUntil([&] { return !home->statusText().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return home->statusText().isEmpty(); }, 6000 + conditionWaitMs));
}

// Every button that opens a web page says in the status line when the system could not open it; a
// page that opened leaves the line as it was.
TEST_F(Home, AWebPageThatCannotBeOpenedIsSaidInTheStatusLine)
{
    const QString english = QStringLiteral("The web page could not be opened.");
    const QString japanese = QStringLiteral("Webページを開けませんでした。");
    // Presses the button of that name that shows, once the line is empty, and gives the line's
    // message with the address the opener was handed.
    const auto press = [&](const char *button, const QString &expected) {
        EXPECT_TRUE(waitUntil([&] { return home->statusText().isEmpty(); }));
        const qsizetype asked = platform.state().urlsAsked.size();
        for (QPushButton *b : home->findChildren<QPushButton *>(QString::fromLatin1(button)))
            if (b->isVisibleTo(home))
                QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return platform.state().urlsAsked.size() == asked + 1; })) << button;
        if (expected.isEmpty())
            QApplication::processEvents();
        else
            EXPECT_TRUE(waitUntil([&] { return home->statusText() == expected; })) << button;
        EXPECT_EQ(home->statusText(), expected) << button;
        return platform.state().urlsAsked.size() == asked + 1 ? platform.state().urlsAsked.last().toString() : QString();
    };
    const char *const homeButtons[] = {"officialWebButton", "toolDownloadButton", "youtubeButton", "socialButton",
                                       "driverButton"};

    startHome();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    for (const char *button : homeButtons)
        press(button, QString());

    platform.state().urlOpenerFails = true;
    QStringList addresses;
    for (const char *button : homeButtons)
        addresses.append(press(button, english));
    EXPECT_EQ(QSet<QString>(addresses.cbegin(), addresses.cend()).size(), 5) << addresses.join(u' ').toStdString();
    EXPECT_TRUE(addresses.last().endsWith(QStringLiteral("/document/DriverInstall.html")));

    // The cards' buttons say it on the home screen's line, in the user's language.
    device(QStringLiteral("COM3"), QStringLiteral("zorv-quillet"));
    device(QStringLiteral("COM4"), QStringLiteral("zorv-nembra"), 3);  // the hardware-notice form
    QTest::mouseClick(part<QWidget>("refreshButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 2 && cardsIdentified() && !busy(); }));
    choose("languageDropdown", QStringLiteral("日本語"));
    EXPECT_TRUE(press("manualButton", japanese).endsWith(QStringLiteral("/product/zorv-quillet/document/manual_jp.pdf")));
    EXPECT_FALSE(press("hardwareNoticeButton", japanese).isEmpty());
}

// A setting that could not be stored would be gone after a restart: the screen keeps showing, and
// the program keeps using, the value that is stored.
TEST_F(Home, ASettingThatCannotBeStoredKeepsItsValue)
{
    startHome();
    ASSERT_TRUE(waitUntil([&] { return !busy(); }));
    {
        QFile blocker(fileInWork(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    AppSettings::useFileForTests(fileInWork(QStringLiteral("blocker/settings.ini")));
    AppLogger::clear();

    choose("languageDropdown", QStringLiteral("日本語"));
    EXPECT_EQ(LocaleSettings::instance().currentLocale(), AppLocale::en);
    EXPECT_EQ(home->languageIndex, 0);
    EXPECT_EQ(part<DropdownItem>("languageDropdown")->currentText(), QStringLiteral("English"));
    choose("displayModeDropdown", QStringLiteral("Dark"));
    EXPECT_EQ(displayMode(), 0);
    EXPECT_EQ(part<DropdownItem>("displayModeDropdown")->currentText(), QStringLiteral("Light"));
    QTest::mouseClick(part<QCheckBox>("taskTrayBox"), Qt::LeftButton);
    EXPECT_EQ(taskTrayMode(), 0);
    EXPECT_FALSE(part<QCheckBox>("taskTrayBox")->isChecked());
    QTest::mouseClick(part<QCheckBox>("deepSeekBox"), Qt::LeftButton);
    EXPECT_EQ(deepSeekMode(), 0);
    EXPECT_FALSE(part<QCheckBox>("deepSeekBox")->isChecked());

    EXPECT_FALSE(platform.state().calls().contains(QStringLiteral("setTrayMode true")));
    EXPECT_EQ(logMessages().size(), 4) << logMessages().join(QLatin1Char('\n')).toStdString();
}

// A FIFO at the settings file, or a link to a device node, is not the program's to open: the home
// screen starts on the defaults at once, the log says why, and a setting chosen then is not stored
// through it (nothing at the path or behind the link is replaced).
TEST_F(Home, AnythingButAFileAtTheSettingsFileStartsOnTheDefaults)
{
    const QString path = fileInWork(QStringLiteral("odd/settings.ini"));
    const QString fifo = fileInWork(QStringLiteral("odd/fifo"));
    const QString node = fileInWork(QStringLiteral("odd/node"));
    ASSERT_TRUE(QDir().mkpath(fileInWork(QStringLiteral("odd"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const bool haveNode = ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const std::pair<const char *, QString> cases[] = {{"a FIFO", fifo}, {"a link to a device node", node}};
    for (const auto &[what, target] : cases) {
        SCOPED_TRACE(what);
        if (target == node && !haveNode)
            continue;  // no device nodes may be made here
        stack.reset();
        QFile::remove(path);
        ASSERT_TRUE(target == fifo ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QFile::link(target, path));
        const QString before = whatStandsAt(path);
        AppSettings::useFileForTests(path);
        AppLogger::clear();
        {
            FifoUnblocker unblockFile(path), unblockTarget(fifo);
            startHome();
            choose("languageDropdown", QStringLiteral("日本語"));
        }
        EXPECT_EQ(LocaleSettings::instance().currentLocale(), AppLocale::en);
        EXPECT_EQ(part<QLabel>("pageTitle")->text(), QStringLiteral("Select the device."));
        EXPECT_EQ(displayMode(), 0);
        const QStringList said = logMessages().filter(QStringLiteral("settings not read, the defaults are used: ") + path);
        EXPECT_EQ(said.size(), 1) << logMessages().join(u'\n').toStdString();
        EXPECT_EQ(logMessages().filter(QStringLiteral("settings store failed: language=1")).size(), 1);
        EXPECT_EQ(whatStandsAt(path), before);
        EXPECT_TRUE(whatStandsAt(target).startsWith(target == fifo ? QStringLiteral("10000 ") : QStringLiteral("20000 ")));
    }
}

TEST_F(Home, RefreshRemovesTheCardsAndScansAgain)
{
    device(QStringLiteral("COM1"), QStringLiteral("zorv-corvel"));
    startHome();
    // A refresh while the first card is still identifying its device: that card goes, quietly.
    ASSERT_TRUE(waitUntil([&] { return !ports().device(QStringLiteral("COM1"))->received().isEmpty(); }));
    device(QStringLiteral("COM2"), QStringLiteral("zorv-hollin"), 12);
    QTest::mouseClick(part<QWidget>("refreshButton"), Qt::LeftButton);
    EXPECT_TRUE(busy());
    EXPECT_TRUE(home->devicePorts.isEmpty());
    EXPECT_TRUE(shownTitles().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 2 && cardsIdentified(); }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(shownTitles(), (QStringList{QStringLiteral("ZORV-CORVEL-(STD) ver.25"), QStringLiteral("ZORV-HOLLIN-(STD) ver.12")}));
    EXPECT_TRUE(waitUntil([&] { return ports().openPorts() == 0; }));
}

TEST_F(Home, LogoDoorOpensFromTheTwentiethTap)
{
    startHome();
    auto *logo = part<ZorvLogo>("zorvLogo");
    QSignalSpy door(logo, &ZorvLogo::recordPageRequested);
    for (int tap = 1; tap <= 19; ++tap)
        QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(door.count(), 0);
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(door.count(), 1);
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(door.count(), 2);
}

// The logo is kept at the size the side panel shows it; it has to stay the maker's logo as the
// program fits it to that size, pixel for pixel.
TEST_F(Home, TheLogoIsTheMakersLogoFittedToItsPlace)
{
    const ZorvLogo logo;
    const QImage fitted = fittedPicture(QStringLiteral(":/asset/img/icon/zorvane.png"), logo.size()).toImage();
    ASSERT_FALSE(fitted.isNull());
    EXPECT_EQ(logo.pixmap().toImage(), fitted);
}

TEST_F(Home, TheDoorOpensTheRecordPage)
{
    startHome();
    auto *logo = part<ZorvLogo>("zorvLogo");
    for (int tap = 1; tap <= 20; ++tap)
        QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_EQ(stack->depth(), 2);
    EXPECT_EQ(stack->top()->objectName(), QStringLiteral("pointerEdit"));
    QTest::mouseClick(stack->top()->findChild<QWidget *>(QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
}

// Ports that are listed but hold only devices without a card leave the area as empty as no port.
TEST_F(Home, NoDeviceTextsWhenNoCardCanBeShown)
{
    struct Case {
        QStringList names;
        bool texts;
    };
    const Case cases[] = {
        {{QStringLiteral("zorv-ostrel")}, true},
        {{QStringLiteral("zorv-kaddo"), QStringLiteral("zorv-ostrel")}, true},
        {{QStringLiteral("zorv-ostrel"), QStringLiteral("zorv-corvel")}, false},
    };
    for (const Case &c : cases) {
        for (const SerialPortInfo &port : ports().listPorts())
            ports().removePort(port.name);
        for (const QString &name : c.names)
            device(QStringLiteral("COM%1").arg(ports().listPorts().size() + 1), name);
        AppLogger::clear();
        startHome();
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        ASSERT_TRUE(waitUntil([&] { return cardsIdentified(); }));
        EXPECT_EQ(shows("noDevice"), c.texts);
        EXPECT_EQ(shows("cardList"), !c.texts);
        if (c.texts) {
            EXPECT_EQ(text("noDeviceText"), QStringLiteral("No device was found."));
            EXPECT_TRUE(shows("driverButton"));
        }
    }
}

TEST_F(Home, SideBoxesShowTheirTickInBothModes)
{
    startHome();
    for (const QString &mode : {QStringLiteral("Light"), QStringLiteral("Dark")}) {
        choose("displayModeDropdown", mode);
        for (const char *name : {"taskTrayBox", "deepSeekBox"})
            EXPECT_GE(tickPixelsStandingOut(part<QCheckBox>(name)), 8) << name << " " << mode.toStdString();
    }
    EXPECT_TRUE(platform.state().calls().filter(QStringLiteral("setTrayMode")).isEmpty()) << "drawing changes no setting";
}

// The side panel runs from the title bar to the bottom of the body: no scroll bar at the smallest
// window, no band under it in a larger one or below a long list of cards.
TEST_F(Home, SidePanelFillsTheBodyHeight)
{
    http.serve(QStringLiteral("/product/lumbrel/update.dat"), 200, "ver=25\r\n");  // the panel at its tallest
    startHome();
    ASSERT_TRUE(waitUntil([&] { return home->newerToolAvailable && !busy(); }));
    auto *panel = part<QWidget>("sidePanel");
    const QSize sizes[] = {{1200, 720}, {1600, 1000}};
    for (const QString &language : {QStringLiteral("English"), QStringLiteral("日本語")}) {
        choose("languageDropdown", language);
        for (const QSize size : sizes) {
            stack->resize(size);
            QApplication::processEvents();
            SCOPED_TRACE(testing::Message() << language.toStdString() << " " << size.width() << "x" << size.height());
            EXPECT_FALSE(pageScroll()->verticalScrollBar()->isVisible());
            EXPECT_FALSE(pageScroll()->horizontalScrollBar()->isVisible());
            EXPECT_EQ(panel->height(), pageScroll()->viewport()->height());
        }
    }
    for (int i = 1; i <= 6; ++i)
        device(QStringLiteral("COM%1").arg(i), QStringLiteral("zorv-corvel"));
    stack->resize(sizes[0]);
    QTest::mouseClick(part<QWidget>("refreshButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 6 && cardsIdentified(); }));
    QApplication::processEvents();
    EXPECT_TRUE(pageScroll()->verticalScrollBar()->isVisible());
    EXPECT_EQ(panel->height(), pageScroll()->widget()->height());
}

// The home screen with Hollins on its ports and the settings screens their cards open.
class HomeSettings : public Home {
protected:
    void SetUp() override
    {
        Home::SetUp();
        registerSettingScreens();
        resetFirstGenerationMaps();
    }
    void TearDown() override
    {
        letStepsOnPortsEnd(ports().portNames());
        firmwares.clear();
        Home::TearDown();
    }

    FirstGenerationFirmware &plugIn(const QString &port, const QString &serial)
    {
        DeviceEmulator &d = device(port, hollin);
        d.info().usbSerial = serial;
        auto &firmware = firmwares[port];
        firmware = std::make_unique<FirstGenerationFirmware>(d, hollin);
        firmware->version = d.version;
        return *firmware;
    }
    void unplug(const QString &port)
    {
        letStepsOnPortsEnd({port});
        firmwares.erase(port);
        ports().removePort(port);
    }
    // The two devices change ports, each with its firmware.
    void swapPorts(const QString &first, const QString &second)
    {
        letStepsOnPortsEnd({first, second});
        ports().swapPorts(first, second);
        std::swap(firmwares[first], firmwares[second]);
    }
    // The Setting of the card of that port, once the scan and the cards are done; the screen once its
    // first load ended.
    SettingPage *openSetting(const QString &port)
    {
        EXPECT_TRUE(waitUntil([&] { return cardsIdentified() && !busy(); }));
        QPushButton *setting = nullptr;
        for (DeviceCheck *card : cards())
            if (card->address == port)
                setting = card->findChild<QPushButton *>(QStringLiteral("settingButton"));
        if (!setting)
            return nullptr;
        QTest::mouseClick(setting, Qt::LeftButton);
        auto *host = qobject_cast<DeviceSetting *>(stack->top());
        auto *screen = host ? qobject_cast<SettingPage *>(host->frame()->body()) : nullptr;
        if (screen)
            QCoro::waitFor(screen->logic().settled());
        return screen;
    }
    // The first key's button as the screen shows it.
    QString shownKey(const SettingPage *screen) const
    {
        for (const QPushButton *button : screen->findChildren<QPushButton *>(key))
            if (button->isVisibleTo(screen))
                return button->text();
        return QStringLiteral("<none>");
    }
    void back()
    {
        QTest::mouseClick(stack->top()->findChild<QWidget *>(QStringLiteral("backButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    }
    void refreshHome()
    {
        AppLogger::clear();
        QTest::mouseClick(part<QWidget>("refreshButton"), Qt::LeftButton);
    }

    const QString hollin = QStringLiteral("zorv-hollin");
    const QString key = QStringLiteral("key:") + DeviceRegistry::get(hollin)->keyNames.first();
    const QString unassigned = DeviceRegistry::get(hollin)->keyNames.first() + QStringLiteral(" : ");
    std::map<QString, std::unique_ptr<FirstGenerationFirmware>> firmwares;  // by port
};

// The card's Setting opens the screen of the device the scan found on its port: another device (another
// USB serial number) on the port a first one left shows none of the first's values when its first
// read fails, and the first device back on the port starts from what its screen showed.
TEST_F(HomeSettings, AnotherDeviceOnAPortShowsNoneOfTheFirstDevicesValues)
{
    const QString port = QStringLiteral("COM1");
    plugIn(port, QStringLiteral("A-1")).setKey(0, 0, 99, 0, 0);
    startHome();
    SettingPage *screen = openSetting(port);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(shownKey(screen), unassigned + "c");
    back();
    unplug(port);

    plugIn(port, QStringLiteral("B-2")).dump.silent = true;
    refreshHome();
    screen = openSetting(port);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->state().statusText, texts().main2.readError);
    EXPECT_EQ(shownKey(screen), unassigned);
    back();
    unplug(port);

    plugIn(port, QStringLiteral("A-1")).dump.silent = true;
    refreshHome();
    screen = openSetting(port);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->state().statusText, texts().main2.readError);
    EXPECT_EQ(shownKey(screen), unassigned + "c");
    back();
    unplug(port);
}

// The cards stay as the last scan made them until the home screen is refreshed, while the devices
// behind them may change: another Hollin plugged into a card's port, or two that swapped ports, each
// failing its first read, shows none of the other device's keys; a device back on its own port then
// starts from what its screen showed there.
TEST_F(HomeSettings, AnotherDeviceBehindACardShowsNoneOfTheOthersKeys)
{
    const QString one = QStringLiteral("COM1"), two = QStringLiteral("COM2");
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "two that swapped ports" : "another one plugged in");
        resetFirstGenerationMaps();
        AppLogger::clear();
        plugIn(one, QStringLiteral("A-1")).setKey(0, 0, 99, 0, 0);
        plugIn(two, QStringLiteral("B-2")).setKey(0, 0, 100, 0, 0);
        startHome();
        for (const auto &[port, shown] : {std::pair{one, "c"}, std::pair{two, "d"}}) {
            SettingPage *screen = openSetting(port);
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(shownKey(screen), unassigned + shown);
            back();
        }

        if (swapped) {
            swapPorts(one, two);
        } else {
            unplug(one);
            plugIn(one, QStringLiteral("C-3"));
        }
        for (const auto &firmware : firmwares)
            firmware.second->dump.silent = true;
        for (const QString &port : {one, two}) {
            if (port == two && !swapped)
                continue;  // still the device its card found
            SettingPage *screen = openSetting(port);
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(screen->state().statusText, texts().main2.readError) << port.toStdString();
            EXPECT_EQ(shownKey(screen), unassigned) << port.toStdString();
            back();
        }

        if (swapped) {
            swapPorts(one, two);
        } else {
            unplug(one);
            plugIn(one, QStringLiteral("A-1")).dump.silent = true;
        }
        SettingPage *screen = openSetting(one);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shownKey(screen), unassigned + "c");
        back();

        stack.reset();
        for (const QString &port : {one, two})
            unplug(port);
    }
}

// A switch of language gives the very screen that a start in that language gives, the card's own
// error line included.
TEST_F(Home, EveryTextFollowsALanguageSwitchAtOnce)
{
    http.serve(QStringLiteral("/product/lumbrel/update.dat"), 200, "ver=25\r\n");
    http.serve(QStringLiteral("/product/zorv-corvel/update.dat"), 200, "firmware=25;\r\n");
    device(QStringLiteral("COM1"), QStringLiteral("zorv-corvel"), 3);  // below its minimum: Setting refuses
    const auto startAndRefuse = [&] {
        AppLogger::clear();
        startHome();
        EXPECT_TRUE(waitUntil([&] { return cardsIdentified() && home->newerToolAvailable; }));
        QTest::mouseClick(part<QPushButton>("settingButton"), Qt::LeftButton);
        EXPECT_TRUE(shows("cardError"));
    };
    startAndRefuse();
    EXPECT_EQ(text("cardError"), QStringLiteral("Update firmware before setting."));
    for (const QString &language : {QStringLiteral("日本語"), QStringLiteral("English")}) {
        choose("languageDropdown", language);
        const QStringList switched = shownTexts();
        stack.reset();
        startAndRefuse();
        EXPECT_EQ(switched, shownTexts()) << language.toStdString();
    }
    choose("languageDropdown", QStringLiteral("日本語"));
    EXPECT_EQ(text("cardError"), Translations::of(AppLocale::ja).main.needUpdate);
}

}  // namespace
