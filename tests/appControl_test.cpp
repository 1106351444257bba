/*
 * Tests the application's start-up: choosing the role from the arguments, parsing the image
 * window's arguments, the image window itself, the emulated run's command line, setupWindow's
 * requests to the platform host, and the whole main window on an offscreen desktop with emulated
 * serial devices. The tests are table-driven, with SCOPED_TRACE or a streamed message naming the
 * failing arguments. Fixtures put a fake platform, captured console lines, a working folder and
 * settings of their own in place, and TearDown restores what it changed.
 */
#include "appControl.h"
#include "device/ostrelSetting.h"

#include "common/func/console.h"
#include "common/func/webAccess.h"
#include "common/widget/iconButton.h"
#include "common/widget/navigationStack.h"
#include "common/widget/tn.h"
#include "common/widget/zoomablePicture.h"
#include "main2.h"
#ifndef TOVRELIN_HOME_STAND_IN
#include "common/func/appSettings.h"
#endif
#include "platform/core/windowHost.h"
#include "platform/ui/mainWindowHost.h"
#include "support/emulatedRun.h"
#include "support/consoleCapture.h"
#include "support/emulatedSerial.h"
#include "support/foregroundCommandsScope.h"
#include "support/fakePlatform.h"
#include "support/qtPrinters.h"
#include "support/waitUntil.h"

#include "common/func/backgroundStep.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <signal.h>

namespace {

struct RoleCase {
    QStringList arguments;
    AppRole role;
};

TEST(AppControlTest, OnlyAFirstArgumentMultiWindowStartsTheImageWindow)
{
    // Only the exact, case-sensitive "multi_window" as the first argument counts; behind another
    // argument or with different case the main window starts.
    const RoleCase cases[] = {
        {{}, AppRole::MainWindow},
        {{QStringLiteral("multi_window")}, AppRole::ImageWindow},
        {{QStringLiteral("multi_window"), QStringLiteral("3"), QString()}, AppRole::ImageWindow},
        {{QStringLiteral("Multi_window")}, AppRole::MainWindow},
        {{QStringLiteral("--x"), QStringLiteral("multi_window")}, AppRole::MainWindow},
    };
    for (const RoleCase &c : cases)
        EXPECT_EQ(chooseRole(c.arguments), c.role) << c.arguments.join(u' ').toStdString();
}

struct ImageArgumentsCase {
    QStringList arguments;
    int windowId;
    QString viewPath, deviceName, direction;
};

TEST(AppControlTest, ImageWindowArgumentsTakeTheirDefaultsForWhatIsMissing)
{
    const QString noImage = QStringLiteral("asset/img/no_image.png");
    const QString mw = QStringLiteral("multi_window");
    // The third argument is a JSON object; fields that are missing, null or not strings take the
    // defaults, a non-numeric id gives 0, and JSON that is not an object is ignored.
    const ImageArgumentsCase cases[] = {
        {{mw, QStringLiteral("3"), QString()}, 3, noImage, {}, {}},
        {{mw, QStringLiteral("3"), QStringLiteral(R"({"viewPath":"asset/corvel/img/KeyStd.png"})")}, 3,
         QStringLiteral("asset/corvel/img/KeyStd.png"), {}, {}},
        {{mw, QStringLiteral("12"),
          QStringLiteral(R"({"viewPath":"a.png","deviceName":"zorv-quillet","direction":"rh"})")},
         12, QStringLiteral("a.png"), QStringLiteral("zorv-quillet"), QStringLiteral("rh")},
        {{mw, QStringLiteral("3"), QStringLiteral(R"({"viewPath":null,"deviceName":7,"direction":"lh"})")}, 3,
         noImage, {}, QStringLiteral("lh")},
        // What a well-behaved host never passes ends in the defaults, not in a crash.
        {{mw, QStringLiteral("x"), QStringLiteral("not json")}, 0, noImage, {}, {}},
        {{mw, QStringLiteral("3"), QStringLiteral(R"(["viewPath"])")}, 3, noImage, {}, {}},
        {{mw}, 0, noImage, {}, {}},
    };
    for (const ImageArgumentsCase &c : cases) {
        const ImageWindowArguments parsed = parseImageWindowArguments(c.arguments);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(parsed.windowId, c.windowId);
        EXPECT_EQ(parsed.viewPath, c.viewPath);
        EXPECT_EQ(parsed.deviceName, c.deviceName);
        EXPECT_EQ(parsed.direction, c.direction);
    }
}

struct ImageWindowCase {
    QString json;
    QString title;
    bool picture;
    QString missingText;  // under the broken-image icon
};

TEST(AppControlTest, TheImageWindowShowsThePictureItIsGivenOrSaysWhatIsMissing)
{
    // The default locale is saved because each window is expected to leave it at en_US; restoring
    // it at the end keeps later tests unaffected.
    const QLocale before;
    // The title is the device name and the direction in capitals joined by " - ", so empty fields
    // leave " - "; a picture file that is absent gives no picture and a text naming its path.
    const ImageWindowCase cases[] = {
        {QStringLiteral(R"({"viewPath":"asset/corvel/img/KeyStd.png","deviceName":"zorv-corvel","direction":"std"})"),
         QStringLiteral("ZORV-CORVEL - STD"), true, {}},
        {QString(), QStringLiteral(" - "), true, {}},  // the placeholder picture
        {QStringLiteral("{not json"), QStringLiteral(" - "), true, {}},
        {QStringLiteral(R"({"viewPath":"asset/none/img/KeyRH.png","deviceName":"zorv-none","direction":"rh"})"),
         QStringLiteral("ZORV-NONE - RH"), false, QStringLiteral("Image not found:\nasset/none/img/KeyRH.png")},
    };
    for (const ImageWindowCase &c : cases) {
        SCOPED_TRACE(c.json.toStdString());
        // The unique_ptr deletes each window before the next case builds its own.
        std::unique_ptr<QWidget> window(
            startImageWindow(parseImageWindowArguments({QStringLiteral("multi_window"), QStringLiteral("3"), c.json})));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.title);
        // Position 100,100 and size 800x600 hold whatever the arguments are.
        EXPECT_EQ(window->pos(), QPoint(100, 100));
        EXPECT_EQ(window->size(), QSize(800, 600));
        const auto *title = window->findChild<TN *>(QStringLiteral("imageTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), c.title);
        // The image window has no close button of its own.
        EXPECT_EQ(window->findChild<IconButton *>(QStringLiteral("imageCloseButton")), nullptr);
        const auto *picture = window->findChild<ZoomablePicture *>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->hasPicture(), c.picture);
        if (!c.picture) {
            EXPECT_EQ(picture->missingText(), c.missingText);
        }
        EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    }
    QLocale::setDefault(before);
}

struct RunCommandCase {
    QStringList arguments;
    bool read;  // the command line is understood
    bool help;
    std::optional<int> settleMs;
};

TEST(EmulatedRunTest, CommandLine)
{
    const QString device = QStringLiteral("--device");
    const QString corvel = QStringLiteral("zorv-corvel");
    // --settle needs a non-negative number; --version before any --device and unknown options are
    // refused; --help reads in any position.
    const RunCommandCase cases[] = {
        {{QStringLiteral("--help")}, true, true, std::nullopt},
        {{QStringLiteral("-h")}, true, true, std::nullopt},
        {{device, corvel, QStringLiteral("--help")}, true, true, std::nullopt},
        {{device, corvel, QStringLiteral("--screenshot"), QStringLiteral("a.png")}, true, false, std::nullopt},
        {{QStringLiteral("--settle"), QStringLiteral("2500")}, true, false, 2500},
        {{QStringLiteral("--settle")}, false, false, std::nullopt},
        {{QStringLiteral("--settle"), QStringLiteral("soon")}, false, false, std::nullopt},
        {{QStringLiteral("--settle"), QStringLiteral("-5")}, false, false, std::nullopt},
        {{QStringLiteral("--version"), QStringLiteral("3")}, false, false, std::nullopt},  // before any device
        {{QStringLiteral("--frobnicate"), QStringLiteral("1")}, false, false, std::nullopt},
    };
    for (const RunCommandCase &c : cases) {
        QString error;
        const auto options = parseEmulatedRun(c.arguments, &error);
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        ASSERT_EQ(options.has_value(), c.read) << error.toStdString();
        // An error text appears exactly when the line is refused.
        EXPECT_EQ(error.isEmpty(), c.read);
        if (options) {
            EXPECT_EQ(options->help, c.help);
            EXPECT_EQ(options->settleMs, c.settleMs);
        }
    }
    // The usage text lists the screenshot option with its argument.
    EXPECT_TRUE(emulatedRunUsage().contains(QStringLiteral("--screenshot FILE")));
}

class SetupWindowTest : public ::testing::Test {
protected:
    // The fake platform records each request sent to the host in its journal and answers from its
    // screen field.
    FakePlatformScope platform;
    ConsoleCapture capture;
    // A reference to the captured lines, so tests clear and compare them directly.
    QStringList &console = capture.lines;
};

struct FrameCase {
    ScreenDescription screen;
    QStringList answered;  // the requests sent once the screen is known
    QString consoleLine;
};

// The frame is centred on the whole screen, not on its visible part, and scaled by its factor; it is
// moved, and shrunk only where it is too large, to lie inside the visible part.
TEST_F(SetupWindowTest, SendsTitleAndLimitsThenPlacesTheScaledFrameOnceTheScreenIsKnown)
{
    // Case 1: (1920-1200)/2=360 and (1080-720)/2=180. Case 2: 1200x720 times 1.5 is 1800x1080,
    // centred at 1920+540=2460 and 270. Case 3: centred at 83,24 its bottom 744 passes 728, so it
    // moves up to 8. Case 4: 2400x1440 exceeds 1920x1032, so it shrinks to that at 0,0.
    const FrameCase cases[] = {
        {{QRect(0, 0, 1920, 1080), QRect(0, 40, 1920, 1000), 1.0}, {QStringLiteral("frame 360,180 1200x720")},
         QStringLiteral("textScaleFactor=1")},
        {{QRect(1920, 0, 2880, 1620), QRect(1920, 0, 2880, 1500), 1.5},
         {QStringLiteral("frame 2460,270 1800x1080")}, QStringLiteral("textScaleFactor=1.5")},
        // Centred, its bottom would lie under the task bar.
        {{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728), 1.0}, {QStringLiteral("frame 83,8 1200x720")},
         QStringLiteral("textScaleFactor=1")},
        // 2400 x 1440 would hang over every edge: the frame fills the visible part.
        {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1032), 2.0}, {QStringLiteral("frame 0,0 1920x1032")},
         QStringLiteral("textScaleFactor=2")},
    };
    for (const FrameCase &c : cases) {
        // Journal and console are cleared so each case compares only its own requests.
        platform.state().journal.clear();
        console.clear();
        platform.state().screen = c.screen;

        setupWindow();
        const QStringList sent = {QStringLiteral("title Tovrelin"), QStringLiteral("minimum 1200x720"),
                                  QStringLiteral("maximum 6000x3600"), QStringLiteral("screen?")};
        // The first four requests are already sent when setupWindow returns; the frame comes only
        // after the host answers "screen?".
        EXPECT_EQ(platform.state().journal, sent);  // returns before the host has answered

        // Polls until the answered requests appear; on failure the whole journal is printed.
        ASSERT_TRUE(waitUntil([&] { return platform.state().journal.size() >= sent.size() + c.answered.size(); }))
            << platform.state().journal.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(platform.state().journal.mid(sent.size()), c.answered);
        // The console line reports the screen's factor as the text scale factor.
        EXPECT_EQ(console, QStringList{c.consoleLine});
    }
}

TEST_F(SetupWindowTest, WithoutAScreenDescriptionNoFrameIsSent)
{
    platform.state().screen.reset();

    setupWindow();
    // Gives any asynchronous answer time to arrive; a frame would then be the journal's last
    // entry.
    QTest::qWait(20);

    EXPECT_EQ(platform.state().journal.last(), QStringLiteral("screen?"));
    EXPECT_TRUE(console.isEmpty());
}

// The whole main-window role on the offscreen desktop, in a working folder and settings of its own.
// Until the home screen lands, the tests that need more of it than its place wait for it.
class MainWindowStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start-up works in the current folder, so each test runs in a temporary one of its own.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
#ifndef TOVRELIN_HOME_STAND_IN
        AppSettings::useFileForTests(work.filePath(QStringLiteral("settings.ini")));
#endif
        // Requests to the site go to a base set for tests, cleared again in TearDown.
        setMakerSiteBaseForTests(QStringLiteral("http://127.0.0.1:9"));
    }
    void TearDown() override
    {
        // The window goes first, while the host, site base, settings and folder it may still use
        // are in place.
        window.reset();
        setWindowHost(nullptr);
        setMakerSiteBaseForTests(QString());
#ifndef TOVRELIN_HOME_STAND_IN
        AppSettings::useFileForTests(QString());
#endif
        QDir::setCurrent(previousFolder);
    }
    bool showsText(const QString &text) const
    {
        // Only a visible label with exactly the text counts.
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() == text && label->isVisible())
                return true;
        }
        return false;
    }

    QTemporaryDir work;
    QString previousFolder;
    ConsoleCapture quiet;
    EmulatedSerialScope serial{0.1};
    std::unique_ptr<AppWindow> window;
};

TEST_F(MainWindowStartTest, ShowsTheHomeScreenAtItsSizeAndMovesTheOldFolders)
{
    // An old "macro" folder in the working folder is moved to user/macro in the background, hence
    // the wait.
    QDir().mkpath(work.filePath(QStringLiteral("macro")));

    window.reset(startMainWindow());

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovrelin"));
    EXPECT_EQ(window->minimumSize(), QSize(1200, 720));
    EXPECT_EQ(window->maximumSize(), QSize(6000, 3600));
    // The window starts at its minimum size, 1200x720.
    EXPECT_EQ(window->size(), QSize(1200, 720));
    EXPECT_EQ(window->navigation()->root(), window->home());
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(work.filePath(QStringLiteral("macro"))); }));
    EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("user/macro"))).isDir());
}

TEST_F(MainWindowStartTest, StartsTheForegroundWatcherWhichEndsWithTheWindow)
{
    // The fake poller names its parent: the watcher must have given it this program's own id.
    ForegroundCommandsScope poller(QStringLiteral("printf '%s\\n' \"$1\"; exec sleep 30"));
    window.reset(startMainWindow());
    const QString own = QString::number(QCoreApplication::applicationPid());
    ASSERT_TRUE(waitUntil([&] { return quiet.lines.contains(QStringLiteral("Active window process: ") + own); }))
        << quiet.lines.join(QStringLiteral(" | ")).toStdString();
    const QString started = quiet.lines.filter(QStringLiteral("PowerShell process started with PID: ")).value(0);
    // The sixth space-separated word of the start line is the PID with a trailing comma, which
    // chopped(1) drops.
    const qint64 pid = started.section(QLatin1Char(' '), 5, 5).chopped(1).toLongLong();
    ASSERT_GT(pid, 0) << started.toStdString();
    EXPECT_TRUE(started.endsWith(QStringLiteral(", Parent PID: ") + own));

    window.reset();
    EXPECT_TRUE(quiet.lines.contains(QStringLiteral("Killing PowerShell process with PID: ") + QString::number(pid)));
    // kill with signal 0 only checks for the process; -1 means it no longer exists.
    EXPECT_EQ(::kill(pid_t(pid), 0), -1) << "the poller is gone";
}

#ifndef TOVRELIN_HOME_STAND_IN
TEST_F(MainWindowStartTest, TellsWhenNoDeviceIsThere)
{
    window.reset(startMainWindow());

    // Said before the search too: what counts is that it still stands once the search has ended.
    ASSERT_TRUE(QCoro::waitFor(homeSettled(window.get(), 30000)));
    // The text must still be shown once the device search has ended.
    EXPECT_TRUE(showsText(QStringLiteral("No device was found.")));
}

TEST_F(MainWindowStartTest, AStoredTrayModePutsUpTheIconAndTellsTheWindowsHost)
{
    ASSERT_TRUE(AppSettings::store(SettingKey::taskTrayMode, 1));
    // A fake platform of this test's own counts the icons put up and keeps the tooltip.
    FakePlatformScope platform;

    window.reset(startMainWindow());

    ASSERT_TRUE(waitUntil([&] { return platform.state().iconsShown >= 1; }));
    EXPECT_EQ(platform.state().iconsShown, 1);
    EXPECT_EQ(platform.state().tooltip, QStringLiteral("Tovrelin"));
    // The window host learns tray mode through the tray channel after start, so the test waits for
    // it.
    const auto host = std::dynamic_pointer_cast<MainWindowHost>(windowHost());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(waitUntil([&] { return host->trayMode(); }));
}

TEST_F(MainWindowStartTest, AnEmulatedDeviceGetsItsCard)
{
    QString error;
    const auto run = parseEmulatedRun({QStringLiteral("--device"), QStringLiteral("zorv-quillet"),
                                       QStringLiteral("--manufacturer"), QStringLiteral("Raspberry Pi"),
                                       QStringLiteral("--version"), QStringLiteral("7"),
                                       QStringLiteral("--direction"), QStringLiteral("1")},
                                      &error);
    ASSERT_TRUE(run.has_value()) << error.toStdString();
    // The emulated firmware is kept for the whole test so the device keeps answering.
    const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);

    window.reset(startMainWindow());

    // The card shows the name in capitals, the direction and the version, and the port it was
    // found on.
    ASSERT_TRUE(waitUntil([&] { return showsText(QStringLiteral("ZORV-QUILLET-(LH) ver.7")); }));
    EXPECT_TRUE(showsText(QStringLiteral("/dev/ttyACM0")));
}

// A model without a card is reached by opening its setting page: the screen loads its channel from
// the model's firmware.
TEST_F(MainWindowStartTest, TheEmulatedRunOpensTheSettingPageOfADeviceWithoutACard)
{
    QString error;
    const auto run = parseEmulatedRun({QStringLiteral("--device"), QStringLiteral("zorv-ostrel"),
                                       QStringLiteral("--direction"), QStringLiteral("1"), QStringLiteral("--open"),
                                       QStringLiteral("zorv-ostrel")},
                                      &error);
    ASSERT_TRUE(run.has_value()) << error.toStdString();
    const auto firmware = plugInEmulatedDevices(serial.backend(), run->devices);
    ASSERT_EQ(firmware.size(), 1u);
    // Gives the firmware a key for the page to load; the page is later expected to show key "1" as
    // "a".
    firmware.front().rp2354->setKey(0, 0, 97, 0, 0, 0);

    window.reset(startMainWindow());
    // Started as `runEmulated --open` starts it: a step that nothing awaits.
    bool failed = false;
    // The callback sets failed, so the wait ends as soon as opening fails instead of running to
    // its time limit.
    startWithoutWaiting(openWhenSettled(window.get(), *run, 30000, [&failed] { failed = true; }));
    OstrelView *screen = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The page is a SettingPage inside the top of the navigation stack; qobject_cast leaves
        // null until it is one.
        screen = qobject_cast<OstrelView *>(window->navigation()->top()->findChild<SettingPage *>());
        return screen || failed;
    }));
    ASSERT_NE(screen, nullptr);
    // Direction 1 on the command line shows as "flip".
    EXPECT_EQ(screen->direction, QStringLiteral("flip"));
    ASSERT_TRUE(waitUntil([&] { return screen->state().channelRead; }));
    EXPECT_EQ(screen->state().keys.value(QStringLiteral("1")), QStringLiteral("a"));
    // Waits until the page's logic has settled so none of its steps outlives the test.
    QCoro::waitFor(screen->logic().settled());

    // The command line refuses a page of a device the run lacks; asked all the same, none opens.
    EXPECT_FALSE(parseEmulatedRun({QStringLiteral("--open"), QStringLiteral("zorv-kaddo")}, &error).has_value());
    EmulatedRunOptions missing;
    missing.open = QStringLiteral("zorv-kaddo");
    // openSettingPage answers false for a device the run does not have.
    EXPECT_FALSE(QCoro::waitFor(openSettingPage(window.get(), missing, 1)));
    window.reset();  // before the firmware it talks to
}

// What the emulated run's screenshot waits for: every card identified, the slow one of a device
// that answers no name too.
TEST_F(MainWindowStartTest, TheHomeScreenSettlesOnceEveryCardHasIdentifiedItsDevice)
{
    serial.backend().addDevice(QStringLiteral("/dev/ttyACM0")).name = QStringLiteral("zorv-corvel");
    serial.backend().addDevice(QStringLiteral("/dev/ttyACM1"));  // silent to "ready;"

    window.reset(startMainWindow());

    // A time limit of 1 ms ends before the silent device's card can settle.
    EXPECT_FALSE(QCoro::waitFor(homeSettled(window.get(), 1))) << "not before the time limit";
    ASSERT_TRUE(QCoro::waitFor(homeSettled(window.get(), 30000)));
    EXPECT_TRUE(showsText(QStringLiteral("ZORV-CORVEL-(STD) ver.0")));
    // The card of the device that answers no name shows only its direction and version.
    EXPECT_TRUE(showsText(QStringLiteral("-(STD) ver.0")));
}
#endif

}  // namespace

