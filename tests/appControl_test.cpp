#include "appControl.h"

#include "common/func/console.h"
#include "support/fakePlatform.h"
#include "support/qtPrinters.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RoleCase {
    QStringList arguments;
    AppRole role;
};

TEST(AppControlTest, OnlyAFirstArgumentMultiWindowStartsTheImageWindow)
{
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

TEST(AppControlTest, TheImageWindowShowsThePlaceholderPicture)
{
    std::unique_ptr<QWidget> window(startImageWindow(parseImageWindowArguments({QStringLiteral("multi_window")})));

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" - "));
    const auto *picture = window->findChild<QLabel *>(QStringLiteral("imageWindowPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
}

class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink = setConsoleSink([this](const QString &line) { console.append(line); });
    }
    void TearDown() override { setConsoleSink(previousSink); }

    FakePlatformScope platform;
    QStringList console;
    ConsoleSink previousSink;
};

struct FrameCase {
    ScreenDescription screen;
    QString frame;
    QString consoleLine;
};

// The frame is centred on the whole screen, not on its visible part, and scaled by its factor.
TEST_F(SetupWindowTest, SendsTitleAndLimitsThenCentresTheScaledFrameOnceTheScreenIsKnown)
{
    const FrameCase cases[] = {
        {{QRect(0, 0, 1920, 1080), QRect(0, 40, 1920, 1000), 1.0}, QStringLiteral("frame 360,180 1200x720"),
         QStringLiteral("textScaleFactor=1")},
        {{QRect(1920, 0, 2880, 1620), QRect(1920, 0, 2880, 1500), 1.5},
         QStringLiteral("frame 2460,270 1800x1080"), QStringLiteral("textScaleFactor=1.5")},
    };
    for (const FrameCase &c : cases) {
        platform.state().journal.clear();
        console.clear();
        platform.state().screen = c.screen;

        setupWindow();
        const QStringList sent = {QStringLiteral("title Tovrelin"), QStringLiteral("minimum 1200x720"),
                                  QStringLiteral("maximum 6000x3600"), QStringLiteral("screen?")};
        EXPECT_EQ(platform.state().journal, sent);  // returns before the host has answered

        QTRY_COMPARE(platform.state().journal.size(), 5);
        EXPECT_EQ(platform.state().journal.last(), c.frame);
        EXPECT_EQ(console, QStringList{c.consoleLine});
    }
}

TEST_F(SetupWindowTest, WithoutAScreenDescriptionNoFrameIsSent)
{
    platform.state().screen.reset();

    setupWindow();
    QTest::qWait(20);

    EXPECT_EQ(platform.state().journal.last(), QStringLiteral("screen?"));
    EXPECT_TRUE(console.isEmpty());
}

}  // namespace
