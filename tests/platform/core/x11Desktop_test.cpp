#include "support/timeScaleScope.h"
#include "support/x11DesktopFixture.h"

#include "common/func/backgroundStep.h"
#include "platform/core/x11Desktop.h"

#include <QCoroTask>

namespace {

using X11DesktopQuestions = X11DesktopFixture;

// A question the server leaves unanswered (it was stopped) ends at its limit without holding up the
// loop; once the server goes on, its late answer is read and dropped, and the next question gets its
// own answer.
TEST_F(X11DesktopQuestions, AnUnansweredQuestionEndsAtItsLimitAndTheNextGetsItsOwnAnswer)
{
    TimeScaleScope faster(0.2);
    const quint32 first = client->newWindow();
    client->setActiveWindow(first);
    X11Desktop desktop;
    ASSERT_EQ(QCoro::waitFor(desktop.open(10000)), QString());
    EXPECT_EQ(QCoro::waitFor(desktop.activeWindow(10000)), std::optional<quint32>(first));

    display->pause();
    std::optional<std::optional<quint32>> asked;
    startWithoutWaiting([](X11Desktop &d, std::optional<std::optional<quint32>> &into) -> QCoro::Task<> {
        into = co_await d.activeWindow(10000);
    }(desktop, asked));
    qint64 stallMs = 0;
    ASSERT_TRUE(waitWatchingTheLoop([&] { return asked.has_value(); }, stallMs));
    EXPECT_EQ(*asked, std::nullopt) << "no answer";
    EXPECT_LT(stallMs, scaledMs(10000) / 2) << "the loop was held up";

    display->resume();
    const quint32 second = client->newWindow();
    client->setActiveWindow(second);
    EXPECT_EQ(QCoro::waitFor(desktop.activeWindow(10000)), std::optional<quint32>(second));
    EXPECT_EQ(QCoro::waitFor(desktop.programNames({first, second}, 10000)), (QStringList{QString(), QString()}));
}

}  // namespace
