#include "common/func/timeSource.h"
#include "common/widget/iconButton.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/sliderTrack.h"
#include "support/sliderGeometry.h"
#include "widgetTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// What the screen's send operation saw: each value with the times it started and finished.
struct SendLog {
    struct Call {
        double value;
        qint64 start;
        qint64 end = -1;
    };
    std::vector<Call> calls;
    int durationMs = 0;           // nominal; scaled like every pause
    QList<double> failing;        // values whose send fails
    std::vector<double> values() const
    {
        std::vector<double> result;
        for (const Call &call : calls)
            result.push_back(call.value);
        return result;
    }
};

SliderDebounce::SendOperation recordingSend(std::shared_ptr<SendLog> log)
{
    return [log](double value) -> QCoro::Task<> {
        log->calls.push_back({value, monotonicMs()});
        const std::size_t index = log->calls.size() - 1;
        if (log->durationMs > 0)
            co_await linkDelay(log->durationMs);
        log->calls[index].end = monotonicMs();
        if (log->failing.contains(value))
            throw std::runtime_error("the device refused the value");
    };
}

class SliderDebounceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTimeScale(0.1);
        window = shownWindow({400, 100});
    }
    void TearDown() override
    {
        delete slider;
        waitUntil([this] { return log->calls.empty() || log->calls.back().end >= 0; });
        setTimeScale(1.0);
    }

    SliderDebounce *make(double value, double min = 0, double max = 100, int divisions = 100,
                         bool steps = true)
    {
        SliderDebounce::Fields fields{value, min, max, divisions, Qt::blue, Qt::gray,
                                      recordingSend(log), steps};
        slider = new SliderDebounce(fields, window.get());
        slider->setGeometry(0, 0, 400, 60);
        slider->show();
        track = slider->findChild<SliderTrack *>(QStringLiteral("sliderTrack"));
        return slider;
    }

    QPoint at(double value) const { return {track->positionOf(value), track->height() / 2}; }
    void press(double value) { QTest::mousePress(track, Qt::LeftButton, {}, at(value)); }
    void moveTo(double value) { QTest::mouseMove(track, at(value)); }
    void release(double value) { QTest::mouseRelease(track, Qt::LeftButton, {}, at(value)); }
    void clickStep(const char *name)
    {
        QTest::mouseClick(slider->findChild<IconButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // A single move, as a click on the track makes one.
    void clickTrack(double value)
    {
        press(value);
        release(value);
    }
    static void pause(int nominalMs) { QTest::qWait(scaledMs(nominalMs)); }

    std::unique_ptr<QWidget> window;
    std::shared_ptr<SendLog> log = std::make_shared<SendLog>();
    QPointer<SliderDebounce> slider;
    SliderTrack *track = nullptr;
};

TEST_F(SliderDebounceTest, OnlyTheLastOfQuickMovesIsSentOncePausedLongEnough)
{
    setTimeScale(0.2);  // room between the moves' 50 ms and the 200 ms pause on a busy machine
    make(40);
    press(41);
    pause(50);
    moveTo(45);
    pause(50);
    moveTo(50);
    const qint64 lastMove = monotonicMs();
    release(50);
    EXPECT_EQ(slider->shownValue(), 50);
    pause(600);
    ASSERT_EQ(log->values(), std::vector<double>{50});
    EXPECT_GE(log->calls[0].start - lastMove, scaledMs(SliderDebounce::debounceMs) - 1);
}

TEST_F(SliderDebounceTest, MovingBackToTheScreensValueWithinThePauseSendsNothing)
{
    make(40);
    press(55);
    moveTo(40);
    release(40);
    pause(600);
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(SliderDebounceTest, StepButtonsSendAtOnceWithinTheBounds)
{
    struct Case {
        double min, max;
        int divisions;
        double start;
        const char *button;
        std::optional<double> sent;
    };
    const Case cases[] = {
        {0, 20, 20, 10, "sliderPlus", 11},        // one division is 1.0
        {0, 100, 0, 40, "sliderPlus", 41},        // no divisions: a step of 1.0
        {0, 1, 4, 0.5, "sliderMinus", 0.25},
        {0, 10, 3, 9.5, "sliderPlus", 10},        // limited to max, not snapped to the grid
        {0, 20, 20, 20, "sliderPlus", std::nullopt},  // at max the plus button is disabled
        {0, 20, 20, 0, "sliderMinus", std::nullopt},
    };
    for (const Case &c : cases) {
        log->calls.clear();
        delete slider;
        make(c.start, c.min, c.max, c.divisions);
        auto *button = slider->findChild<IconButton *>(QString::fromLatin1(c.button));
        EXPECT_EQ(button->isEnabled(), c.sent.has_value()) << c.button << " at " << c.start;
        EXPECT_EQ(button->currentColor(), c.sent ? QColor(Qt::blue) : QColor(0xBD, 0xBD, 0xBD));
        clickStep(c.button);
        // Sent from inside the click, without waiting for any pause.
        EXPECT_EQ(log->values(), c.sent ? std::vector<double>{*c.sent} : std::vector<double>{})
            << c.button << " at " << c.start;
    }
}

// The minus button, the track and the plus button stay apart with the thumb at either end: in a
// row of the slider's own width the track is 160 wide, and a narrower row (as a page's column
// leaves) narrows the track instead of running it under the plus button.
TEST_F(SliderDebounceTest, TheThumbAtEitherEndLeavesTheStepButtonsClear)
{
    for (int width : {400, 180, 120}) {
        for (double value : {0.0, 100.0}) {
            SCOPED_TRACE(std::to_string(width) + " wide at " + std::to_string(value));
            delete slider;
            make(value);
            slider->resize(width, 60);
            EXPECT_EQ(sliderPartsOverlap(slider), "");
            const int buttons = slider->findChild<IconButton *>(QStringLiteral("sliderMinus"))->width()
                                + slider->findChild<IconButton *>(QStringLiteral("sliderPlus"))->width();
            EXPECT_EQ(track->width(), std::min(160, width - buttons));
        }
    }
}

TEST_F(SliderDebounceTest, AStepAfterAMoveSendsOnlyTheSteppedValueFromTheMovedPosition)
{
    make(40);
    clickTrack(55);
    clickStep("sliderPlus");
    EXPECT_EQ(log->values(), std::vector<double>{56});
    pause(600);
    EXPECT_EQ(log->values(), std::vector<double>{56});
}

TEST_F(SliderDebounceTest, SendsRunOneAtATimeInOrderAndFailuresDoNotStopTheQueue)
{
    log->durationMs = 1000;
    log->failing = {41};
    make(40);
    clickStep("sliderPlus");
    clickStep("sliderPlus");
    EXPECT_EQ(log->values(), std::vector<double>{41}) << "the second waits for the first";
    EXPECT_EQ(slider->pendingSends(), 2);
    ASSERT_TRUE(waitUntil([this] { return slider->pendingSends() == 0; }));
    ASSERT_EQ(log->values(), (std::vector<double>{41, 42}));
    EXPECT_GE(log->calls[1].start, log->calls[0].end);
}

TEST_F(SliderDebounceTest, TheScreensValueMovesTheThumbOnlyWhenTheSliderIsIdle)
{
    log->durationMs = 1000;
    make(40);
    clickStep("sliderPlus");  // 41 in flight
    slider->setValue(40);     // the screen has not caught up yet
    EXPECT_EQ(slider->shownValue(), 41);
    ASSERT_TRUE(waitUntil([this] { return slider->pendingSends() == 0; }));
    slider->setValue(41);
    slider->setValue(70);  // idle: loaded from elsewhere
    EXPECT_EQ(slider->shownValue(), 70);

    press(80);  // dragging
    slider->setValue(10);
    EXPECT_EQ(slider->shownValue(), 80);
    release(80);
    slider->setValue(10);  // the pause still runs
    EXPECT_EQ(slider->shownValue(), 80);
}

TEST_F(SliderDebounceTest, RemovalFlushesTheWaitingValueAndQueuedSendsStillRun)
{
    log->durationMs = 500;
    make(40);
    clickStep("sliderPlus");  // 41 in flight
    clickTrack(60);
    pause(100);
    delete slider;  // the page closes 100 ms after the move
    EXPECT_EQ(log->values(), std::vector<double>{41});
    ASSERT_TRUE(waitUntil([this] { return log->calls.size() == 2 && log->calls[1].end >= 0; }));
    EXPECT_EQ(log->values(), (std::vector<double>{41, 60}));
}

TEST_F(SliderDebounceTest, AValueMovedBackToWhileASendIsInFlightIsSent)
{
    log->durationMs = 2000;
    make(40);  // the screen holds 40 and updates it only after the device took a value
    clickTrack(55);
    ASSERT_TRUE(waitUntil([this] { return log->calls.size() == 1; }));
    clickTrack(40);  // back to the screen's value while 55 is still being written
    ASSERT_TRUE(waitUntil([this] { return log->calls.size() == 2; }));
    EXPECT_EQ(log->values(), (std::vector<double>{55, 40}));

    // The value the device is about to hold is not written twice.
    clickTrack(60);
    moveTo(40);
    release(40);
    pause(600);
    EXPECT_EQ(log->values(), (std::vector<double>{55, 40}));
}

}  // namespace
