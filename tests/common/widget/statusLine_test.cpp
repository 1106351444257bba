#include "common/func/timeSource.h"
#include "common/widget/statusLine.h"
#include "widgetTestSupport.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class StatusLineTest : public ::testing::Test {
protected:
    void SetUp() override { setTimeScale(0.1); }
    void TearDown() override { setTimeScale(1.0); }
    static void pause(double seconds) { QTest::qWait(scaledMs(static_cast<int>(seconds * 1000))); }
};

// Each message keeps the line for its own full time from its own start: the timer of a message
// shown before it never clears it early, and a message may ask for a longer time.
TEST_F(StatusLineTest, AMessageKeepsItsFullTimeWhateverCameBefore)
{
    StatusLine line;
    EXPECT_EQ(line.palette().color(QPalette::WindowText), QColor::fromRgba(StatusLine::red));
    line.textUpdate(QStringLiteral("Fail to write, Please retry."));
    EXPECT_EQ(line.text(), QStringLiteral("Fail to write, Please retry."));
    pause(2);
    // Each time is taken before the message is given: its timer starts within the call, which a
    // loaded machine may take a while to return from.
    const qint64 second = monotonicMs();
    line.textUpdate(QStringLiteral("Preset file saved."));
    EXPECT_EQ(line.text(), QStringLiteral("Preset file saved."));
    ASSERT_TRUE(waitUntil([&] { return line.text().isEmpty(); }));
    EXPECT_GE(monotonicMs() - second, scaledMs(5000)) << "cleared by the first message's timer";

    const qint64 longer = monotonicMs();
    line.textUpdate(QStringLiteral("Done."), 10);
    pause(2);
    const qint64 again = monotonicMs();
    line.textUpdate(QStringLiteral("Done."), 10);  // the same text again starts its time again
    ASSERT_TRUE(waitUntil([&] { return line.text().isEmpty(); }));
    EXPECT_GE(monotonicMs() - longer, scaledMs(10000)) << "a message may ask for a longer time";
    EXPECT_GE(monotonicMs() - again, scaledMs(10000));
}

// A message of any length wraps within the width its page gives the line, and asks for no more.
TEST_F(StatusLineTest, ALongMessageWrapsWithinTheWidthItIsGiven)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *button = new QPushButton(QStringLiteral("Back to Home"));
    button->setFixedWidth(200);
    auto *line = new StatusLine;
    column->addWidget(button);
    column->addWidget(line);
    const int narrow = page.minimumSizeHint().width();
    line->textUpdate(QStringLiteral("Error:\nLine 3 of the macro file: mode 9 is not one of this device's modes (0 to 4)."));
    page.show();
    EXPECT_EQ(page.minimumSizeHint().width(), narrow) << "the message widens its page";
    page.resize(page.minimumSizeHint().width(), page.heightForWidth(page.minimumSizeHint().width()));
    ASSERT_TRUE(waitUntil([&] { return line->height() >= line->heightForWidth(line->width()); }));
    EXPECT_LE(line->width(), page.width());
    EXPECT_GE(line->height(), 4 * line->fontMetrics().height()) << "wrapped to the page's width";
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
