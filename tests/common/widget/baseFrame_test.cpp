/*
 * Drives a BaseFrame shown inside a window: a title bar above a scroll area that holds a body
 * widget, plus an optional floating button and title-bar actions. Colours are sampled from
 * rendered pixels after the global display mode is switched without telling the frame, so they
 * pass only if the frame reads the mode while painting. barParts asks the style where it lays out
 * a scroll bar's thumb and groove, so pixels are sampled at the points actually drawn.
 */
#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "widgetTestSupport.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

namespace {

class BaseFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Later expectations place the floating button by an 800 by 600 rect, so the frame is
        // given that size here.
        window = shownWindow();
        body = new QWidget;
        // The body is larger than the frame in both directions, so both scroll bars must appear.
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
    // An empty body leaves both sample points on plain background rather than on a child widget.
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
    // With both bars at their maximum, the body's bottom-right corner mapped into the viewport
    // must fall inside it, which shows the whole body can be scrolled into view.
    const QPoint bodyCorner = body->mapTo(scroll->viewport(), QPoint(body->width(), body->height()));
    EXPECT_LE(bodyCorner.x(), scroll->viewport()->width());
    EXPECT_LE(bodyCorner.y(), scroll->viewport()->height());
}

// Where the style puts a bar's thumb and the free groove past it, as the bar stands now.
struct BarParts {
    QPoint thumb;
    QPoint groove;
};
BarParts barParts(const QScrollBar *bar)
{
    // The option copies the bar's current range, position and steps so subControlRect returns the
    // same rects the style paints.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const auto part = [&](QStyle::SubControl control) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    };
    const QRect thumb = part(QStyle::SC_ScrollBarSlider);
    const QRect addLine = part(QStyle::SC_ScrollBarAddLine);
    // The groove point is halfway between the thumb's end and the start of the add-line arrow; a
    // thumb ending at 100 and an arrow starting at 580 give 340. A fresh frame has its bars at 0,
    // so this stretch of groove is empty.
    const QPoint pastThumb = bar->orientation() == Qt::Vertical
                                 ? QPoint(thumb.center().x(), (thumb.bottom() + addLine.top()) / 2)
                                 : QPoint((thumb.right() + addLine.left()) / 2, thumb.center().y());
    return {thumb.center(), pastThumb};
}

TEST_F(BaseFrameTest, ScrollBarsFollowTheDisplayModeWhenDrawn)
{
    QScrollArea *scroll = frame->scrollArea();
    for (const int mode : {0, 1}) {
        setDisplayMode(mode);
        // The expected page colour is the pageBackground value for each mode.
        const QColor page = QColor::fromRgb(mode ? 0xFF333333 : 0xFFFFFFFF);
        for (QScrollBar *bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
            const BarParts parts = barParts(bar);
            const QColor groove = QColor::fromRgb(pixelAt(bar, parts.groove));
            const QColor thumb = QColor::fromRgb(pixelAt(bar, parts.thumb));
            SCOPED_TRACE(testing::Message() << "mode " << mode << (bar->orientation() == Qt::Vertical ? " vertical" : " horizontal"));
            EXPECT_LT(contrastRatio(groove, page), 1.25) << qPrintable(groove.name());  // the bar sits in the page
            EXPECT_GE(contrastRatio(thumb, groove), 1.5) << qPrintable(thumb.name());  // its thumb is seen
        }
    }
}

TEST_F(BaseFrameTest, FloatingButtonAtTheBottomRightAndActionsAtTheTitleBarsEnd)
{
    auto *refresh = new QPushButton(QStringLiteral("R"));
    refresh->setFixedSize(56, 56);
    frame->setFloatingActionButton(refresh);
    // A 16 px margin from the right and bottom edges: x is 800 − 16 − 56 = 728 and y is 600 − 16 −
    // 56 = 528.
    EXPECT_EQ(refresh->geometry(), QRect(800 - 16 - 56, 600 - 16 - 56, 56, 56));
    window->resize(1000, 700);
    frame->setGeometry(window->rect());
    // The button follows the corner after a resize; QRect::bottomRight lies one pixel inside, so
    // 1000 − 16 − 1 = 983.
    EXPECT_EQ(refresh->geometry().bottomRight(), QPoint(1000 - 17, 700 - 17));

    auto *action = new QPushButton(QStringLiteral("A"));
    frame->setActions({action});
    // Lets pending events run so the title bar lays out the new action before its position is
    // read.
    QTest::qWait(1);
    const QRect inFrame(action->mapTo(frame, QPoint(0, 0)), action->size());
    EXPECT_GT(inFrame.left(), frame->width() - 100);
    EXPECT_LT(inFrame.bottom(), BaseFrame::titleBarHeight);
}

}  // namespace
