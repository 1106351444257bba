/*
 * Checks ParamMap as an ordered map: a repeated name keeps its first position and takes the newest
 * value, iteration yields name and value pairs in that order, and equality depends on order.
 * unassignedKeys maps each given name to an empty string.
 */
#include "common/const/orderedMap.h"

#include <gtest/gtest.h>

TEST(OrderedMap, KeepsInsertionOrderAndReplacesValuesInPlace)
{
    // Worked: {b,1}, {a,2}, {b,3} gives keys b then a, with b holding 3.
    ParamMap map{{"b", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(map.keys(), QStringList({"b", "a"}));
    EXPECT_EQ(map.value("b"), 3);
    map.insert("c", 4);
    map.insert("b", 5);
    EXPECT_EQ(map.keys(), QStringList({"b", "a", "c"}));
    EXPECT_EQ(map.value("b"), 5);
    QStringList walked;
    for (const auto &[name, value] : map)
        walked.append(name + "=" + QString::number(value));
    EXPECT_EQ(walked, QStringList({"b=5", "a=2", "c=4"}));
    // Order matters for equality: the maps are walked in order.
    EXPECT_NE(map, (ParamMap{{"a", 2}, {"b", 5}, {"c", 4}}));
    EXPECT_EQ(unassignedKeys({"1", "2"}), (KeyMap{{"1", ""}, {"2", ""}}));
}
