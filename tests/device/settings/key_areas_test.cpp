// Where each model's keys stand on its page, in each direction, stated once over the models.
#include "setting_page_fixture.h"

#include "device/ostrelSetting.h"

#include <algorithm>

namespace {

using QBL = QList<QByteArray>;

// An empty subclass that gives these tests their own suite name; every helper they call (rigFor,
// placeOf, keysOnShow) comes from SettingPageFixture.
class KeyAreas : public SettingPageFixture {};

// Where each key stands, per model and direction: its rows and columns, the order of the lower
// columns and panels, the keys' heights, the rows that start level with the first (at the left in
// the standard direction, at the right mirrored), and which keys have no button at all (only a
// preset and All Key Clear reach them); where every other key is on show at once, each has its button.
TEST_F(KeyAreas, PerModelAndDirection)
{
    using Line = ShownLine;
    // Short aliases for the two ShownLine::Along values, so the rows of the case table below stay
    // readable.
    constexpr ShownLine::Along Row = ShownLine::Row, Column = ShownLine::Column;
    // One model in one direction. The last two fields have defaults, so entries that stop after
    // allOnShow get empty lists and their loops below run zero times.
    struct Case {
        const char *device;
        const char *direction;
        QList<Line> lines;
        QStringList leftToRight;  // keys heading the lower columns, or panels, by their left edge
        // A key name and the height in pixels its rectangle must have; only the height is checked,
        // unlike `sizes`, which checks width and height.
        QList<std::pair<const char *, int>> heights;
        QStringList aligned;  // rows whose first key stands level with "1"
        QStringList withoutButton;
        // Chooses the final check. When true, keysOnShow must equal the expected set and each
        // withoutButton key must have no button. When false, only the set of buttons on the page
        // is compared, since not every key is on show at once.
        bool allOnShow;  // every key but those without a button is on show at once
        QStringList topToBottom = {};  // keys of successive rows
        QList<std::pair<const char *, QSize>> sizes = {};
    };
    // Shared by both Hollin directions, which leave the same three keys without a button.
    const QStringList hollinHidden{"V1", "V2", "V3"};
    // The columns are listed the same way in both Varrin directions and appended to the rows,
    // which do change with direction.
    const QList<Line> p2p3{{"P2", Column, {"P2", "A", "B", "X", "Y"}}, {"P3", Column, {"P3", "AA", "BB", "XX", "YY"}},
                           {"Up1", Column, {"Up1", "Down1", "Up2", "Down2"}},
                           {"P1", Column, {"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"}}};
    const QList<Line> corvelColumns{{"P1", Column, {"P1", "Fwd", "Left", "Bwd", "Right"}}, {"Up", Column, {"Up", "Down"}}};
    const QList<Line> hollinColumns{{"P2", Column, {"P2", "A", "B", "X", "Y"}},
                                    {"Up1", Column, {"Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}},
                                    {"P3", Column, {"P3", "AA", "BB", "XX", "YY"}},
                                    {"Z1", Column, {"Z1", "Z2", "Z3", "Z4"}}};
    const QList<Line> quilletColumns{{"P2", Column, {"P2", "P3", "A", "B", "X", "Y"}},
                                     {"P1", Column, {"P1", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}},
                                     {"Fwd", Column, {"Fwd", "Left", "Bwd", "Right"}}};
    const QList<Line> nembraColumns{{"Up1", Column, {"Up1", "Down1", "Up2", "Down2", "P2"}},
                                    {"P3", Column, {"P3"}},
                                    {"P1", Column, {"P1", "A", "B", "X", "Y"}},
                                    {"Fwd", Column, {"Fwd", "Left", "Bwd", "Right"}}};
    // Positional aggregates in Case's field order. For example, the first Pellin entry gives one
    // row, empty leftToRight, heights, aligned and withoutButton, then allOnShow true, empty
    // topToBottom and two sizes.
    const Case cases[] = {
        {"zorv-varrin", "std",
         QList<Line>{{"1", Row, numberKeys(1, 5)}, {"6", Row, numberKeys(6, 10)}, {"11", Row, numberKeys(11, 15)},
                     {"16", Row, numberKeys(16, 20)}, {"Z1", Row, {"Z1", "Z2", "Z3", "Z4"}}} + p2p3,
         {"P2", "P1", "senseGame", "Up1", "P3"}, {}, {}, {}, true,
         {"1", "6", "11", "16", "P2", "Z1"},
         {{"1", {140, 30}}, {"P2", {140, 35}}, {"P3", {140, 35}}, {"Up1", {140, 35}}, {"Z1", {140, 35}}, {"P1", {150, 35}}}},
        {"zorv-varrin", "flip",
         QList<Line>{{"1", Row, numberKeys(1, 5, true)}, {"6", Row, numberKeys(6, 10, true)},
                     {"11", Row, numberKeys(11, 15, true)}, {"16", Row, numberKeys(16, 20, true)},
                     {"Z1", Row, {"Z4", "Z3", "Z2", "Z1"}}} + p2p3,
         {"P3", "Up1", "P1", "senseGame", "P2"}, {}, {}, {}, true,
         {"1", "6", "11", "16", "P2", "Z1"},
         {{"1", {140, 30}}, {"P2", {140, 40}}, {"P3", {140, 35}}, {"Up1", {140, 35}}, {"Z1", {140, 35}}}},
        {"zorv-corvel", "std",
         QList<Line>{{"1", Row, numberKeys(1, 5)}, {"6", Row, numberKeys(6, 10)}, {"11", Row, numberKeys(11, 15)}}
             + corvelColumns,
         {"P1", "senseWork", "Up"}, {}, {}, {}, true,
         {"1", "6", "11", "P1"},
         {{"1", {140, 35}}, {"P1", {150, 40}}, {"Up", {140, 35}}}},
        {"zorv-corvel", "flip",
         QList<Line>{{"1", Row, numberKeys(1, 5, true)}, {"6", Row, numberKeys(6, 10, true)},
                     {"11", Row, numberKeys(11, 15, true)}} + corvelColumns,
         {"P1", "senseWork", "Up"}, {}, {}, {}, true,
         {"1", "6", "11", "P1"},
         {{"1", {140, 40}}, {"P1", {150, 40}}, {"Up", {140, 35}}}},
        {"zorv-pellin", "std", {{"1", Row, numberKeys(1, 5)}}, {}, {}, {}, {}, true, {},
         {{"1", {140, 40}}, {"5", {140, 40}}}},
        {"zorv-pellin", "flip", {{"1", Row, numberKeys(1, 5)}}, {}, {}, {}, {}, true, {},
         {{"1", {140, 40}}, {"5", {140, 40}}}},
        {"zorv-hollin", "std",
         QList<Line>{{"1", Row, numberKeys(1, 6)}, {"7", Row, numberKeys(7, 11)}, {"12", Row, numberKeys(12, 16)},
                     {"17", Row, numberKeys(17, 22)}, {"Y1", Row, {"Y1", "Y2", "Y3", "Y4"}}} + hollinColumns,
         {"P2", "modeGame", "senseGame", "Up1", "P3", "Z1"},
         {{"1", 35}, {"22", 35}, {"P2", 35}, {"Z1", 35}},
         {"7", "12", "17"},
         hollinHidden, true},
        {"zorv-hollin", "flip",
         QList<Line>{{"1", Row, numberKeys(1, 6, true)}, {"7", Row, numberKeys(7, 11, true)},
                     {"12", Row, numberKeys(12, 16, true)}, {"17", Row, numberKeys(17, 22, true)},
                     {"Y1", Row, {"Y4", "Y3", "Y2", "Y1"}}} + hollinColumns,
         {"Z1", "P3", "Up1", "modeGame", "senseGame", "P2"},
         {{"1", 40}, {"22", 40}, {"P2", 40}, {"Z1", 35}},
         {"7", "12", "17"},
         hollinHidden, true},
        {"zorv-quillet", "rh",
         QList<Line>{{"1", Row, numberKeys(1, 4)}, {"5", Row, numberKeys(5, 8)}, {"9", Row, numberKeys(9, 12)},
                     {"13", Row, numberKeys(13, 16)}, {"1", Column, {"1", "5", "9", "13"}}} + quilletColumns,
         {"P2", "P1", "Fwd"},
         {{"1", 35}, {"16", 35}, {"P2", 35}},
         {},
         {"Z1", "Z2"}, true},
        {"zorv-quillet", "lh",
         QList<Line>{{"1", Row, numberKeys(1, 4, true)}, {"5", Row, numberKeys(5, 8, true)},
                     {"9", Row, numberKeys(9, 12, true)}, {"13", Row, numberKeys(13, 16, true)},
                     {"4", Column, {"4", "8", "12", "16"}}} + quilletColumns,
         {"Fwd", "P1", "P2"},
         {{"1", 40}, {"16", 40}, {"P2", 35}},
         {},
         {"Z1", "Z2"}, true},
        {"zorv-nembra", "rh", QList<Line>{{"1", Row, numberKeys(1, 4)}} + nembraColumns, {"Up1", "P3", "P1", "Fwd"},
         {{"1", 35}, {"4", 35}, {"Up1", 35}, {"Fwd", 35}}, {}, {"V1"}, true},
        {"zorv-nembra", "lh", QList<Line>{{"1", Row, numberKeys(1, 4, true)}} + nembraColumns, {"Fwd", "P1", "P3", "Up1"},
         {{"1", 40}, {"4", 40}, {"Up1", 35}, {"Fwd", 35}}, {}, {"V1"}, true},
        {"zorv-pellin2", "std", {{"1", Row, {"1", "2", "3"}}, {"4", Row, {"4", "5", "6"}}, {"1", Column, {"1", "4", "7"}}},
         {}, {}, {}, {}, false},
        {"zorv-pellin2", "flip", {{"1", Row, {"1", "2", "3"}}, {"7", Row, {"7", "8", "9"}}, {"3", Column, {"3", "6", "9"}}},
         {}, {}, {}, {}, false},
        {"zorv-quillet2", "rh",
         {{"2", Column, {"2", "6", "11", "15"}}, {"1", Column, {"1", "5", "10"}}, {"9", Column, {"9", "14"}},
          {"P2", Column, {"P2", "A", "B", "X", "Y", "P1"}}, {"P3", Column, {"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}},
          {"Fwd", Column, {"Fwd", "Left", "Bwd", "Right"}}, {"P2", Row, {"P2", "P3", "Fwd"}}},
         {}, {}, {}, {"V1", "V2"}, false},
        {"zorv-quillet2", "lh", {{"3", Column, {"3", "7", "12", "16"}}, {"P2", Row, {"P2", "P3", "Fwd"}}},
         {}, {}, {}, {"V1", "V2"}, false},
        {"zorv-ostrel", "std",
         {{"1", Row, numberKeys(1, 6)}, {"7", Row, numberKeys(7, 11)}, {"12", Row, numberKeys(12, 16)},
          {"P1", Column, {"P1", "A", "B", "X", "Y"}}, {"P1", Row, {"P1", "P2"}}, {"Z1", Row, {"Z1", "Z2", "Z3", "Z4"}},
          {"P2", Column, {"P2", "Fwd", "Left", "Bwd", "Right"}}},
         {}, {}, {"12"}, {"V1", "Bwd2", "Left2", "Right2"}, false},
        {"zorv-ostrel", "flip",
         {{"1", Row, numberKeys(1, 6, true)}, {"7", Row, numberKeys(7, 11, true)}, {"12", Row, numberKeys(12, 16, true)},
          {"P2", Row, {"P2", "P1"}}, {"Z1", Row, {"Z4", "Z3", "Z2", "Z1"}}},
         {}, {}, {"12"}, {"V1", "Bwd2", "Left2", "Right2"}, false},
        {"zorv-kaddo", "std",
         {{"1", Row, numberKeys(1, 4)}, {"13", Row, {"13", "14"}}, {"1", Column, {"1", "5", "9", "13"}},
          {"P1", Row, {"P1", "P2"}}, {"P2", Column, {"P2", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}}},
         {}, {}, {"13"}, {"V1", "V2", "Bwd2", "Left2", "Right2"}, false},
        {"zorv-kaddo", "flip",
         {{"1", Row, numberKeys(1, 4, true)}, {"13", Row, {"14", "13"}}, {"14", Column, {"2", "6", "10", "14"}},
          {"13", Column, {"1", "5", "9", "13"}}, {"P1", Row, {"P1", "P2"}}},
         {}, {}, {"13"}, {"V1", "V2", "Bwd2", "Left2", "Right2"}, false},
    };
    // Any direction but the standard one is drawn mirrored.
    QList<std::pair<const Case *, QString>> runs;
    // Each case runs in its own direction. A case whose direction is neither "std" nor "rh" runs
    // again as "xx", checking that an unknown direction is drawn like that case. So "flip" yields
    // the runs "flip" and "xx", while "std" yields only "std".
    for (const Case &c : cases) {
        runs.append({&c, c.direction});
        // Comparing against std::string compares text. Comparing two const char * directly would
        // compare pointers.
        if (c.direction != std::string("std") && c.direction != std::string("rh"))
            runs.append({&c, QStringLiteral("xx")});
    }
    // The Case pointers point into `cases`, which outlives `runs`.
    for (const auto &[run, direction] : runs) {
        const Case &c = *run;
        // Labels each failure with device and direction, so an "xx" run can be told apart from the
        // run it repeats.
        SCOPED_TRACE(std::string(c.device) + " " + direction.toStdString());
        auto rig = rigFor(c.device, direction);
        rig->open();
        QWidget *page = rig->page();
        // A failed ASSERT returns from the whole test, so every later run is skipped as well.
        ASSERT_NE(page, nullptr);
        const KeyPlaces places(page);
        // For each line, what KeyPlaces reports from its head key along a row or column must equal
        // the listed keys, in that order.
        for (const Line &line : c.lines) {
            SCOPED_TRACE(line.key);
            EXPECT_EQ(places.line(line), line.keys);
        }
        // Starts at 1 so that each name is compared with the one before it. The list also holds
        // names such as "senseGame" and "modeGame", which are looked up through placeOf on the rig
        // rather than through KeyPlaces.
        for (qsizetype i = 1; i < c.leftToRight.size(); ++i) {
            const QRect before = placeOf(*rig, c.leftToRight[i - 1]);
            const QRect after = placeOf(*rig, c.leftToRight[i]);
            // A null rectangle means the name was not found. This is reported, but the edge
            // comparison below still runs.
            EXPECT_FALSE(before.isNull() || after.isNull());
            // QRect::right() is left() + width() - 1. A neighbour at left 0 with width 140 has
            // right 139, so the next one may start at 139 or later, sharing at most one pixel
            // column.
            EXPECT_GE(after.left(), before.right())
                << c.leftToRight[i - 1].toStdString() << " before " << c.leftToRight[i].toStdString();
        }
        // The comparison is strict. A row whose top is 0 and height 30 ends at bottom 29, so the
        // next listed row must start at 30 or below.
        for (qsizetype i = 1; i < c.topToBottom.size(); ++i)
            EXPECT_GT(places.of(c.topToBottom[i]).top(), places.of(c.topToBottom[i - 1]).bottom())
                << c.topToBottom[i].toStdString();
        for (const auto &[key, size] : c.sizes)
            EXPECT_EQ(places.of(key).size(), size) << key;
        for (const auto &[key, height] : c.heights)
            EXPECT_EQ(places.of(key).height(), height) << key;
        // Only "std" and "rh" are standard; every other direction, "xx" included, is checked as
        // mirrored.
        const bool standard = direction == "std" || direction == "rh";
        // Standard rows must share their left edge with key "1"; mirrored rows must share their
        // right edge with it.
        for (const QString &row : c.aligned) {
            if (standard)
                EXPECT_EQ(places.of(row).left(), places.of("1").left()) << row.toStdString();
            else
                EXPECT_EQ(places.of(row).right(), places.of("1").right()) << row.toStdString();
        }
        // findChildren searches recursively by default, so buttons nested in inner widgets or
        // panels are collected too.
        QSet<QString> withButton, expected;
        for (SettingKeyButton *b : page->findChildren<SettingKeyButton *>())
            withButton.insert(b->key);
        // Every key name in the model's registry entry is expected, except the keys the case lists
        // without a button. Sets make order and duplicates irrelevant.
        for (const QString &key : DeviceRegistry::get(c.device)->keyNames)
            if (!c.withoutButton.contains(key))
                expected.insert(key);
        if (c.allOnShow) {
            EXPECT_EQ(keysOnShow(*rig), expected);
            for (const QString &key : c.withoutButton)
                EXPECT_FALSE(withButton.contains(key)) << key.toStdString();
        } else {
            EXPECT_EQ(withButton, expected);
        }
    }
}

// The Quillet2's numbered columns stand lower by the hand's offsets, measured from column 2.
TEST_F(KeyAreas, Quillet2ColumnsStandLowerByTheHandsOffsets)
{
    // Each direction pairs with the tops of keys "1", "2", "3", "4" and "9", measured from key
    // "2", so the second value is always 0. Under "rh", for example, key "1" stands 10 pixels
    // lower than "2" and key "9" stands 60 pixels lower.
    const std::pair<const char *, QList<int>> cases[] = {
        {"rh", {10, 0, 10, 20, 60}},
        {"lh", {20, 0, 30, 40, 75}},
        {"xx", {20, 0, 30, 40, 75}},  // anything but "rh" is drawn like "lh"
    };
    for (const auto &[direction, offsets] : cases) {
        SCOPED_TRACE(direction);
        auto rig = rigFor("zorv-quillet2", direction);
        rig->open();
        const KeyPlaces places(rig->page());
        const int top = places.of("2").top();
        QList<int> measured;
        for (const char *key : {"1", "2", "3", "4", "9"})
            measured.append(places.of(key).top() - top);
        EXPECT_EQ(measured, offsets);
        // Key "1" stays left of key "2" in every direction, including "lh" and "xx".
        EXPECT_LT(places.of("1").left(), places.of("2").left());  // never mirrored
    }
}

// The Ostrel shows its keys on two tabs; a tab switch sends nothing.
TEST_F(KeyAreas, OstrelTabsSwitchWithoutTraffic)
{
    // Only the two named directions run here; there is no extra "xx" run.
    for (const char *direction : {"std", "flip"}) {
        SCOPED_TRACE(direction);
        auto rig = rigFor("zorv-ostrel", direction);
        // Code 97 is placed on the first key before opening; after the return to the key tab it
        // must show as "1 : a".
        rig->firmware->setKey(0, 0, 97, 0, 0, 0);
        rig->open();
        // Clears the record of traffic from the open, so that `sent()` at the end holds only what
        // the two tab clicks caused.
        rig->forget();
        rig->click("tabDials");
        const KeyPlaces places(rig->page());
        EXPECT_EQ(rig->view<OstrelView>()->tabIndex(), 1);
        EXPECT_EQ(places.column("P3"), (QStringList{"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}));
        EXPECT_EQ(places.column("P4"), (QStringList{"P4", "D1Left1", "D1Right1", "D1Left2", "D1Right2", "D1Left3", "D1Right3"}));
        // On the dials tab the panel heads run from P3 to P6 in the standard direction and in
        // reverse when flipped.
        const QStringList heads{"P3", "P4", "P5", "P6"};
        const QStringList reversed{"P6", "P5", "P4", "P3"};
        EXPECT_EQ(places.row("P3"), direction == std::string("std") ? heads : reversed);
        // While the dials tab is shown, keys of the first tab have no buttons at all, rather than
        // being hidden ones.
        for (const char *gone : {"1", "P1", "Z1", "P2"})
            EXPECT_EQ(rig->keyButton(gone), nullptr) << gone;
        // Switching back restores the key tab's buttons and drops the dial ones. Key "1" still
        // shows its code as "a", and nothing was sent to reread it.
        rig->click("tabKeys");
        EXPECT_NE(rig->keyButton("Z1"), nullptr);
        EXPECT_EQ(rig->keyButton("P3"), nullptr);
        EXPECT_EQ(rig->keyText("1"), "1 : a");
        EXPECT_TRUE(rig->sent().isEmpty());
    }
}

}  // namespace
