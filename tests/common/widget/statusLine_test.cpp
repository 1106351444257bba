#include "common/func/timeSource.h"
#include "common/widget/statusLine.h"
#include "widgetTestSupport.h"

#include <gtest/gtest.h>

namespace {

class StatusLineTest : public ::testing::Test {
protected:
    void SetUp() override { setTimeScale(0.1); }
    void TearDown() override { setTimeScale(1.0); }
    static void pause(double seconds) { QTest::qWait(scaledMs(static_cast<int>(seconds * 1000))); }
};

TEST_F(StatusLineTest, AMessageIsClearedByItsOwnTimerOrAnEarlierOne)
{
    StatusLine line;
    EXPECT_EQ(line.palette().color(QPalette::WindowText), QColor::fromRgba(StatusLine::red));
    line.textUpdate(QStringLiteral("Fail to write, Please retry."));
    EXPECT_EQ(line.text(), QStringLiteral("Fail to write, Please retry."));
    pause(2);
    line.textUpdate(QStringLiteral("Preset file saved."));
    const qint64 second = monotonicMs();
    EXPECT_EQ(line.text(), QStringLiteral("Preset file saved."));
    ASSERT_TRUE(waitUntil([&] { return line.text().isEmpty(); }));
    EXPECT_LT(monotonicMs() - second, scaledMs(5000)) << "cleared early by the first message's timer";
    pause(3.5);  // the second message's timer has run out as well

    line.textUpdate(QStringLiteral("Done."), 10);
    pause(5.5);
    EXPECT_EQ(line.text(), QStringLiteral("Done.")) << "a message may ask for a longer time";
    ASSERT_TRUE(waitUntil([&] { return line.text().isEmpty(); }));
}

TEST_F(StatusLineTest, ALineGoneBeforeItsTimerIsLeftAlone)
{
    auto line = std::make_unique<StatusLine>();
    line->textUpdate(QStringLiteral("Macro has been written."));
    line.reset();
    pause(6);
    SUCCEED();
}

}  // namespace
