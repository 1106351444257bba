/*
 * Checks AppLogger, a bounded in-memory log whose entries carry a time stamp and whose messages
 * also go, bare, to the console sink. It also checks the log's export to a file in the current
 * working folder named from a given time. The fixture clears the shared log and swaps in a sink
 * that records console lines, restoring the previous sink afterwards, so each test sees only its
 * own output. The export tests move the working folder into a temporary one and wait on each QCoro
 * task synchronously.
 */
#include "support/testFiles.h"

#include "common/func/appLogger.h"
#include "common/func/console.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AppLoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::clear();
        // The sink captures this, so it must be replaced in TearDown before the fixture is
        // destroyed.
        previousSink = setConsoleSink([this](const QString &line) { console.append(line); });
    }
    void TearDown() override { setConsoleSink(previousSink); }

    QStringList console;
    ConsoleSink previousSink;
};

TEST_F(AppLoggerTest, KeepsTheLast500EntriesWithTimeStampsAndEchoesTheBareMessage)
{
    // 501 entries against a limit of 500 drop the oldest, so the first kept one is entry 2, while
    // the console got all 501.
    for (int i = 1; i <= 501; ++i)
        AppLogger::log(QStringLiteral("entry %1").arg(i));
    const QStringList &logs = AppLogger::logs();
    ASSERT_EQ(logs.size(), 500);
    // Each entry is the message prefixed by "[hh:mm:ss] ".
    const QRegularExpression format(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] entry 2$"));
    EXPECT_TRUE(format.match(logs.first()).hasMatch()) << logs.first().toStdString();
    EXPECT_TRUE(logs.last().endsWith(QStringLiteral("] entry 501")));
    ASSERT_EQ(console.size(), 501);
    EXPECT_EQ(console.last(), QStringLiteral("entry 501"));
}

TEST_F(AppLoggerTest, ExportWritesTheEntriesToATimeNamedFileInTheWorkingFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    const QDateTime when(QDate(2025, 3, 14), QTime(9, 30, 5));
    // The name is debug_log_ followed by the time as year, month, day, then hour, minute, second.
    EXPECT_EQ(logExportFileName(when), QStringLiteral("debug_log_20250314_093005.txt"));

    // An empty entry list still produces a file, of zero bytes.
    LogExportResult empty = QCoro::waitFor(exportLogToFile({}, when));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(QFileInfo(empty.path).fileName(), QStringLiteral("debug_log_20250314_093005.txt"));
    EXPECT_EQ(QFileInfo(empty.path).size(), 0);

    AppLogger::log(QStringLiteral("first"));
    AppLogger::log(QStringLiteral("zweite \u00fc"));
    LogExportResult full = QCoro::waitFor(AppLogger::exportToFile());
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    QFile file(full.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The file holds the entries joined by newlines, with no newline after the last.
    EXPECT_EQ(text, AppLogger::logs().join(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(AppLogger::logs().size(), 2) << "an export does not clear the log";

    QDir::setCurrent(previous);
}

TEST_F(AppLoggerTest, ExportIntoAnUnwritableFolderReportsTheCause)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // A folder that takes the export file's name makes the write fail.
    const QDateTime when(QDate(2025, 3, 14), QTime(9, 30, 5));
    // mkdir takes the file name alone, resolved against the temporary working folder.
    QDir(dir.path()).mkdir(logExportFileName(when));
    LogExportResult result = QCoro::waitFor(exportLogToFile({QStringLiteral("x")}, when));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Failed to export log: ")));
    QDir::setCurrent(previous);
}

// A link planted under the export file's name is not written through.
TEST_F(AppLoggerTest, ExportRefusesALinkAtTheFileName)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QDateTime when(QDate(2025, 3, 14), QTime(9, 30, 5));
    const QString secret = outside.filePath(QStringLiteral("secret.txt"));
    ASSERT_TRUE(putFile(secret, "s"));
    // The link's target lies outside the working folder.
    ASSERT_TRUE(QFile::link(secret, dir.filePath(logExportFileName(when))));

    LogExportResult result = QCoro::waitFor(exportLogToFile({QStringLiteral("x")}, when));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Failed to export log: "))) << result.error.toStdString();
    // The target keeps its old content, so nothing was written through the link.
    EXPECT_EQ(fileContent(secret), "s");
    QDir::setCurrent(previous);
}

}  // namespace
