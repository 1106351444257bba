// A page opens on the unit the device reports and shows what the device holds there; another unit
// chosen is read and shown, and one whose dump does not come leaves the page as it was. Stated once
// over the ten models.
#include "setting_page_fixture.h"
#include "support/waitUntil.h"

#include "device/deviceSetting.h"

namespace {

using QBL = QList<QByteArray>;

// Adds nothing to the fixture. It only names the suite.
class PageOpens : public SettingPageFixture {};

// Each row opens the page with a slow dump, then for models with a second unit chooses it and
// chooses back. Finally it chooses that unit again while its dump never comes.
TEST_F(PageOpens, OnTheDevicesUnitAndAnotherChosen)
{
    using Shown = QList<std::pair<const char *, const char *>>;  // drop-down and the item it shows
    // Units are counted from 0 and labelled from 1 on the four-digit models: unit 2 shows as "3"
    // and is read with "channel03;".
    struct Case {
        const char *device;
        int unit;  // the unit the device reports (the three-digit models report none: bank A)
        QBL opening;
        QList<std::pair<int, int>> registers;
        int keyOne;  // the code of key 1, and what its button shows
        const char *keyOneShown;
        Shown shown;
        QStringList units;  // the unit drop-down's items
        QStringList modes;  // the Mode drop-down's items
        const char *modePanel;  // on show for the unit's mode ("" for none)
        const char *other;      // the unit then chosen ("" for none)
        QBL otherLoad;
        Shown otherShown;
        const char *otherPanel;
    };
    const QStringList keyboards{"qwerty", "qwerty-jis", "azerty", "qwertz"};
    const QStringList work{"Game", "Work", "Mouse", "Pad"};
    const QStringList key{"Mouse", "Scroll", "Key"};
    const QBL channelOpening{"curCh;", "version;", "releaseWait;", "keyboard;", "channel03;"};
    // Builds the load a later choice sends, with the label zero-padded to two digits: 10 gives
    // "channel10;" and 4 gives "channel04;". Unlike the opening, it has no "curCh;".
    const auto channelLoad = [](int channel) {
        return QBL{"version;", "releaseWait;", "keyboard;", "channel" + QByteArray::number(channel).rightJustified(2, '0') + ";"};
    };
    // The four-digit rows expect azerty because their unit is above 0, so the keyboard register is
    // set to 2 before opening.
    const Shown azerty{{"channelDropdown", "3"}, {"keyboardDropdown", "azerty"}};
    const Case cases[] = {
        {"zorv-varrin", 0, {"version;", "keyboard;", "hole;", "read100;"},
         {{901, 2}, {905, 0}, {906, 0}, {198, 1}, {298, 2}, {142, 23}, {907, 3}, {143, 0}}, 97, "a",
         {{"ledDropdown", "Only A ON"}, {"keyboardDropdown", "qwertz"}, {"channelDropdown", "A"}, {"modeDropdown", "Work"},
          {"ledColorDropdown", "Green"}, {"wheelVelocityDropdown", "24"}, {"senseFwdDropdown", "High4"}},
         {"A", "B"}, work, "modeWork",
         "B", {"version;", "keyboard;", "hole;", "read200;"},
         {{"channelDropdown", "B"}, {"modeDropdown", "Mouse"}, {"ledColorDropdown", "Blue"}}, "modeMouse"},
        {"zorv-corvel", 0, {"version;", "keyboard;", "read100;"},
         {{198, 3}, {298, 2}, {142, 0}, {147, 2}, {146, 8}}, 97, "a",
         {{"keyboardDropdown", "qwerty"}, {"channelDropdown", "A"}, {"modeDropdown", "Pad"},
          {"wheelVelocityDropdown", "1"}, {"stickDropdown", "Left and View"}, {"senseRightDropdown", "Low4"}},
         {"A", "B"}, work, "modePad",
         "B", {"version;", "keyboard;", "read200;"}, {{"channelDropdown", "B"}, {"modeDropdown", "Mouse"}}, "modeMouse"},
        {"zorv-pellin", 0, {"version;", "keyboard;", "read100;"}, {{142, 11}, {907, 1}}, 97, "a",
         {{"keyboardDropdown", "qwerty-jis"}, {"wheelVelocityDropdown", "12"}},
         {"<none>"}, {"<none>"}, "", "", {}, {}, ""},
        {"zorv-hollin", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 10), work, "",
         "10", channelLoad(10), {{"channelDropdown", "10"}}, ""},
        {"zorv-quillet", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 10), key, "",
         "10", channelLoad(10), {{"channelDropdown", "10"}}, ""},
        {"zorv-nembra", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 5), key, "",
         "5", channelLoad(5), {{"channelDropdown", "5"}}, ""},
        {"zorv-pellin2", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 4), {"<none>"}, "",
         "4", channelLoad(4), {{"channelDropdown", "4"}}, ""},
        {"zorv-quillet2", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 10), key, "",
         "10", channelLoad(10), {{"channelDropdown", "10"}}, ""},
        {"zorv-ostrel", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 4), {"Work", "Game", "Mouse", "Pad"}, "",
         "4", channelLoad(4), {{"channelDropdown", "4"}}, ""},
        {"zorv-kaddo", 2, channelOpening, {}, 122, "w", azerty, numberKeys(1, 4), work, "",
         "4", channelLoad(4), {{"channelDropdown", "4"}}, ""},
    };
    const QStringList modePanels{"modeWork", "modeGame", "modeMouse", "modePad"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const QString device = QString::fromLatin1(c.device);
        auto rig = rigFor(device, directionsOf(device).first());
        rig->firmware->currentChannel = c.unit;
        if (c.unit > 0)
            rig->firmware->registers.insert(rig->firmware->keyboardRegister(), 2);  // azerty
        for (const auto &[reg, value] : c.registers)
            rig->firmware->registers.insert(reg, value);
        // Key 2 carries modifier values 128 and 129, which are checked below as "L-Shift + L-Ctrl
        // + c". Key 3 is set as a function key only where the model has a high-flag register for
        // it.
        rig->firmware->setKey(c.unit, keyIndex(device, "1"), c.keyOne, 0, 0, 0);
        rig->firmware->setKey(c.unit, keyIndex(device, "2"), 99, 128, 129, 0);
        const bool fnFlag = rig->firmware->keyRegister(c.unit, KeySlot::HighFlag, keyIndex(device, "3")) != noRegister;
        if (fnFlag)
            rig->firmware->setKey(c.unit, keyIndex(device, "3"), 32, 0, 0, 1);  // a function key
        // Turns the other unit's label into its index: "" gives -1 (none), "B" gives 1, and a
        // number gives itself minus one, so "10" gives 9. This index is what shownChannel must
        // report after the choice.
        const int other = !*c.other ? -1 : QByteArray(c.other) == "B" ? 1 : QByteArray(c.other).toInt() - 1;
        if (other >= 0)
            rig->firmware->setKey(other, keyIndex(device, "1"), 98, 128, 0, 0);
        // The 300 ms delay keeps the load busy long enough to see the page before the dump. At
        // that point key 1 shows only "1 : ".
        rig->firmware->dump.delayMs = 300;
        rig->open(false);
        ASSERT_NE(rig->page(), nullptr);  // the host page shows the screen, not "None"
        ASSERT_TRUE(waitUntil([&] { return rig->busy(); }));
        EXPECT_EQ(rig->keyText("1"), "1 : ");  // before the dump: a device out of the box
        rig->settle();
        EXPECT_EQ(rig->sent(), c.opening);
        EXPECT_EQ(rig->keyText("1"), QStringLiteral("1 : ") + c.keyOneShown);
        EXPECT_EQ(rig->keyText("2"), "2 : L-Shift + L-Ctrl + c");
        EXPECT_EQ(rig->keyText("3"), fnFlag ? "3 : Macro.1" : "3 : ");
        for (const auto &[dropdown, item] : c.shown)
            EXPECT_EQ(rig->dropdownValue(dropdown), item) << dropdown;
        EXPECT_EQ(itemsOf(*rig, "channelDropdown"), c.units);
        EXPECT_EQ(itemsOf(*rig, "modeDropdown"), c.modes);
        EXPECT_EQ(itemsOf(*rig, "keyboardDropdown"), keyboards);
        if (*c.modePanel) {
            EXPECT_EQ(shownOf(*rig, modePanels), QStringList{c.modePanel});
        }
        EXPECT_EQ(rig->lastStatus(), text().keyUpdated);
        EXPECT_FALSE(rig->busy());
        // Rows without another unit stop here.
        if (other < 0)
            continue;
        // The delay is dropped so the later choices load at once.
        rig->firmware->dump.delayMs = 0;

        rig->forget();
        // The label of the unit on screen, used to choose back and as the selection a failed
        // choice must return to.
        const QString unitLabel = *rig->dropdownValue("channelDropdown");
        rig->choose("channelDropdown", c.other);
        EXPECT_EQ(rig->sent(), c.otherLoad);
        EXPECT_EQ(rig->firmware->shownChannel(), other);
        EXPECT_TRUE(rig->writes().isEmpty());
        EXPECT_EQ(rig->keyText("1"), "1 : L-Ctrl + b");
        for (const auto &[dropdown, item] : c.otherShown)
            EXPECT_EQ(rig->dropdownValue(dropdown), item) << dropdown;
        if (*c.otherPanel) {
            EXPECT_EQ(shownOf(*rig, modePanels), QStringList{c.otherPanel});
        }
        EXPECT_FALSE(rig->busy());

        // Choosing back reads the first unit again, and its key and drop-downs must return to
        // their opening values.
        rig->choose("channelDropdown", unitLabel);
        EXPECT_EQ(rig->keyText("1"), QStringLiteral("1 : ") + c.keyOneShown);
        for (const auto &[dropdown, item] : c.shown)
            EXPECT_EQ(rig->dropdownValue(dropdown), item) << dropdown;

        // A unit whose dump does not come: the read error, nothing of it shown, and the selection
        // back on the unit whose values are on screen.
        rig->firmware->dump.silent = true;
        rig->choose("channelDropdown", c.other);
        EXPECT_EQ(rig->lastStatus(), text().readError);
        EXPECT_EQ(rig->dropdownValue("channelDropdown"), unitLabel);
        EXPECT_EQ(rig->keyText("1"), QStringLiteral("1 : ") + c.keyOneShown);
        EXPECT_FALSE(rig->busy());
        EXPECT_TRUE(rig->writes().isEmpty());
        // Destroying the rig must close its port, so no port stays open into the next row.
        rig.reset();
        EXPECT_EQ(ports().openPorts(), 0);
    }
}

}  // namespace
