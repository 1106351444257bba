/*
 * Checks the fixed label lists offered as choices. A table of cases gives, for each list, its
 * expected length and one label at a given position. The loop checks the length first, and a
 * mismatch ends the whole test before at() can read past the end. Further checks cover every
 * wheel-speed label, the prefix the two iteration-mode lists share and exact membership in the
 * forbidden-device list.
 */
#include "common/const/choiceLists.h"

#include <gtest/gtest.h>

TEST(ChoiceLists, EachListHoldsItsLabelsAtTheirStoredPositions)
{
    // One expectation: which list, a reference to it, its length and the UTF-8 label expected at
    // one index.
    struct Case {
        const char *list;
        const QStringList &labels;
        qsizetype size;
        int position;
        const char *label;
    };
    const Case cases[] = {
        {"arraySensitivity", arraySensitivity(), 9, 4, "Normal"},
        {"arraySensitivity", arraySensitivity(), 9, 8, "Low4"},
        {"arraySensitivity", arraySensitivity(), 9, 0, "High4"},
        {"arrayFwd2Sensitivity", arrayFwd2Sensitivity(), 8, 7, "Ex-High"},
        {"arrayFwd2Sensitivity", arrayFwd2Sensitivity(), 8, 3, "Mid-Low"},
        {"arrayWheelSpeed", arrayWheelSpeed(), 24, 0, "1"},
        {"arrayWheelSpeed", arrayWheelSpeed(), 24, 23, "24"},
        {"deviceForbidden", deviceForbidden(), 3, 2, "ポート"},
        {"arrayDisplayMode", arrayDisplayMode(), 2, 1, "Dark"},
        {"arrayLanguage", arrayLanguage(), 2, 1, "日本語"},
        {"iterationMode", iterationMode(), 2, 1, "Alternate"},
        {"iterationModeWork", iterationModeWork(), 5, 4, "DoubleTap"},
        {"dualTriggerItem", dualTriggerItem(), 2, 1, "Release Write"},
        {"tapHoldItem", tapHoldItem(), 2, 0, "Hold Write"},
        {"doubleTapItem", doubleTapItem(), 2, 0, "SingleTap Write"},
        {"positionAdding", positionAdding(), 2, 1, "Avobe"},
    };
    for (const Case &c : cases) {
        // Names the list in any failure message, since the same loop runs over every case.
        SCOPED_TRACE(c.list);
        ASSERT_EQ(c.labels.size(), c.size);
        EXPECT_EQ(c.labels.at(c.position), QString::fromUtf8(c.label));
    }
    // Each wheel-speed label is the decimal number one above its index, so index 0 is "1" and
    // index 23 is "24".
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(arrayWheelSpeed().at(i), QString::number(i + 1));
    // The work variant starts with the two plain iteration modes, in the same order.
    EXPECT_EQ(iterationModeWork().mid(0, 2), iterationMode());
    EXPECT_TRUE(deviceForbidden().contains("Bluetooth"));
    // Matching is exact and case-sensitive, so the lowercase Latin "port" is not found among the
    // entries.
    EXPECT_FALSE(deviceForbidden().contains("port"));
}
