#include "common/func/textLines.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, EveryLineEndAndNoneAfterTheLast)
{
    struct Case {
        const char *text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"\n", {""}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb", {"a", "", "b"}},  // an empty line between, not one long line end
        {"a\n\r", {"a", ""}},            // "\n" then "\r": two line ends
        {"a\n\n", {"a", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

}  // namespace
