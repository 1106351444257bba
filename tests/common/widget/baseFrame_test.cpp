#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "widgetTestSupport.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class BaseFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = shownWindow();
        body = new QWidget;
        body->setMinimumSize(2000, 1500);
        frame = new BaseFrame(QStringLiteral("Setting Tool"), body, window.get());
        frame->setGeometry(window->rect());
        frame->show();
    }
    void TearDown() override { setDisplayMode(0); }

    std::unique_ptr<QWidget> window;
    QWidget *body = nullptr;
    BaseFrame *frame = nullptr;
};

TEST_F(BaseFrameTest, TitleBarAndBackgroundFollowTheDisplayModeWhenDrawn)
{
    auto *empty = new BaseFrame(QStringLiteral("Licences"), new QWidget, window.get());
    empty->setGeometry(window->rect());
    empty->show();
    const QPoint inTitleBar(400, 5);
    const QPoint inBody(400, 300);
    EXPECT_EQ(pixelAt(empty, inTitleBar), 0xFF2196F3u);
    EXPECT_EQ(pixelAt(empty, inBody), 0xFFFFFFFFu);
    setDisplayMode(1);
    EXPECT_EQ(pixelAt(empty, inTitleBar), 0xFF1F1F1Fu) << "nothing announced; read at drawing";
    EXPECT_EQ(pixelAt(empty, inBody), 0xFF333333u);
    EXPECT_EQ(empty->title(), QStringLiteral("Licences"));
}

TEST_F(BaseFrameTest, ALargeBodyScrollsBothWays)
{
    QScrollArea *scroll = frame->scrollArea();
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QPoint bodyCorner = body->mapTo(scroll->viewport(), QPoint(body->width(), body->height()));
    EXPECT_LE(bodyCorner.x(), scroll->viewport()->width());
    EXPECT_LE(bodyCorner.y(), scroll->viewport()->height());
}

TEST_F(BaseFrameTest, FloatingButtonAtTheBottomRightAndActionsAtTheTitleBarsEnd)
{
    auto *refresh = new QPushButton(QStringLiteral("R"));
    refresh->setFixedSize(56, 56);
    frame->setFloatingActionButton(refresh);
    EXPECT_EQ(refresh->geometry(), QRect(800 - 16 - 56, 600 - 16 - 56, 56, 56));
    window->resize(1000, 700);
    frame->setGeometry(window->rect());
    EXPECT_EQ(refresh->geometry().bottomRight(), QPoint(1000 - 17, 700 - 17));

    auto *action = new QPushButton(QStringLiteral("A"));
    frame->setActions({action});
    QTest::qWait(1);
    const QRect inFrame(action->mapTo(frame, QPoint(0, 0)), action->size());
    EXPECT_GT(inFrame.left(), frame->width() - 100);
    EXPECT_LT(inFrame.bottom(), BaseFrame::titleBarHeight);
}

}  // namespace
