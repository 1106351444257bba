#include "platform/core/secondWindow.h"

#include "common/func/timeSource.h"
#include "support/waitUntil.h"
#include "support/qtPrinters.h"

#include <QCoroTask>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// Whether this process has no child left: a window left to run is reaped by Qt, whose object for it
// then goes at the next turn of the event loop.
bool noChildLeft()
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile children(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/children"));
        if (children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty())
            return false;
    }
    return true;
}

TEST(SecondWindow, TheSystemStarterStartsAProcessOfItsOwnAndTellsWhenItCannot)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(startedWithSystem(QStringLiteral("touch"), {marker}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, conditionWaitMs));
    EXPECT_FALSE(startedWithSystem(folder.filePath(QStringLiteral("no such program")), {}));
}

// A process that ends at once with a failure did not come up; one that still runs when the watch
// ends did, and runs on.
TEST(SecondWindow, AProcessThatEndsAtOnceWithAFailureIsAFailedStart)
{
    // At the full watch: a process that ends is seen as soon as it ends, so only the one that stays
    // waits the watch out, and a busy machine cannot make a quick failure look like a start.
    EXPECT_FALSE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}));
    EXPECT_FALSE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}));
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("ran on"));
    EXPECT_TRUE(startedWithSystem(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 4; touch \"$0\""), marker}));
    EXPECT_FALSE(QFileInfo::exists(marker));  // the watch ended before the process did
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, conditionWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(noChildLeft, conditionWaitMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
