#include "platform/ui/mainWindowHost.h"

#include "platform/ui/appTray.h"
#include "support/fakePlatform.h"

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
    MainWindowHost host(&window);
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
    EXPECT_FALSE(call(host, "maximise").isEmpty());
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
