/*
 * Checks AppTray against the fake platform: the order of icon setup, menu setup and the host's
 * setTrayMode call, how clicks and menu items turn into host calls, and how failed calls are
 * reported. Each test starts the tray by running the singleton's coroutine to the end, then reads
 * the fake's journal, icon count and console lines. The last test swaps in the desktop's own tray
 * backend and runs only where no notification area exists.
 */
#include "platform/ui/appTray.h"

#include "support/consoleCapture.h"
#include "support/fakePlatform.h"
#include "support/qtPrinters.h"

#include <QCoroTask>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

// Every test uses the one AppTray instance; the fake platform scope and the console capture are
// members, so each lives for a single test.
class AppTrayTest : public ::testing::Test {
protected:
    AppTray &tray() { return AppTray::instance(); }
    FakePlatformState &platform() { return scope.state(); }
    // Runs the start coroutine to completion, so the journal is complete before the test reads it.
    void startTray() { QCoro::waitFor(tray().initSystemTrayIcon()); }

    FakePlatformScope scope;
    ConsoleCapture capture;
    // A reference to the capture's own list, so clearing console clears what the capture holds.
    QStringList &console = capture.lines;
};

TEST_F(AppTrayTest, TheHostHearsOfTrayModeOnlyOnceIconAndMenuAreUp)
{
    startTray();

    // The order is the contract: the icon with its tooltip and icon file, then the menu with its
    // separator written as -, and only then setTrayMode true to the host.
    EXPECT_EQ(platform().journal, (QStringList{QStringLiteral("tray init Tovrelin|Tovrelin|asset/app_icon.ico"),
                                               QStringLiteral("tray menu 表示,非表示,-,終了"),
                                               QStringLiteral("call setTrayMode true")}));
    EXPECT_EQ(platform().iconsShown, 1);
    EXPECT_EQ(platform().tooltip, QStringLiteral("Tovrelin"));
    EXPECT_TRUE(tray().hasTray());
}

TEST_F(AppTrayTest, StartingTwiceLeavesOneIcon)
{
    // Turning tray mode on with no window already brings the icon up, so the later start must not
    // add a second one.
    tray().setTrayMode(true, nullptr);
    startTray();

    EXPECT_EQ(platform().iconsShown, 1);
    EXPECT_EQ(platform().journal.count(QStringLiteral("tray init Tovrelin|Tovrelin|asset/app_icon.ico")), 1);
}

TEST_F(AppTrayTest, TurningItOffTellsTheHostAndRemovesTheIcon)
{
    startTray();
    platform().journal.clear();

    tray().setTrayMode(false, nullptr);

    // The host is told tray mode is off before the icon is removed.
    EXPECT_EQ(platform().journal,
              (QStringList{QStringLiteral("call setTrayMode false"), QStringLiteral("tray remove")}));
    EXPECT_EQ(platform().iconsShown, 0);
    EXPECT_FALSE(tray().hasTray());
}

TEST_F(AppTrayTest, ClicksShowTheWindowAndARightClickOpensTheMenu)
{
    startTray();
    platform().journal.clear();

    // Of the four events, click and double-click each reach the host as showWindow, right-click
    // pops the menu up, and middle-click does nothing.
    for (const char *event : {"click", "double-click", "right-click", "middle-click"})
        platform().sendTrayEvent(QString::fromLatin1(event));

    EXPECT_EQ(platform().calls(), (QStringList{QStringLiteral("showWindow"), QStringLiteral("showWindow")}));
    EXPECT_EQ(platform().menuPopUps, 1);
}

TEST_F(AppTrayTest, MenuItemsShowHideAndQuitInTheHostsOrder)
{
    startTray();
    platform().journal.clear();

    platform().chooseMenuItem(QStringLiteral("表示"));
    platform().chooseMenuItem(QStringLiteral("非表示"));
    platform().chooseMenuItem(QStringLiteral("終了"));

    // Quit turns tray mode off and removes the icon before the host is asked to close the window.
    EXPECT_EQ(platform().journal, (QStringList{QStringLiteral("call showWindow"), QStringLiteral("call hideWindow"),
                                               QStringLiteral("call setTrayMode false"),
                                               QStringLiteral("tray remove"), QStringLiteral("call closeWindow")}));
    EXPECT_FALSE(tray().hasTray());
}

TEST_F(AppTrayTest, WithoutANotificationAreaTheHostIsNotToldOfTrayMode)
{
    platform().trayAvailable = false;

    startTray();

    EXPECT_FALSE(tray().hasTray());
    EXPECT_TRUE(platform().calls().isEmpty());
    // Exactly one console line, and no host call, when the tray cannot be shown.
    EXPECT_EQ(console.size(), 1);
}

TEST_F(AppTrayTest, AFailedHostCallIsReportedUnderTheRoutinesName)
{
    startTray();
    // From here every host call fails with this error; the console is cleared after start so that
    // only the menu items' reports are counted.
    platform().callError = QStringLiteral("channel closed");
    console.clear();

    platform().chooseMenuItem(QStringLiteral("表示"));
    platform().chooseMenuItem(QStringLiteral("非表示"));
    platform().chooseMenuItem(QStringLiteral("終了"));

    // Each report names the routine that made the call; quit makes two calls, setTrayMode(false)
    // and closeWindow, so three items give four lines.
    EXPECT_EQ(console, (QStringList{QStringLiteral("nativeShowWindow error: channel closed"),
                                    QStringLiteral("nativeHideWindow error: channel closed"),
                                    QStringLiteral("setNativeTrayMode error: channel closed"),
                                    QStringLiteral("nativeCloseWindow error: channel closed")}));
}

// The desktop's own tray on a desktop that has none (the offscreen test platform): no icon, the
// host never hears of tray mode, so it keeps the window where the user can reach it.
TEST(SystemTrayTest, ADesktopWithoutTrayGetsNoIconAndTheHostNoTrayMode)
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a notification area";
    FakePlatformScope scope;
    ConsoleCapture capture;
    // Replaces the fake tray backend with the desktop's own one, while the fake platform scope
    // still records host calls.
    AppTray::instance().setBackendFactory(makeSystemTrayBackend);

    QCoro::waitFor(AppTray::instance().initSystemTrayIcon());

    EXPECT_FALSE(AppTray::instance().hasTray());
    EXPECT_TRUE(scope.state().calls().isEmpty());
}

}  // namespace
