#include "platform/core/secondWindow.h"

#include "common/func/timeSource.h"
#include "support/qtPrinters.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The operating system's starter, taken out from under whatever is installed.
ProcessStarter systemStarter()
{
    const ProcessStarter installed = setProcessStarter({});
    return setProcessStarter(installed);
}

bool startedWithSystem(const QString &program, const QStringList &arguments)
{
    return QCoro::waitFor(systemStarter()(program, arguments));
}

TEST(SecondWindow, TheSystemStarterStartsAProcessOfItsOwnAndTellsWhenItCannot)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(startedWithSystem(QStringLiteral("touch"), {marker}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    EXPECT_FALSE(startedWithSystem(folder.filePath(QStringLiteral("no such program")), {}));
}

// A process that ends at once with a failure did not come up; one that still runs when the watch
// ends did, and runs on.
TEST(SecondWindow, AProcessThatEndsAtOnceWithAFailureIsAFailedStart)
{
    setTimeScale(0.2);
    EXPECT_FALSE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}));
    EXPECT_FALSE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}));
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("ran on"));
    QElapsedTimer watch;
    watch.start();
    EXPECT_TRUE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 1; touch \"$0\""), marker}));
    EXPECT_LT(watch.elapsed(), 1000);  // the watch ended before the process
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    setTimeScale(1.0);
}

TEST(SecondWindow, EachWindowIsThisProgramWithAnIdOfItsOwn)
{
    QList<QStringList> started;
    const ProcessStarter previous =
        setProcessStarter([&](const QString &program, const QStringList &arguments) -> QCoro::Task<bool> {
            EXPECT_EQ(program, QCoreApplication::applicationFilePath());
            started.append(arguments);
            co_return started.size() == 1;  // the second start fails
        });
    EXPECT_TRUE(QCoro::waitFor(openSecondWindow(QStringLiteral("{}"))));
    EXPECT_FALSE(QCoro::waitFor(openSecondWindow(QString())));
    setProcessStarter(previous);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0], secondWindowArguments(started[0][1].toInt(), QStringLiteral("{}")));
    EXPECT_EQ(started[1], secondWindowArguments(started[0][1].toInt() + 1, QString()));
}

}  // namespace
