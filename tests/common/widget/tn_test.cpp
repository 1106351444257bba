/*
 * Checks that TN's height for a width changes whenever its text, font size or margins change, and
 * repeats each query so that a height left over from before a change would fail.
 */
#include "common/widget/tn.h"

#include <gtest/gtest.h>

namespace {

// A wrapped text keeps its measured heights only while nothing that shapes it has changed.
TEST(TN, AWrappedHeightFollowsTheTextTheFontAndTheMargins)
{
    TN text(QStringLiteral("short"), 14, 400, Qt::black);
    text.setWordWrap(true);
    const int oneLine = text.heightForWidth(120);
    EXPECT_EQ(text.heightForWidth(120), oneLine);

    text.setText(QStringLiteral("a much longer text that cannot fit on one line of this width"));
    const int severalLines = text.heightForWidth(120);
    EXPECT_GT(severalLines, 2 * oneLine);
    // At 2000 px the long text needs fewer lines, so the height drops.
    EXPECT_LT(text.heightForWidth(2000), severalLines);

    // Same text at twice the size, 28 instead of 14, wraps into more and taller lines.
    text.setFields(text.text(), 28, 400, Qt::black);
    EXPECT_GT(text.heightForWidth(120), severalLines);

    const int before = text.heightForWidth(120);
    text.setContentsMargins(0, 10, 0, 10);
    EXPECT_EQ(text.heightForWidth(120), before + 20);
}

}  // namespace
