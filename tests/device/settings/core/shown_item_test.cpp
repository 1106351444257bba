/*
 * Checks that itemFor returns the entry at the index stored under the key, and no item for any
 * index outside the list or for a key with no stored value.
 */
#include "device/settings/core/shown_item.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownItem, TheItemAtTheStoredValueOrNone)
{
    const QStringList items{"a", "b", "c"};
    EXPECT_EQ(itemFor(items, {{"x", 2}}, "x"), "c");
    EXPECT_EQ(itemFor(items, {{"x", 0}}, "x"), "a");
    for (int outside : {3, -1, 255, 65535})
        EXPECT_EQ(itemFor(items, {{"x", outside}}, "x"), std::nullopt) << outside;
    EXPECT_EQ(itemFor(items, {}, "x"), std::nullopt);
}

}  // namespace
