/*
 * Checks consoleVisibleText and consoleLine. Control characters, including DEL and U+0085, must
 * appear as \x followed by two upper-case hex digits, while backslashes and non-ASCII text stay
 * unchanged. A line written with no sink must reach standard error whole, past an embedded NUL.
 */
#include "common/func/console.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

TEST(Console, ControlCharactersAreShownAndTheRestStaysAsItIs)
{
    const struct {
        QString line;
        QString shown;
    } cases[] = {
        {QStringLiteral(u"plain C:\\user\\macro マクロ"), QStringLiteral(u"plain C:\\user\\macro マクロ")},
        {QString::fromUtf8("a\0b", 3), QStringLiteral("a\\x00b")},
        {QStringLiteral("tab\tline\r\nend\x1b[2J"), QStringLiteral("tab\\x09line\\x0D\\x0Aend\\x1B[2J")},
        {QStringLiteral("del\x7f") + QChar(0x85), QStringLiteral("del\\x7F\\x85")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(consoleVisibleText(c.line).toStdString(), c.shown.toStdString());
}

// What reaches standard error: the whole line, past a NUL in it, and one line end.
TEST(Console, ALineHoldingANulIsPrintedWhole)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // Flushing here keeps earlier buffered output out of the file; the flush after the write keeps
    // this line in it.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(file.handle(), STDERR_FILENO), 0);
    // The test relies on a null sink sending consoleLine to standard error. The previous sink is
    // restored right after the write.
    const ConsoleSink previous = setConsoleSink(nullptr);
    consoleLine(QString::fromUtf8("before\0after", 12));
    setConsoleSink(previous);
    std::fflush(stderr);
    // Puts the real standard error back before the file is read, so gtest's own output is
    // unaffected.
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    EXPECT_EQ(file.readAll().toStdString(), "before\\x00after\n");
}

}  // namespace
