/*
 * Tests the RP2354 settings screen of four models for which view class, rows and buttons each
 * model shows. They also check which keys get a button, how keys line up in each direction, where
 * mirrored rows align, and the Quillet2 column offsets. Further cases cover Ostrel tab switching
 * and the panels chosen by the mode. Each case builds a rig for a model and direction and opens
 * it. Button geometry is then read through KeyPlaces. showMode redraws a mode without firmware
 * traffic, so one rig can show several modes in turn.
 */
#include "setting_page_fixture.h"
#include "support/keyPlaces.h"

#include "common/widget/dropdownItem.h"
#include "device/ostrelSetting.h"

#include <QSet>

#include <algorithm>

namespace {

class Rp2354Layouts : public SettingPageFixture {
protected:
    // Returns the rig already opened, so callers can read the page at once; the direction defaults
    // to "std".
    std::unique_ptr<SettingsScreenRig> shownScreen(const char *device, const char *direction = "std")
    {
        auto rig = rigFor(device, direction);
        rig->open();
        return rig;
    }
    // The mode as the device reports it, drawn without any traffic.
    static void showMode(SettingsScreenRig &rig, int mode)
    {
        rig.page()->logic().params().insert("mode", mode);
        // Inserting into the parameter map alone only changes data; refresh redraws the page from
        // it, and processEvents lets queued events run before the test inspects what is shown.
        rig.page()->refresh();
        QCoreApplication::processEvents();
    }
};

TEST_F(Rp2354Layouts, TheModelDecidesTheRowsAndButtons)
{
    struct Case {
        const char *device;
        bool modeRow;
        bool stickButton;
        QStringList channels;
        const char *view;
    };
    // Pellin2 is the one model here without a mode row, and Ostrel and Kaddo the two with a stick
    // button; Quillet2 alone expects ten channel items.
    const Case cases[] = {
        {"zorv-pellin2", false, false, numberKeys(1, 4), "Pellin2View"},
        {"zorv-quillet2", true, false, numberKeys(1, 10), "Quillet2View"},
        {"zorv-ostrel", true, true, numberKeys(1, 4), "OstrelView"},  // its four channels
        {"zorv-kaddo", true, true, numberKeys(1, 4), "KaddoView"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        auto rig = shownScreen(c.device);
        // ASSERT stops this case before page() is dereferenced on the following lines.
        ASSERT_NE(rig->page(), nullptr);  // the host page shows the screen, not "None"
        EXPECT_STREQ(rig->page()->metaObject()->className(), c.view);
        EXPECT_EQ(rig->shown("modeDropdown") != nullptr, c.modeRow);
        EXPECT_EQ(rig->shown("stickAdjustmentButton") != nullptr, c.stickButton);
        EXPECT_NE(rig->shown("firmwareUpdateButton"), nullptr);
        EXPECT_EQ(qobject_cast<DropdownItem *>(rig->shown("channelDropdown"))->fields().items, c.channels);
    }
}

// Every key of the model has a button somewhere (on some tab, in some mode) except those that
// only a preset or All Key Clear reaches.
TEST_F(Rp2354Layouts, EveryKeyButTheHiddenOnesHasAButton)
{
    // Keys listed here are expected to have no button; an empty list, as for Pellin2, means every
    // key in keyNames must have one.
    const std::pair<const char *, QStringList> cases[] = {
        {"zorv-pellin2", {}},
        {"zorv-quillet2", {"V1", "V2"}},
        {"zorv-ostrel", {"V1", "Bwd2", "Left2", "Right2"}},
        {"zorv-kaddo", {"V1", "V2", "Bwd2", "Left2", "Right2"}},
    };
    for (const auto &[device, hidden] : cases) {
        SCOPED_TRACE(device);
        auto rig = shownScreen(device);
        QSet<QString> withButton;
        // findChildren reaches buttons on hidden tabs and panels too, and the set counts a key
        // with several buttons once.
        for (SettingKeyButton *b : rig->page()->findChildren<SettingKeyButton *>())
            withButton.insert(b->key);
        QSet<QString> expected;
        for (const QString &key : DeviceRegistry::get(device)->keyNames)
            if (!hidden.contains(key))
                expected.insert(key);
        // The sets must match exactly, so both a missing button and a button for a hidden or
        // unknown key fail.
        EXPECT_EQ(withButton, expected);
    }
}

TEST_F(Rp2354Layouts, KeyAreasPerDirection)
{
    using Line = ShownLine;
    constexpr ShownLine::Along Row = ShownLine::Row, Column = ShownLine::Column;
    struct Case {
        const char *device;
        const char *direction;
        QList<Line> lines;
    };
    // Each entry names a key on the line, the line's direction and the keys along it in screen
    // order; in flip cases the named key can stand last, as Kaddo's row through 13 reads 14, 13.
    const Case cases[] = {
        {"zorv-pellin2", "std", {{"1", Row, {"1", "2", "3"}}, {"4", Row, {"4", "5", "6"}}, {"1", Column, {"1", "4", "7"}}}},
        {"zorv-pellin2", "flip", {{"1", Row, {"1", "2", "3"}}, {"7", Row, {"7", "8", "9"}}, {"3", Column, {"3", "6", "9"}}}},
        {"zorv-quillet2", "rh",
         {{"2", Column, {"2", "6", "11", "15"}}, {"1", Column, {"1", "5", "10"}}, {"9", Column, {"9", "14"}},
          {"P2", Column, {"P2", "A", "B", "X", "Y", "P1"}}, {"P3", Column, {"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}},
          {"Fwd", Column, {"Fwd", "Left", "Bwd", "Right"}}, {"P2", Row, {"P2", "P3", "Fwd"}}}},
        {"zorv-quillet2", "lh", {{"3", Column, {"3", "7", "12", "16"}}, {"P2", Row, {"P2", "P3", "Fwd"}}}},
        {"zorv-ostrel", "std",
         {{"1", Row, numberKeys(1, 6)}, {"7", Row, numberKeys(7, 11)}, {"12", Row, numberKeys(12, 16)},
          {"P1", Column, {"P1", "A", "B", "X", "Y"}}, {"P1", Row, {"P1", "P2"}}, {"Z1", Row, {"Z1", "Z2", "Z3", "Z4"}},
          {"P2", Column, {"P2", "Fwd", "Left", "Bwd", "Right"}}}},
        {"zorv-ostrel", "flip",
         {{"1", Row, numberKeys(1, 6, true)}, {"7", Row, numberKeys(7, 11, true)}, {"12", Row, numberKeys(12, 16, true)},
          {"P2", Row, {"P2", "P1"}}, {"Z1", Row, {"Z4", "Z3", "Z2", "Z1"}}}},
        {"zorv-kaddo", "std",
         {{"1", Row, numberKeys(1, 4)}, {"13", Row, {"13", "14"}}, {"1", Column, {"1", "5", "9", "13"}},
          {"P1", Row, {"P1", "P2"}}, {"P2", Column, {"P2", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}}}},
        {"zorv-kaddo", "flip",
         {{"1", Row, numberKeys(1, 4, true)}, {"13", Row, {"14", "13"}}, {"14", Column, {"2", "6", "10", "14"}},
          {"13", Column, {"1", "5", "9", "13"}}, {"P1", Row, {"P1", "P2"}}}},
    };
    for (const Case &c : cases) {
        auto rig = shownScreen(c.device, c.direction);
        const KeyPlaces places(rig->page());
        for (const Line &line : c.lines) {
            // The trace names device, direction and key, so a failing expectation points to one
            // line of one layout.
            SCOPED_TRACE(std::string(c.device) + " " + c.direction + " " + line.key);
            EXPECT_EQ(places.line(line), line.keys);
        }
    }
}

// In "std" the last numbered row lines up with key 1 at the left edge, in "flip" at the right
// edge.
TEST_F(Rp2354Layouts, MirroredRowsAlignAtTheRight)
{
    for (const char *device : {"zorv-ostrel", "zorv-kaddo"}) {
        for (const char *direction : {"std", "flip"}) {
            SCOPED_TRACE(std::string(device) + " " + direction);
            auto rig = shownScreen(device, direction);
            const KeyPlaces places(rig->page());
            // Wrapping in std::string makes these comparisons compare text, not the addresses of
            // two char pointers; "12" and "13" begin the last rows, as in the layouts above.
            const QString last = device == std::string("zorv-ostrel") ? "12" : "13";
            if (direction == std::string("std"))
                EXPECT_EQ(places.of(last).left(), places.of("1").left());
            else
                EXPECT_EQ(places.of(last).right(), places.of("1").right());
        }
    }
}

// The Quillet2's numbered columns stand lower by the hand's offsets, measured from column 2.
TEST_F(Rp2354Layouts, Quillet2ColumnOffsetsFollowTheHand)
{
    // Offsets are tops of keys 1, 2, 3, 4 and 9 minus the top of key 2, so the second entry is
    // always 0; in "rh" key 9 sits 60 below key 2.
    const std::pair<const char *, QList<int>> cases[] = {
        {"rh", {10, 0, 10, 20, 60}},
        {"lh", {20, 0, 30, 40, 75}},
        {"xx", {20, 0, 30, 40, 75}},  // anything but "rh" is drawn like "lh"
    };
    for (const auto &[direction, offsets] : cases) {
        SCOPED_TRACE(direction);
        auto rig = shownScreen("zorv-quillet2", direction);
        const KeyPlaces places(rig->page());
        const int top = places.of("2").top();
        QList<int> measured;
        for (const char *key : {"1", "2", "3", "4", "9"})
            measured.append(places.of(key).top() - top);
        EXPECT_EQ(measured, offsets);
        // Key 1 stays left of key 2 in every direction tried, unlike the mirrored models.
        EXPECT_LT(places.of("1").left(), places.of("2").left());  // never mirrored
    }
}

TEST_F(Rp2354Layouts, OstrelTabsSwitchWithoutTraffic)
{
    for (const char *direction : {"std", "flip"}) {
        SCOPED_TRACE(direction);
        auto rig = rigFor("zorv-ostrel", direction);
        // The key set on channel 0 at open is what the Keys tab must show again after the switch
        // back, as "1 : a" below.
        rig->firmware->setKey(0, 0, 97, 0, 0, 0);
        rig->open();
        // Clearing the recorded traffic here makes the final check cover only the two tab clicks.
        rig->forget();
        rig->click("tabDials");
        const KeyPlaces places(rig->page());
        EXPECT_EQ(rig->view<OstrelView>()->tabIndex(), 1);
        EXPECT_EQ(places.column("P3"), (QStringList{"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}));
        EXPECT_EQ(places.column("P4"), (QStringList{"P4", "D1Left1", "D1Right1", "D1Left2", "D1Right2", "D1Left3", "D1Right3"}));
        const QStringList heads{"P3", "P4", "P5", "P6"};
        const QStringList reversed{"P6", "P5", "P4", "P3"};
        EXPECT_EQ(places.row("P3"), direction == std::string("std") ? heads : reversed);
        // Buttons of the Keys tab, such as "1" and "P1", have no button while the Dials tab is
        // shown.
        for (const char *gone : {"1", "P1", "Z1", "P2"})
            EXPECT_EQ(rig->keyButton(gone), nullptr) << gone;
        rig->click("tabKeys");
        EXPECT_NE(rig->keyButton("Z1"), nullptr);
        EXPECT_EQ(rig->keyButton("P3"), nullptr);
        EXPECT_EQ(rig->keyText("1"), "1 : a");
        // Both tab switches are drawn from data already loaded, with nothing sent to the device.
        EXPECT_TRUE(rig->sent().isEmpty());
    }
}

// The mode's name chooses the panels: the two models number their modes differently.
TEST_F(Rp2354Layouts, ModePanelsByTheNameOfTheMode)
{
    struct Case {
        const char *device;
        int mode;
        const char *modePanel;
        const char *sensePanel;  // "" for none
        QStringList panelKeys;   // top to bottom
    };
    // Ostrel numbers Work 0 and Game 1, Kaddo the reverse; numbers without a name (4, 255, -1) are
    // expected to show the Work panels, and Mouse has no sense panel.
    const Case cases[] = {
        {"zorv-ostrel", 0, "modeWork", "senseWork", {"P2", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-ostrel", 1, "modeGame", "senseGame", {"P2", "Fwd2", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-ostrel", 2, "modeMouse", "", {"P2"}},
        {"zorv-ostrel", 3, "modePad", "sensePad", {"P2"}},
        {"zorv-ostrel", 4, "modeWork", "senseWork", {"P2", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-kaddo", 0, "modeGame", "senseGame", {"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-kaddo", 1, "modeWork", "senseWork", {"P1", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-kaddo", 2, "modeMouse", "", {"P1"}},
        {"zorv-kaddo", 3, "modePad", "sensePad", {"P1"}},
        {"zorv-kaddo", 255, "modeWork", "senseWork", {"P1", "Fwd", "Left", "Bwd", "Right"}},
        {"zorv-kaddo", -1, "modeWork", "senseWork", {"P1", "Fwd", "Left", "Bwd", "Right"}},
    };
    // One rig per model is kept across cases, so each case also checks that the previous mode's
    // panels are gone.
    std::map<std::string, std::unique_ptr<SettingsScreenRig>> screens;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " mode " + std::to_string(c.mode));
        // operator[] creates an empty pointer the first time a model is seen, which the next line
        // fills.
        auto &rig = screens[c.device];
        if (!rig)
            rig = shownScreen(c.device);
        showMode(*rig, c.mode);
        for (const char *panel : {"modeWork", "modeGame", "modeMouse", "modePad"})
            EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.modePanel)) << panel;
        for (const char *panel : {"senseWork", "senseGame", "sensePad"})
            EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.sensePanel)) << panel;
        // The column is looked up from its first key, "P2" or "P1", and must hold the listed keys
        // top to bottom.
        EXPECT_EQ(KeyPlaces(rig->page()).column(c.panelKeys.first()), c.panelKeys);
        // The stick drop-down shows only for mode 3 (Pad), and the Fwd2 sense drop-down only with
        // the Game panel.
        EXPECT_EQ(rig->shown("stickDropdown") != nullptr, c.mode == 3);
        EXPECT_EQ(rig->shown("senseFwd2Dropdown") != nullptr, std::string(c.modePanel) == "modeGame");
    }
}

}  // namespace
