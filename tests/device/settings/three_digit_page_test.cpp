// The Varrin, Corvel and Pellin screens driven as a user would, in their host page against their
// models' emulated firmware.
#include "setting_page_fixture.h"
#include "support/keyPlaces.h"
#include "support/testFiles.h"
#include "support/waitUntil.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/navigationStack.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/sliderTrack.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTest>

#include <cmath>
#include <map>

namespace {

using QBL = QList<QByteArray>;

// Returns a reference into the registry's entry for the model, so
// `WhatEachModelShowsInEitherDirection` can compare the key buttons on show with exactly the keys
// the model declares.
const QStringList &keyNamesOf(const QString &device) { return DeviceRegistry::get(device)->keyNames; }

// The widgets of the left panel, the bars and the mode panels, in a fixed order.
const QStringList leftPanelParts{"deviceView",           "presetList",         "saveButton",
                                 "saveAsButton",         "deleteButton",       "firmwareUpdateButton",
                                 "stickAdjustmentButton", "macroEditorButton", "allKeyClearButton"};
// The six bar drop-downs in the order the tests expect them; `shownOf` keeps this order, so a
// model's expected list must name its drop-downs in the same order.
const QStringList barDropdowns{"ledDropdown",  "keyboardDropdown", "channelDropdown",
                               "modeDropdown", "ledColorDropdown", "wheelVelocityDropdown"};
// The four mode panels. `shownOf(modePanels)` should hold exactly one of them at a time, and that
// single entry is what the mode and bank tests compare.
const QStringList modePanels{"modeWork", "modeGame", "modeMouse", "modePad"};
const QStringList sensePanels{"senseWork", "senseGame", "senseMouse", "sensePad"};
// Mode and sensitivity panels, the five direction sensitivity drop-downs, the stick drop-down, the
// Mouse Speed slider and the stick picture, listed together. `shownOf` over this list yields a
// model's whole lower panel in a fixed order.
const QStringList panelParts{"modeWork",          "modeGame",          "modeMouse",         "modePad",
                             "senseWork",         "senseGame",         "senseMouse",        "sensePad",
                             "senseFwd2Dropdown", "senseFwdDropdown",  "senseLeftDropdown", "senseBwdDropdown",
                             "senseRightDropdown", "stickDropdown",    "mouseSpeedSlider",  "stickPicture"};
// The direction keys a mode column may hold. A key must have a button exactly when the chosen
// mode's column lists it.
const QStringList directionKeys{"Fwd2", "Fwd", "Left", "Bwd", "Right"};

// Fixture for the three-digit models. Its helpers turn what the host page shows into plain lists,
// sets and rectangles that the tests compare with fixed expectations.
class ThreeDigitPage : public SettingPageFixture {
protected:
    using Rig = SettingsScreenRig;

    // Builds a rig for the model and direction and opens it at once. The caller owns the returned
    // pointer, so a test can keep one screen per device and reuse it.
    std::unique_ptr<Rig> opened(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        auto rig = rigFor(device, direction);
        rig->open();
        return rig;
    }
    // Those of the named widgets that are on show, in the order given.
    static QStringList shownOf(const Rig &rig, const QStringList &names)
    {
        // Walks the given names rather than the widget tree, so the result follows the caller's
        // order. A name not on show is simply left out, and two lists compare equal only when both
        // the set and the order match.
        QStringList shown;
        for (const QString &name : names)
            if (rig.shown(name))
                shown.append(name);
        return shown;
    }
    // The texts of the labels on show inside a widget (headings, axis names), trimmed.
    static QStringList labelsIn(const Rig &rig, const QString &objectName)
    {
        // Stays empty when the widget is not on show. `isVisibleTo(w)` judges each label relative
        // to that widget, and labels that are blank after trimming are skipped.
        QStringList texts;
        if (QWidget *w = rig.shown(objectName))
            for (const QLabel *l : w->findChildren<QLabel *>())
                if (l->isVisibleTo(w) && !l->text().trimmed().isEmpty())
                    texts.append(l->text().trimmed());
        return texts;
    }
    static QStringList listed(const Rig &rig)
    {
        // Rows of the preset list, top to bottom. The result is empty when the list is not on
        // show.
        QStringList rows;
        if (auto *list = qobject_cast<QListWidget *>(rig.shown(QStringLiteral("presetList"))))
            for (int i = 0; i < list->count(); ++i)
                rows.append(list->item(i)->text());
        return rows;
    }
    // Where a key button (by key name) or another widget (by object name) stands on the screen.
    static QRect placeOf(const Rig &rig, const QString &what)
    {
        // The `key:` name is tried first, so a key such as `Up1` finds its button before any
        // widget that happens to share the name.
        QWidget *w = rig.shown(QStringLiteral("key:") + what);
        if (!w)
            w = rig.shown(what);
        // Rectangle in page coordinates; an empty `QRect` when neither name is on show.
        return w ? QRect(w->mapTo(rig.page(), QPoint(0, 0)), w->size()) : QRect();
    }
    static QSet<QString> keysWithButton(const Rig &rig)
    {
        // A set, so neither button order nor repeated keys change the comparison.
        QSet<QString> keys;
        for (SettingKeyButton *b : rig.page()->findChildren<SettingKeyButton *>())
            if (b->isVisibleTo(rig.page()))
                keys.insert(b->key);
        return keys;
    }
    // A drag of the Mouse Speed slider, let go; returns once its send has ended, at once (the
    // status line clears soon after, and draws the screen again).
    static long dragMouseSpeed(Rig &rig, double from, double to)
    {
        // The send and refusal counts are taken before the drag, so the wait below reacts only to
        // this drag's own outcome and not to an earlier one.
        const qsizetype sent = rig.sent().size();
        const qsizetype refused = rig.firmware->refusedWrites().size();
        rig.pressSlider("sliderTrack", from);
        rig.moveSlider("sliderTrack", to);
        // Read while the slider is still held, which gives the value the drag ended on. That is
        // the value the write must carry.
        const long shown = std::lround(rig.slider("sliderTrack")->value());
        rig.releaseSlider("sliderTrack");
        const auto *slider = qobject_cast<SliderDebounce *>(rig.shown("mouseSpeedSlider"));
        // Waits until the debounce has nothing left to send and either a new command has gone out
        // or the firmware has refused one. This covers both an accepted drag and a refused one.
        EXPECT_TRUE(slider && waitUntil([&] {
            return slider->pendingSends() == 0
                   && (rig.sent().size() > sent || rig.firmware->refusedWrites().size() > refused);
        }));
        // Runs the events queued by the send's end, so the caller sees the slider as the send left
        // it.
        QCoreApplication::processEvents();
        return shown;
    }
};

// The screen shows the model's bank A as the device holds it, asked in the model's order.
TEST_F(ThreeDigitPage, OpensOnBankAAndShowsWhatTheDeviceHolds)
{
    // One model's opening. `opening` is the exact command sequence, `registers` are preset in the
    // firmware, and `shown` pairs each drop-down with the item it should show.
    struct Case {
        const char *device;
        QBL opening;
        QList<std::pair<int, int>> registers;
        QList<std::pair<const char *, const char *>> shown;  // drop-down and the item it shows
    };
    const Case cases[] = {
        {"zorv-varrin",
         {"version;", "keyboard;", "hole;", "read100;"},
         {{901, 2}, {905, 0}, {198, 1}, {142, 23}, {907, 3}, {143, 0}},
         {{"ledDropdown", "Only A ON"},
          {"keyboardDropdown", "qwertz"},
          {"channelDropdown", "A"},
          {"modeDropdown", "Work"},
          {"ledColorDropdown", "Green"},
          {"wheelVelocityDropdown", "24"},
          {"senseFwdDropdown", "High4"}}},
        {"zorv-corvel",
         {"version;", "keyboard;", "read100;"},
         {{198, 3}, {142, 0}, {147, 2}, {146, 8}},
         {{"keyboardDropdown", "qwerty"},
          {"channelDropdown", "A"},
          {"modeDropdown", "Pad"},
          {"wheelVelocityDropdown", "1"},
          {"stickDropdown", "Left and View"},
          {"senseRightDropdown", "Low4"}}},
        {"zorv-pellin",
         {"version;", "keyboard;", "read100;"},
         {{142, 11}, {907, 1}},
         {{"keyboardDropdown", "qwerty-jis"}, {"wheelVelocityDropdown", "12"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        auto rig = rigFor(c.device);
        // Registers are set before opening, so the very first dump already carries them.
        for (const auto &[reg, value] : c.registers)
            rig->firmware->registers.insert(reg, value);
        rig->firmware->setKey(0, 0, 97, 128, 129);
        rig->firmware->setKey(0, 1, 99, 0, 0);
        // The late dump leaves time to see the screen busy and still showing the old key texts
        // before the read ends.
        rig->firmware->dump.delayMs = 300;
        // Opened with false; the test waits for busy and settles by itself below.
        rig->open(false);
        ASSERT_NE(rig->page(), nullptr);  // the host page shows the screen, not "None"
        ASSERT_TRUE(waitUntil([&] { return rig->busy(); }));
        EXPECT_EQ(rig->keyText("1"), "1 : ");  // what the maps held until the dump comes
        rig->settle();
        // An exact match: the Varrin also asks `hole;`, and no command beyond the model's opening
        // may appear.
        EXPECT_EQ(rig->sent(), c.opening);
        EXPECT_EQ(rig->keyText("1"), "1 : L-Shift + L-Ctrl + a");
        EXPECT_EQ(rig->keyText("2"), "2 : c");
        EXPECT_EQ(rig->keyText("3"), "3 : ");
        for (const auto &[dropdown, item] : c.shown)
            EXPECT_EQ(rig->dropdownValue(dropdown), item) << dropdown;
        // After the dump the status reports the keys updated and the busy layer is gone.
        EXPECT_EQ(rig->status(), text().keyUpdated);
        EXPECT_FALSE(rig->busy());
    }
}

// A bank switch shows the other bank's keys, mode and LED colour; it writes nothing.
TEST_F(ThreeDigitPage, TheChannelDropdownShowsTheOtherBank)
{
    // Only these two models have a channel drop-down; the Pellin shows just its keyboard and wheel
    // velocity drop-downs.
    for (const char *device : {"zorv-varrin", "zorv-corvel"}) {
        SCOPED_TRACE(device);
        // Only the Varrin's bar has the LED colour drop-down. For the Corvel the expected value is
        // therefore `nullopt`.
        const bool led = device == std::string("zorv-varrin");
        auto rig = rigFor(device);
        rig->firmware->setKey(0, 0, 97, 0, 0);
        // Bank B's first key. With this modifier value the screen shows it as `L-Ctrl + b` after
        // the switch.
        rig->firmware->setKey(1, 0, 98, 128, 0);
        rig->firmware->registers.insert(198, 1);  // Work on A
        rig->firmware->registers.insert(298, 2);  // Mouse on B
        rig->firmware->registers.insert(905, 0);  // A green
        rig->firmware->registers.insert(906, 0);  // B blue
        rig->open();
        EXPECT_EQ(rig->keyText("1"), "1 : a");
        EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Work");
        EXPECT_EQ(rig->dropdownValue("ledColorDropdown"), led ? std::optional<QString>("Green") : std::nullopt);

        // Clears the record, so `sent()` and `writes()` below cover only the bank switch.
        rig->forget();
        rig->choose("channelDropdown", "B");
        // A bank switch is a read of the other bank, and nothing else.
        EXPECT_EQ(rig->sent().last(), "read200;");
        EXPECT_TRUE(rig->writes().isEmpty());
        EXPECT_EQ(rig->dropdownValue("channelDropdown"), "B");
        EXPECT_EQ(rig->keyText("1"), "1 : L-Ctrl + b");
        EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Mouse");
        EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeMouse"});
        EXPECT_EQ(rig->dropdownValue("ledColorDropdown"), led ? std::optional<QString>("Blue") : std::nullopt);

        // Switching back restores bank A's key text, Work panel and colour.
        rig->choose("channelDropdown", "A");
        EXPECT_EQ(rig->keyText("1"), "1 : a");
        EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeWork"});
        EXPECT_EQ(rig->dropdownValue("ledColorDropdown"), led ? std::optional<QString>("Green") : std::nullopt);
        EXPECT_FALSE(rig->busy());
    }
}

// Each drop-down writes the shown bank's register and shows the choice; a refused write says so
// and the drop-down goes back to the item the device holds.
TEST_F(ThreeDigitPage, EveryDropdownWritesAndARefusedChoiceGoesBack)
{
    struct Case {
        const char *device;
        const char *bank;
        // The same mode is put in both banks, so the chosen drop-down's panel is on show whichever
        // bank the case uses.
        int mode;  // the device's mode in both banks, so that the drop-down's panel shows
        const char *dropdown;
        const char *item;
        QBL written;
    };
    const Case cases[] = {
        {"zorv-varrin", "A", 1, "ledDropdown", "Only B ON", {"9013;", "complete;"}},
        {"zorv-varrin", "A", 1, "ledColorDropdown", "Green", {"9050;", "complete;"}},
        {"zorv-varrin", "B", 1, "ledColorDropdown", "Green", {"906255;", "complete;"}},
        {"zorv-varrin", "B", 1, "modeDropdown", "Pad", {"2983;", "complete;"}},
        {"zorv-varrin", "A", 0, "senseFwd2Dropdown", "Ex-High", {"1487;", "complete;"}},
        {"zorv-varrin", "B", 1, "senseLeftDropdown", "Low4", {"2448;", "complete;"}},
        {"zorv-varrin", "A", 2, "senseLeftDropdown", "High1", {"1443;", "complete;"}},
        {"zorv-varrin", "A", 3, "stickDropdown", "Right Stick", {"1471;", "complete;"}},
        {"zorv-varrin", "B", 0, "wheelVelocityDropdown", "24", {"24223;", "complete;"}},
        {"zorv-corvel", "B", 2, "senseFwdDropdown", "High4", {"2430;", "complete;"}},
        {"zorv-corvel", "B", 3, "senseRightDropdown", "Low1", {"2465;", "complete;"}},
        {"zorv-corvel", "A", 1, "modeDropdown", "Game", {"1980;", "complete;"}},
        {"zorv-corvel", "B", 3, "stickDropdown", "Left and View", {"2472;", "complete;"}},
        {"zorv-corvel", "B", 0, "senseBwdDropdown", "High2", {"2452;", "complete;"}},
        {"zorv-corvel", "B", 1, "wheelVelocityDropdown", "12", {"24211;", "complete;"}},
        {"zorv-pellin", "A", 0, "wheelVelocityDropdown", "24", {"14223;", "complete;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " bank " + c.bank + " " + c.dropdown + " " + c.item);
        auto rig = rigFor(c.device);
        rig->firmware->registers.insert(198, c.mode);
        rig->firmware->registers.insert(298, c.mode);
        // Both banks get a known first key, so the refused write can be shown to leave the key
        // text unchanged.
        rig->firmware->setKey(0, 0, 122, 0, 0);
        rig->firmware->setKey(1, 0, 122, 0, 0);
        rig->open();
        const bool bankB = c.bank == std::string("B");
        if (bankB)
            rig->choose("channelDropdown", "B");
        // The starting item must exist and must differ from the target; otherwise the choice would
        // change nothing and could not be told apart from a refusal.
        const std::optional<QString> before = rig->dropdownValue(c.dropdown);
        ASSERT_TRUE(before.has_value());
        ASSERT_NE(*before, c.item);
        rig->forget();
        rig->choose(c.dropdown, c.item);
        // The shown bank's register and value, then `complete;`. For example, `2983;` writes 3 to
        // register 298, bank B's mode; 3 is Pad in the mode test.
        EXPECT_EQ(rig->writes(), c.written);
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);
        // The firmware saw no writes beyond the expected ones.
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());

        // Kept so the refused write can be shown not to redraw or re-read the keys.
        const QString shownKey = rig->keyText("1");
        // The first three characters of the expected write name the register. For example,
        // `24223;` gives `242`, the bank B partner of register 142, which held 23 when the
        // drop-down showed 24 in the opening test.
        rig->firmware->failWrites(c.written.first().left(3), 5);
        rig->forget();
        // Tries to go back to the old item; this write is refused.
        rig->choose(c.dropdown, *before);
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        // The drop-down stays on the item the device still holds, which is the one written first.
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);
        EXPECT_TRUE(rig->writes().isEmpty());  // refused at the port, and no "complete;"
        // A refusal does not trigger a re-read of the bank.
        EXPECT_FALSE(rig->sent().contains(bankB ? "read200;" : "read100;"));
        EXPECT_EQ(rig->keyText("1"), shownKey);
        EXPECT_FALSE(rig->busy());
    }
}

// The Mouse Speed slider shows the bank's speed, writes where it comes to rest and goes back there
// when the device refuses the next one.
TEST_F(ThreeDigitPage, TheMouseSpeedSliderWritesWhereItRests)
{
    for (const char *device : {"zorv-varrin", "zorv-corvel"}) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        // Register 297 holds bank B's Mouse Speed; the assert below expects the slider to show 30.
        rig->firmware->registers.insert(298, 2);  // Mouse on B
        rig->firmware->registers.insert(297, 30);
        rig->open();
        rig->choose("channelDropdown", "B");
        ASSERT_NE(rig->shown("mouseSpeedSlider"), nullptr);
        EXPECT_EQ(std::lround(rig->slider("sliderTrack")->value()), 30);
        rig->forget();
        const long rest = dragMouseSpeed(*rig, 30, 64);
        // The slider may stop a step short of the target, so the check allows a difference of one.
        // The written value is whatever it rested on.
        EXPECT_NEAR(rest, 64, 1);
        // The write is register 297 followed by the resting value, then `complete;`.
        EXPECT_EQ(rig->writes(), (QBL{"297" + QByteArray::number(qlonglong(rest)) + ";", "complete;"}));
        EXPECT_EQ(rig->firmware->value(297), rest);

        rig->firmware->failWrites("297", 5);
        rig->forget();
        // The second drag starts where the first one rested and is refused at the port.
        dragMouseSpeed(*rig, double(rest), 90);
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_TRUE(rig->writes().isEmpty());
        const auto *slider = qobject_cast<SliderDebounce *>(rig->shown("mouseSpeedSlider"));
        ASSERT_NE(slider, nullptr);
        if (rig->status() == text().writeError) {  // the line has not cleared yet, which would draw anyway
            EXPECT_EQ(std::lround(slider->shownValue()), rest);
        }
        // After settling, both the debounced value and the track are back at the last value the
        // device accepted.
        rig->settle();
        EXPECT_EQ(std::lround(slider->shownValue()), rest);
        EXPECT_EQ(std::lround(rig->slider("sliderTrack")->value()), rest);
    }
}

// Each mode chosen shows its key column and sensitivities; the keys of the others have no button.
TEST_F(ThreeDigitPage, TheModeChoosesThePanels)
{
    struct Case {
        const char *device;
        int mode;
        const char *item;  // chosen in the Mode drop-down
        QStringList panels;
        QStringList column;   // the mode panel's keys, top to bottom
        QStringList senses;   // the sensitivity and stick drop-downs on show
        QStringList labels;   // in the sensitivity panel
        // Whether the Mouse Speed slider and the stick picture are on show.
        bool slider;
        bool picture;
    };
    const QStringList four{"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"};
    const QStringList work{"P1", "Fwd", "Left", "Bwd", "Right"};
    // The Corvel's Game shows the Work panels and column; only the Varrin has a Game panel.
    const Case cases[] = {
        {"zorv-varrin", 1, "Work", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-varrin", 0, "Game", {"modeGame", "senseGame"}, {"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"},
         QStringList{"senseFwd2Dropdown"} + four, {"Fwd2 Sensitivity", "Sensitivity"}, false, false},
        {"zorv-varrin", 2, "Mouse", {"modeMouse", "senseMouse"}, {"P1"}, {"senseFwdDropdown", "senseLeftDropdown"},
         {"Sensitivity", "X", "Y"}, true, false},
        {"zorv-varrin", 3, "Pad", {"modePad", "sensePad"}, {"P1"}, four + QStringList{"stickDropdown"},
         {"Sensitivity", "X", "Y", "Z", "Rz"}, false, true},
        {"zorv-corvel", 1, "Work", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-corvel", 0, "Game", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-corvel", 2, "Mouse", {"modeMouse", "senseMouse"}, {"P1"}, {"senseFwdDropdown", "senseLeftDropdown"},
         {"Sensitivity", "X", "Y"}, true, false},
        {"zorv-corvel", 3, "Pad", {"modePad", "sensePad"}, {"P1"}, four + QStringList{"stickDropdown"},
         {"Sensitivity", "X", "Y", "Z", "Rz"}, false, true},
    };
    // One rig per device, opened on its first case. Each later case starts from the mode the
    // previous one chose, so changes between modes are tested in the listed order.
    std::map<std::string, std::unique_ptr<Rig>> screens;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " mode " + c.item);
        auto &rig = screens[c.device];
        if (!rig)
            rig = opened(c.device);
        rig->choose("modeDropdown", c.item);
        // The stored mode number for each item: Work 1, Game 0, Mouse 2, Pad 3.
        EXPECT_EQ(rig->page()->state().params.value("mode"), c.mode);
        EXPECT_EQ(shownOf(*rig, modePanels + sensePanels), c.panels);
        EXPECT_EQ(KeyPlaces(rig->page()).column("P1"), c.column);
        for (const QString &key : directionKeys)
            EXPECT_EQ(rig->keyButton(key) != nullptr, c.column.contains(key)) << key.toStdString();
        // The count over all five drop-downs catches any extra drop-down; the next line checks
        // which ones are on show.
        EXPECT_EQ(shownOf(*rig, QStringList{"senseFwd2Dropdown", "stickDropdown"} + four).size(), c.senses.size());
        EXPECT_EQ(shownOf(*rig, c.senses), c.senses);
        // The last expected panel is the sensitivity panel, which holds the headings and axis
        // names.
        const QStringList labels = labelsIn(*rig, c.panels.last());
        for (const QString &label : c.labels)
            EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " among " << labels.join('|').toStdString();
        EXPECT_EQ(rig->shown("mouseSpeedSlider") != nullptr, c.slider);
        EXPECT_EQ(rig->shown("stickPicture") != nullptr, c.picture);
        if (c.picture) {  // under the Up/Down column
            // The Up/Down column ends in `Down2` on the Varrin and in `Down` on the Corvel.
            const QString last = c.device == std::string("zorv-varrin") ? "Down2" : "Down";
            const QRect picture = placeOf(*rig, "stickPicture");
            const QRect column = placeOf(*rig, last);
            // The picture lies below the column's last key and overlaps it horizontally.
            EXPECT_GT(picture.top(), column.bottom());
            EXPECT_TRUE(picture.left() < column.right() && picture.right() > column.left());
        }
    }
}

// A value the device holds outside a control's list shows no item, stays as it is and is not
// written until the user chooses.
TEST_F(ThreeDigitPage, ValuesOutsideTheirListsShowNoItemAndAreNotWritten)
{
    struct Case {
        const char *device;
        QList<std::pair<int, int>> registers;
        // Settings that must keep the raw value the device sent, by name in the page state.
        QList<std::pair<const char *, int>> kept;
        QStringList blank;     // drop-downs on show without an item
        const char *dropdown;  // then chosen by the user ("" for none)
        const char *item;
        QBL written;
    };
    // Each case holds values past the end of their lists, such as mode 255 or keyboard 7.
    const Case cases[] = {
        {"zorv-varrin",
         {{198, 255}, {907, 7}, {901, 9}, {143, 255}, {144, 12}},
         {{"mode", 255}, {"keyboard", 7}, {"led", 9}, {"senseFwd", 255}, {"senseLeft", 12}},
         {"modeDropdown", "keyboardDropdown", "ledDropdown", "senseFwdDropdown", "senseLeftDropdown"},
         "modeDropdown", "Pad", {"1983;", "complete;"}},
        {"zorv-corvel",
         {{198, 255}, {907, 7}, {142, 40}},
         {{"mode", 255}, {"keyboard", 7}, {"wheelVel", 40}},
         {"modeDropdown", "keyboardDropdown", "wheelVelocityDropdown"},
         "wheelVelocityDropdown", "3", {"1422;", "complete;"}},
        {"zorv-corvel", {{198, 2}, {197, 180}}, {{"mouseVel", 180}}, {}, "", "", {}},
        {"zorv-pellin",
         {{142, 65535}, {907, 7}},
         {{"wheelVel", 65535}, {"keyboard", 7}},
         {"wheelVelocityDropdown", "keyboardDropdown"},
         "keyboardDropdown", "qwerty", {"9070;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        auto rig = rigFor(c.device);
        for (const auto &[reg, value] : c.registers)
            rig->firmware->registers.insert(reg, value);
        rig->open();
        QTest::qWait(SliderDebounce::debounceMs);  // a slider that sent on its own would have by now
        rig->settle();
        // The page state still holds the out-of-range numbers exactly as read.
        const ParamMap &params = rig->page()->state().params;
        for (const auto &[param, value] : c.kept)
            EXPECT_EQ(params.value(param), value) << param;
        for (const QString &dropdown : c.blank) {
            EXPECT_NE(rig->shown(dropdown), nullptr) << dropdown.toStdString();
            EXPECT_EQ(rig->dropdownValue(dropdown), std::nullopt) << dropdown.toStdString();
        }
        if (c.device != std::string("zorv-pellin")) {  // some panel pair stands in for an unknown mode
            EXPECT_EQ(shownOf(*rig, modePanels).size(), 1);
            EXPECT_EQ(shownOf(*rig, sensePanels).size(), 1);
        }
        // Opening wrote nothing, even though the values matched no item.
        EXPECT_TRUE(rig->writes().isEmpty());
        // An empty drop-down name marks a case that only checks what is kept.
        if (!*c.dropdown)
            continue;
        rig->forget();
        // Choosing an item writes it and shows it, replacing the unknown value.
        rig->choose(c.dropdown, c.item);
        EXPECT_EQ(rig->writes(), c.written);
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);
    }
}

// Up2, Down2, Fwd2 and the Game panels need version 38; while a load asks the version, the gate is
// closed whatever the last screen left.
TEST_F(ThreeDigitPage, TheVarrinVersionGate)
{
    for (const int version : {37, 38}) {
        SCOPED_TRACE(version);
        // Version 38 is the first one that opens the gate.
        const bool open = version >= 38;
        auto rig = rigFor("zorv-varrin");
        rig->firmware->version = version;
        rig->open();  // in mode Game
        EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Game");
        const KeyPlaces places(rig->page());
        for (const char *key : {"Up2", "Down2", "Fwd2"})
            EXPECT_EQ(rig->keyButton(key) != nullptr, open) << key;
        // The Up/Down column grows by `Up2` and `Down2` when the gate is open.
        const QStringList upDown = open ? QStringList{"Up1", "Down1", "Up2", "Down2"} : QStringList{"Up1", "Down1"};
        // With the gate closed, mode Game falls back to the Work panels.
        const QStringList panels = open ? QStringList{"modeGame", "senseGame"} : QStringList{"modeWork", "senseWork"};
        const QStringList column = open ? QStringList{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"}
                                        : QStringList{"P1", "Fwd", "Left", "Bwd", "Right"};
        EXPECT_EQ(places.column("Up1"), upDown);
        EXPECT_EQ(shownOf(*rig, modePanels + sensePanels), panels);
        EXPECT_EQ(places.column("P1"), column);
        EXPECT_EQ(places.of("P1").size(), open ? QSize(150, 35) : QSize(150, 40));  // the Work column is taller
        EXPECT_EQ(rig->shown("senseFwd2Dropdown") != nullptr, open);
        EXPECT_EQ(labelsIn(*rig, open ? "senseGame" : "senseWork").contains("Fwd2 Sensitivity"), open);
    }

    // The last screen left version 38; the next one's first answer is late.
    auto rig = rigFor("zorv-varrin");
    rig->firmware->version = 38;
    // Holds back the answer to the first `version;`, so the screen can be seen while the load
    // still waits for it.
    rig->firmware->silences.insert("version;", 1);
    rig->open(false);
    // Waits until the version question has gone out and the screen is busy, that is, inside the
    // load.
    ASSERT_TRUE(waitUntil([&] { return rig->sent().contains("version;") && rig->busy(); }));
    QCoreApplication::processEvents();
    // Although this firmware is at version 38, the gate is closed until the answer comes.
    EXPECT_EQ(rig->keyButton("Up2"), nullptr);
    EXPECT_EQ(rig->keyButton("Fwd2"), nullptr);
    EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeWork"});
    // Once the answer arrives the gate opens and the Game panel shows.
    rig->settle();
    EXPECT_NE(rig->keyButton("Up2"), nullptr);
    EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeGame"});
}

// Save needs a selection, Save As a name; a double click loads the file into the device; a file of
// another model, or an empty one, is refused before anything is sent; Delete asks first.
TEST_F(ThreeDigitPage, PresetsSavedLoadedRefusedAndDeleted)
{
    // Each model paired with another model, whose name heads the foreign preset file.
    const std::pair<const char *, const char *> cases[] = {
        {"zorv-varrin", "zorv-corvel"}, {"zorv-corvel", "zorv-varrin"}, {"zorv-pellin", "zorv-pellin2"}};
    for (const auto &[device, other] : cases) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        rig->firmware->setKey(0, 0, 97, 0, 0);
        rig->open();
        const QDir folder(rig->page()->state().presetFolder);
        // Save and Delete both refuse without a selected file.
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);
        rig->click("deleteButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);

        rig->forget();
        // Save As that is cancelled with no name saves nothing, sets no status and lists nothing.
        rig->click("saveAsButton");
        rig->answerText(std::nullopt);
        EXPECT_TRUE(rig->statuses.isEmpty());
        EXPECT_TRUE(listed(*rig).isEmpty());

        // Files put there meanwhile show with the next listing.
        ASSERT_TRUE(putFile(folder.filePath("another"), QByteArray(other) + "\n1 :_ b"));
        ASSERT_TRUE(putFile(folder.filePath("empty"), ""));
        rig->click("saveAsButton");
        // Saving lists the folder again, so the two files placed there meanwhile appear as well.
        rig->answerText(QStringLiteral("mine"));
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        EXPECT_EQ(listed(*rig), (QStringList{"another", "empty", "mine"}));
        // The file starts with the model name on its own line, then the first key.
        EXPECT_TRUE(fileContent(folder.filePath("mine")).startsWith(QByteArray(device) + "\n1 :_ a\n"));

        // Changes the key and saves it over the selected `mine`, row 2.
        rig->pickKey("1", "b");
        rig->clickFile(2);
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        EXPECT_TRUE(fileContent(folder.filePath("mine")).startsWith(QByteArray(device) + "\n1 :_ b\n"));

        // An unsaved change that the load must overwrite.
        rig->pickKey("1", "c");
        rig->forget();
        rig->doubleClickFile(2);
        EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));
        // The load begins with `00990;`, and key 1 then shows `b` again.
        EXPECT_EQ(rig->writes().value(0), "00990;");
        EXPECT_EQ(rig->firmware->value(100), 98);
        EXPECT_EQ(rig->keyText("1"), "1 : b");
        EXPECT_FALSE(rig->busy());

        // Row 0 is the other model's file and row 1 the empty one. Both are refused with no write,
        // and the key shown is unchanged.
        for (const int row : {0, 1}) {
            SCOPED_TRACE(row);
            rig->forget();
            rig->doubleClickFile(row);
            EXPECT_EQ(rig->lastStatus(), text().errDevice);
            EXPECT_TRUE(rig->writes().isEmpty());
            EXPECT_EQ(rig->keyText("1"), "1 : b");
            EXPECT_FALSE(rig->busy());
        }

        rig->clickFile(2);
        rig->click("deleteButton");
        // Declining the question keeps the file; confirming deletes it and lists the folder again.
        rig->answerQuestion(false);
        EXPECT_TRUE(QFile::exists(folder.filePath("mine")));
        rig->click("deleteButton");
        rig->answerQuestion(true);
        EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
        EXPECT_FALSE(QFile::exists(folder.filePath("mine")));
        EXPECT_EQ(listed(*rig), (QStringList{"another", "empty"}));
    }
}

// Which keys, rows, columns, bars and panels each model shows, in either direction.
TEST_F(ThreeDigitPage, WhatEachModelShowsInEitherDirection)
{
    struct Model {
        const char *view;
        QStringList leftPanel;
        QStringList dropdowns;
        // Pellin has none, as it has no mode.
        QStringList panels;  // in mode Game on a version that opens the gate
    };
    const QStringList common{"deviceView", "presetList", "saveButton", "saveAsButton", "deleteButton",
                             "firmwareUpdateButton"};
    const QStringList four{"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"};
    const Model varrin{"VarrinView", common + QStringList{"stickAdjustmentButton", "macroEditorButton", "allKeyClearButton"},
                       barDropdowns, QStringList{"modeGame", "senseGame", "senseFwd2Dropdown"} + four};
    const Model corvel{"CorvelView", common + QStringList{"stickAdjustmentButton", "allKeyClearButton"},
                       {"keyboardDropdown", "channelDropdown", "modeDropdown", "wheelVelocityDropdown"},
                       QStringList{"modeWork", "senseWork"} + four};
    const Model pellin{"PellinView", common + QStringList{"macroEditorButton", "allKeyClearButton"},
                       {"keyboardDropdown", "wheelVelocityDropdown"}, {}};

    struct Case {
        const char *device;
        const char *direction;
        const Model *model;
        // Each row names its first key; `KeyPlaces` must find the keys in this order.
        QList<QStringList> rows;     // left to right
        QList<QStringList> columns;  // top to bottom
        // Each key's top must lie below the bottom of the key before it.
        QStringList topToBottom;  // keys of successive rows
        // Each entry's left edge must not lie left of the previous entry's right edge. In flip the
        // order runs the other way.
        QStringList lowerRow;     // the lower row's columns left to right: a key of each, or its panel
        QList<std::pair<const char *, QSize>> sizes;
    };
    const QStringList p2{"P2", "A", "B", "X", "Y"};
    const QStringList p3{"P3", "AA", "BB", "XX", "YY"};
    const QStringList game{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"};
    const QStringList work{"P1", "Fwd", "Left", "Bwd", "Right"};
    const QStringList upDown{"Up1", "Down1", "Up2", "Down2"};
    // In flip each row runs right to left, while the columns and the top-to-bottom order stay the
    // same.
    const Case cases[] = {
        {"zorv-varrin", "std", &varrin,
         {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"11", "12", "13", "14", "15"},
          {"16", "17", "18", "19", "20"}, {"Z1", "Z2", "Z3", "Z4"}},
         {p2, p3, upDown, game},
         {"1", "6", "11", "16", "P2", "Z1"},
         {"P2", "P1", "senseGame", "Up1", "P3"},
         {{"1", {140, 30}}, {"P2", {140, 35}}, {"P3", {140, 35}}, {"Up1", {140, 35}}, {"Z1", {140, 35}}, {"P1", {150, 35}}}},
        {"zorv-varrin", "flip", &varrin,
         {{"5", "4", "3", "2", "1"}, {"10", "9", "8", "7", "6"}, {"15", "14", "13", "12", "11"},
          {"20", "19", "18", "17", "16"}, {"Z4", "Z3", "Z2", "Z1"}},
         {p2, p3, upDown, game},
         {"1", "6", "11", "16", "P2", "Z1"},
         {"P3", "Up1", "P1", "senseGame", "P2"},
         {{"1", {140, 30}}, {"P2", {140, 40}}, {"P3", {140, 35}}, {"Up1", {140, 35}}, {"Z1", {140, 35}}}},
        {"zorv-corvel", "std", &corvel,
         {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"11", "12", "13", "14", "15"}},
         {work, {"Up", "Down"}},
         {"1", "6", "11", "P1"},
         {"P1", "senseWork", "Up"},
         {{"1", {140, 35}}, {"P1", {150, 40}}, {"Up", {140, 35}}}},
        {"zorv-corvel", "flip", &corvel,
         {{"5", "4", "3", "2", "1"}, {"10", "9", "8", "7", "6"}, {"15", "14", "13", "12", "11"}},
         {work, {"Up", "Down"}},
         {"1", "6", "11", "P1"},
         {"P1", "senseWork", "Up"},
         {{"1", {140, 40}}, {"P1", {150, 40}}, {"Up", {140, 35}}}},
        {"zorv-pellin", "std", &pellin, {{"1", "2", "3", "4", "5"}}, {}, {}, {}, {{"1", {140, 40}}, {"5", {140, 40}}}},
        {"zorv-pellin", "flip", &pellin, {{"1", "2", "3", "4", "5"}}, {}, {}, {}, {{"1", {140, 40}}, {"5", {140, 40}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.direction);
        auto rig = opened(c.device, c.direction);
        ASSERT_NE(rig->page(), nullptr);
        // The page's class tells which model view the host chose.
        EXPECT_STREQ(rig->page()->metaObject()->className(), c.model->view);
        const QStringList names = keyNamesOf(c.device);
        // The keys with a visible button are exactly the model's declared keys.
        EXPECT_EQ(keysWithButton(*rig), QSet<QString>(names.begin(), names.end()));
        EXPECT_EQ(shownOf(*rig, leftPanelParts), c.model->leftPanel);
        EXPECT_EQ(shownOf(*rig, barDropdowns), c.model->dropdowns);
        EXPECT_EQ(shownOf(*rig, panelParts), c.model->panels);
        // A model with a channel drop-down offers exactly the banks A and B.
        if (c.model->dropdowns.contains("channelDropdown")) {
            EXPECT_EQ(qobject_cast<DropdownItem *>(rig->shown("channelDropdown"))->fields().items,
                      (QStringList{"A", "B"}));
        }

        const KeyPlaces places(rig->page());
        for (const QStringList &row : c.rows)
            EXPECT_EQ(places.row(row.first()), row);
        for (const QStringList &column : c.columns)
            EXPECT_EQ(places.column(column.first()), column);
        for (qsizetype i = 1; i < c.topToBottom.size(); ++i)
            EXPECT_GT(places.of(c.topToBottom[i]).top(), places.of(c.topToBottom[i - 1]).bottom())
                << c.topToBottom[i].toStdString();
        for (qsizetype i = 1; i < c.lowerRow.size(); ++i)
            EXPECT_GE(placeOf(*rig, c.lowerRow[i]).left(), placeOf(*rig, c.lowerRow[i - 1]).right())
                << c.lowerRow[i - 1].toStdString() << " before " << c.lowerRow[i].toStdString();
        // Sizes in pixels, which vary by model, direction and column.
        for (const auto &[key, size] : c.sizes)
            EXPECT_EQ(places.of(key).size(), size) << key;
    }
}

}  // namespace
