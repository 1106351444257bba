#include "platform/core/secondWindow.h"

#include "support/qtPrinters.h"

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

TEST(SecondWindow, TheSystemStarterStartsAProcessOfItsOwnAndTellsWhenItCannot)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(systemStarter()(QStringLiteral("touch"), {marker}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));
    EXPECT_FALSE(systemStarter()(folder.filePath(QStringLiteral("no such program")), {}));
}

TEST(SecondWindow, EachWindowIsThisProgramWithAnIdOfItsOwn)
{
    QList<QStringList> started;
    const ProcessStarter previous = setProcessStarter([&](const QString &program, const QStringList &arguments) {
        EXPECT_EQ(program, QCoreApplication::applicationFilePath());
        started.append(arguments);
        return started.size() == 1;  // the second start fails
    });
    EXPECT_TRUE(openSecondWindow(QStringLiteral("{}")));
    EXPECT_FALSE(openSecondWindow(QString()));
    setProcessStarter(previous);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0], secondWindowArguments(started[0][1].toInt(), QStringLiteral("{}")));
    EXPECT_EQ(started[1], secondWindowArguments(started[0][1].toInt() + 1, QString()));
}

}  // namespace
