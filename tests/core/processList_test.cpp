#include "support/waitUntil.h"
#include "support/fakeTools.h"
#include "support/foregroundCommandsScope.h"
#include "support/linkFixture.h"

#include "core/processList.h"

#include <QCoroTask>
#include <QTest>

namespace {

using ProcessList = LinkFixture;

// A display that stops answering leaves the listing's xprop waiting: the listing is cut off, and the
// xprop goes with it.
TEST_F(ProcessList, AListingCutOffEndsWhatItStarted)
{
    FakeTools tools;
    ForegroundCommandsScope commands(QString(), QString::fromUtf8("echo first\n" + tools.hangingChild(QStringLiteral("xprop"))));
    EXPECT_EQ(QCoro::waitFor(getProcessList()), QStringList());
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.last().startsWith(QStringLiteral("Error getting process list: "))) << console.last().toStdString();
    const qint64 hanging = tools.hangingChildPid(QStringLiteral("xprop"));
    ASSERT_GT(hanging, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FakeTools::isRunning(hanging); }, conditionWaitMs));
}

}  // namespace
