#include "platform/ui/mainWindowHost.h"

#include "platform/ui/appTray.h"
#include "support/fakePlatform.h"
#include "support/waitUntil.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

QString call(MainWindowHost &host, const char *method, std::optional<bool> argument = std::nullopt)
{
    return QCoro::waitFor(host.invokeTrayChannel(QString::fromLatin1(method), argument));
}

TEST(MainWindowHostTest, AppliesTheWindowRequestsToItsWindow)
{
    QMainWindow window;
    MainWindowHost host(&window);

    host.setTitle(QStringLiteral("Tovrelin"));
    host.setMinimumSize(QSize(1200, 720));
    host.setMaximumSize(QSize(6000, 3600));
    const auto screen = QCoro::waitFor(host.currentScreen());
    ASSERT_TRUE(screen.has_value());
    host.setFrame(centredInitialFrame(*screen));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tovrelin"));
    EXPECT_EQ(window.minimumSize(), QSize(1200, 720));
    EXPECT_EQ(window.maximumSize(), QSize(6000, 3600));
    const QScreen *primary = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(screen->scaleFactor, primary->devicePixelRatio());
    EXPECT_EQ(window.size(), QSize(1200, 720));
    EXPECT_EQ(window.pos(), primary->geometry().center() - QPoint(600, 360) + QPoint(1, 1));
}

TEST(MainWindowHostTest, HidesTheWindowOnlyWhileATrayIconCanBringItBack)
{
    QMainWindow window;
    int ended = 0;
    MainWindowHost host(&window, [&] { ++ended; });
    window.show();

    EXPECT_EQ(call(host, "hideWindow"), QString());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMinimized());

    EXPECT_EQ(call(host, "setTrayMode", true), QString());
    call(host, "hideWindow");
    EXPECT_FALSE(window.isVisible());

    call(host, "showWindow");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());

    call(host, "closeWindow");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(call(host, "maximise").isEmpty());
}

// The main window under its real host, with the tray icon up (the fake tray layer): its close button
// hides it behind the icon and the program goes on (the close is refused, so it is no last window
// closing); a click on the icon brings it back; the menu's
// quit item ends the program, from the hidden window too.
class TrayModeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakeHost = setWindowHost(std::make_shared<MainWindowHost>(&window, [this] { ++ended; }));
        window.show();
    }
    void TearDown() override
    {
        AppTray::instance().destroySystemTray();
        setWindowHost(fakeHost);
    }
    bool trayModeOn() const { return std::static_pointer_cast<MainWindowHost>(windowHost())->trayMode(); }

    FakePlatformScope scope;  // its host is put aside for the real one
    std::shared_ptr<WindowHost> fakeHost;
    QMainWindow window;
    int ended = 0;
};

TEST_F(TrayModeWindow, TheCloseButtonHidesTheWindowAndOnlyTheQuitItemEndsTheProgram)
{
    ASSERT_TRUE(AppTray::instance().setTrayMode(true, &window));
    ASSERT_TRUE(waitUntil([&] { return trayModeOn(); }));

    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(window.close());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(ended, 0);
        scope.state().sendTrayEvent(QStringLiteral("click"));
        ASSERT_TRUE(waitUntil([&] { return window.isVisible(); })) << round;
    }

    EXPECT_FALSE(window.close());
    scope.state().chooseMenuItem(QStringLiteral("終了"));
    EXPECT_TRUE(waitUntil([&] { return ended == 1; }));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(AppTray::instance().hasTray());
    EXPECT_FALSE(trayModeOn());
}

// Without an icon the window's close is the program's end, as it always is: on a desktop without a
// notification area, and once tray mode is turned off again.
TEST_F(TrayModeWindow, WithoutATrayIconTheCloseButtonClosesTheWindow)
{
    for (const bool notificationArea : {false, true}) {
        SCOPED_TRACE(notificationArea ? "tray mode turned off" : "no notification area");
        window.show();
        scope.state().trayAvailable = notificationArea;
        EXPECT_EQ(AppTray::instance().setTrayMode(true, &window), notificationArea);
        if (notificationArea) {
            ASSERT_TRUE(waitUntil([&] { return trayModeOn(); }));
            AppTray::instance().setTrayMode(false, &window);
            ASSERT_TRUE(waitUntil([&] { return !trayModeOn(); }));
        }
        EXPECT_FALSE(trayModeOn());
        EXPECT_TRUE(window.close()) << "a close taken: the last window's, which ends the event loop";
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(MainWindowHostTest, AHostForTheWindowIsMadeWhenTheTrayNeedsOneAndNoneIsThere)
{
    FakePlatformScope scope;
    const auto fake = setWindowHost(nullptr);
    QMainWindow window;

    AppTray::instance().setTrayMode(true, &window);

    EXPECT_TRUE(std::dynamic_pointer_cast<MainWindowHost>(windowHost()) != nullptr);
    AppTray::instance().destroySystemTray();
    setWindowHost(fake);
}

}  // namespace
