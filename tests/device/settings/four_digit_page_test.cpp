// The Hollin, Quillet and Nembra screens driven as a user would, against their models' emulated
// firmware: what each screen shows, what each control sends, and how it bears refusals.
#include "setting_page_fixture.h"
#include "support/writeSpacing.h"
#include "support/keyPlaces.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/navigationStack.h"
#include "common/widget/sliderTrack.h"
#include "device/deviceSetting.h"
#include "device/device_registry.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "device/settings/condition_panel.h"
#include "stkAdjust.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

// A namespace of its own: the test files of a folder are compiled together.
namespace fourDigitScreens {

using QBL = QList<QByteArray>;

// What tells the three screens apart, as far as a user sees.
struct Model {
    // Registry name of the model; model() matches it exactly, and rigFor and DeviceRegistry::get
    // take it as their device argument.
    const char *device;
    // Expected class name of the page the screen opens, checked against its meta-object once the
    // dump has settled.
    const char *view;
    // Direction passed to rigFor when a test gives none; the layout test expects every other
    // direction to draw mirrored.
    const char *hand;      // the standard direction
    const char *mirrored;  // the other one
    // Number of channels; the channel drop-down lists labels 1 to this count, and the last
    // channel's index is one less.
    int channels;
    // Highest LED value: the value at a slider's right end, and the upper bound a preset's LED
    // rows must respect to be written.
    int ledMax;
    QList<std::pair<int, int>> dots;  // an LED value and what the dot shows for it
    // Items of the mode drop-down in order; an item's index is the value written, so modes.at(1)
    // writes 1.
    QStringList modes;
    // Device name that is written as the first line of a preset file, so that this model refuses
    // to load it.
    const char *otherModel;
};

// Returns the table entry for a registry name by linear search. The reference points into a
// function-local static array, so it stays valid after the call. An unknown name throws instead of
// returning a default.
const Model &model(const QString &device)
{
    static const Model models[] = {
        {"zorv-hollin", "HollinView", "std", "flip", 10, 127, {{0, 0}, {1, 28}, {64, 186}, {127, 255}},
         {"Game", "Work", "Mouse", "Pad"}, "zorv-quillet"},
        {"zorv-quillet", "QuilletView", "rh", "lh", 10, 31, {{0, 0}, {1, 53}, {16, 186}, {31, 252}},
         {"Mouse", "Scroll", "Key"}, "zorv-nembra"},
        {"zorv-nembra", "NembraView", "rh", "lh", 5, 31, {{0, 0}, {1, 53}, {16, 186}, {31, 252}},
         {"Mouse", "Scroll", "Key"}, "zorv-quillet"},
    };
    for (const Model &m : models)
        if (device == QLatin1String(m.device))
            return m;
    // Reached only when no entry matched, for example a misspelt parameter in the instantiation.
    throw std::invalid_argument("no four-digit model");
}

// Position of a key name in the registry's key list. QList::indexOf gives -1 for an unknown name,
// and the cast narrows qsizetype to int.
int keyIndex(const QString &device, const QString &key)
{
    return int(DeviceRegistry::get(device)->keyNames.indexOf(key));
}

// A parameter write on a channel: "0", the register, the value.
QByteArray offsetWrite(int channel, int offset, int value)
{
    // The register is 50 per channel plus 100 plus the offset. For example, channel 1, offset 5,
    // value 3 gives register 155 and the write "01553;". Channel 0, offset 2, value 10 gives
    // "010210;".
    return "0" + QByteArray::number(50 * channel + 100 + offset) + QByteArray::number(value) + ";";
}

QStringList itemsOf(const SettingsScreenRig &rig, const char *dropdown)
{
    const auto *d = qobject_cast<DropdownItem *>(rig.shown(dropdown));
    return d ? d->fields().items : QStringList{"<none>"};
}

// Colour of the LED dot. A missing dot yields 0, and qRgb(0, 0, 0) carries a full alpha byte, so a
// missing dot still fails a check for black.
QRgb dotColor(const SettingsScreenRig &rig)
{
    const auto *dot = rig.page()->findChild<LedDot *>("ledDot");
    return dot ? dot->color() : 0;
}

// The parameter rows of a preset file given other values.
void editPreset(const QString &file, const QList<std::pair<QString, QString>> &values)
{
    // Rewrites every line that starts with the name, " :_ " and a space. A name with no such line
    // leaves the file as it was. ASSERT_TRUE returns from this void function, so a failed open
    // stops the edit.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on '\n' and joining on '\n' below leaves the file's untouched lines and line ends
    // as they were.
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    f.close();
    for (const auto &[name, value] : values)
        for (QString &line : lines)
            if (line.startsWith(name + " :_ "))
                line = name + " :_ " + value;
    // Truncate, so a shorter value leaves no tail of the old content behind it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n').toUtf8());
}

// Replaces the whole file. Tests use it to restore a saved preset or to write one that the screen
// must refuse.
void writeFile(const QString &file, const QByteArray &content)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The cases that name their models themselves.
class FourDigitPageDetails : public SettingPageFixture {};

// Each case runs once per model name given in the instantiation at the end of the file.
class FourDigitPage : public SettingPageFixture, public ::testing::WithParamInterface<const char *> {
protected:
    QString device() const { return QString::fromLatin1(GetParam()); }
    // Looked up again on every call; model() returns a reference into static storage, so this
    // costs no copy.
    const Model &m() const { return model(device()); }
    bool hollin() const { return device() == "zorv-hollin"; }
    // Builds a rig for the parameter's model. The direction defaults to the model's standard one,
    // so cases that do not care about layout see the unmirrored screen.
    std::unique_ptr<SettingsScreenRig> screen(const char *direction = nullptr)
    {
        return rigFor(device(), QString::fromLatin1(direction ? direction : m().hand));
    }
    int key(const QString &name) const { return keyIndex(device(), name); }
    // Number of keys the registry lists for the model. A preset load sends four writes for each of
    // them.
    int keyCount() const { return int(DeviceRegistry::get(device())->keyNames.size()); }
    // The four writes of a key on a channel: code, inner and outer modifier, Fn flag.
    QBL keyWrites(int channel, const QString &name, int code, int inner, int outer, int fnFlag) const
    {
        // Turns the key name into its registry index and lets the fixture form the four writes.
        return SettingsLogicFixture::keyWrites(channel, key(name), code, inner, outer, fnFlag);
    }
};

// The device reports channel index 2, so the screen must fetch that channel, label it "3" and show
// its keys before the user touches anything.
TEST_P(FourDigitPage, OpensOnTheDevicesChannelShowingItsKeysAndSwitchesChannel)
{
    auto rig = screen();
    FirstGenerationFirmware &fw = rig->firmware.firstGeneration();
    // Index 2 is shown as label "3" and is requested as "channel03;", zero-padded to two digits.
    fw.currentChannel = 2;
    fw.registers.insert(fw.keyboardRegister(), 2);  // azerty
    fw.setKey(2, key("1"), 122, 0, 0);              // "w" on an azerty keyboard
    fw.setKey(2, key("2"), 99, 128, 129);
    fw.setKey(2, key("3"), 32, 0, 0, 1);  // a function key
    // Only the last channel gets key 1 set to 97, so the later switch can be told apart from
    // channel 2 by the text "q".
    const int last = m().channels - 1;
    fw.setKey(last, key("1"), 97, 0, 0);
    // Opened without waiting for the dump, so the key text can be checked before any reply has
    // arrived.
    rig->open(false);
    EXPECT_EQ(rig->keyText("1"), "1 : ");  // before the dump: a device out of the box
    rig->settle();
    EXPECT_STREQ(rig->page()->metaObject()->className(), m().view);
    // "curCh;" appears only on opening. The channel switch below sends the same sequence without
    // it.
    EXPECT_EQ(rig->sent(), (QBL{"curCh;", "version;", "releaseWait;", "keyboard;", "channel03;"}));
    EXPECT_EQ(rig->keyText("1"), "1 : w");
    EXPECT_EQ(rig->keyText("2"), "2 : L-Shift + L-Ctrl + c");
    EXPECT_EQ(rig->keyText("3"), "3 : Macro.1");
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "3");
    EXPECT_EQ(rig->dropdownValue("keyboardDropdown"), "azerty");
    EXPECT_EQ(rig->status(), text().keyUpdated);
    EXPECT_FALSE(rig->busy());
    // Labels run from 1 to the model's channel count, not from 0.
    EXPECT_EQ(itemsOf(*rig, "channelDropdown"), numberKeys(1, m().channels));
    EXPECT_EQ(itemsOf(*rig, "modeDropdown"), m().modes);
    EXPECT_EQ(itemsOf(*rig, "keyboardDropdown"), (QStringList{"qwerty", "qwerty-jis", "azerty", "qwertz"}));

    // The last channel, by its label.
    rig->forget();
    // Chosen by its label. For the Nembra that is "5", so the request is "channel05;". For the
    // Hollin and Quillet it is "10", so the request is "channel10;".
    rig->choose("channelDropdown", QString::number(m().channels));
    EXPECT_EQ(rig->sent(), (QBL{"version;", "releaseWait;", "keyboard;",
                                "channel" + QByteArray::number(m().channels).rightJustified(2, '0') + ";"}));
    EXPECT_EQ(fw.shownChannel(), last);
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), QString::number(m().channels));
    // Code 97 under the azerty keyboard set earlier. Its text shows the new channel's keys are the
    // ones displayed.
    EXPECT_EQ(rig->keyText("1"), "1 : q");
    // Switching channel only reads, and the port is closed again once the exchange is over.
    EXPECT_TRUE(rig->writes().isEmpty());
    EXPECT_FALSE(rig->busy());
    EXPECT_EQ(ports().openPorts(), 0);
}

// Each drop-down writes its value on the shown channel and closes with "complete;"; refused, it
// shows what the device still holds.
TEST_P(FourDigitPage, EveryDropdownWritesAndARefusalPutsItsValueBack)
{
    // One drop-down step. The accepted item is chosen first and the refused item next, so after
    // the refusal the drop-down must show the accepted item again.
    struct Choice {
        const char *dropdown;
        const char *item;
        int offset;
        int value;
        const char *refused;  // another item, whose write is refused
    };
    // Hollin steps are ordered so each drop-down is on show when chosen. Work brings up the four
    // sensitivity drop-downs, Game adds senseFwd2Dropdown, and Pad brings up stickDropdown. The
    // other models only have the mode drop-down.
    const QList<Choice> choices =
        hollin() ? QList<Choice>{{"modeDropdown", "Work", 0, 1, "Mouse"},
                                 {"senseFwdDropdown", "High1", 5, 3, "Low1"},
                                 {"senseLeftDropdown", "Low2", 6, 6, "High4"},
                                 {"senseBwdDropdown", "High3", 7, 1, "Low4"},
                                 {"senseRightDropdown", "Low4", 8, 8, "Normal"},
                                 {"modeDropdown", "Game", 0, 0, "Pad"},
                                 {"senseFwd2Dropdown", "Middle", 13, 4, "Ex-High"},
                                 {"modeDropdown", "Pad", 0, 3, "Work"},
                                 {"stickDropdown", "Right Stick", 9, 1, "Left and View"},
                                 {"senseFwdDropdown", "Low3", 5, 7, "High2"}}
                 : QList<Choice>{{"modeDropdown", "Scroll", 0, 1, "Mouse"}, {"modeDropdown", "Key", 0, 2, "Scroll"}};
    auto rig = screen();
    rig->open();
    // Label "2" is channel index 1, which is why every expected write uses offsetWrite(1, ...).
    // For example, High1 is written as "01553;".
    rig->choose("channelDropdown", "2");
    for (const Choice &c : choices) {
        SCOPED_TRACE(std::string(c.dropdown) + " " + c.item);
        rig->forget();
        rig->choose(c.dropdown, c.item);
        EXPECT_EQ(rig->writes(), (QBL{offsetWrite(1, c.offset, c.value), "complete;"}));
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);

        // The emulated firmware now refuses writes to this drop-down's register on channel 1.
        rig->firmware->failRegisterWrites(rig->firmware->paramRegister(1, c.offset), 5);
        rig->forget();
        rig->choose(c.dropdown, c.refused);
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_TRUE(rig->writes().isEmpty());  // the refused write never arrived, nor a close
        // The drop-down returns to the item the device still holds, the one accepted just before.
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);
        EXPECT_FALSE(rig->busy());
    }
}

TEST_P(FourDigitPage, AnLedSliderShowsWhileDraggedAndWritesOnceWhenLetGo)
{
    auto rig = screen();
    // The three LED registers of channel 0 (offsets 2, 3 and 4) start at 0. The slider writes
    // below go to channel 0 and the dot starts black.
    for (int offset : {2, 3, 4})
        rig->firmware->registers.insert(rig->firmware->paramRegister(0, offset), 0);
    rig->open();
    SliderTrack *red = rig->slider("ledRSlider");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->valueAt(0), 0);
    // The right edge reaches the model's maximum: 127 for the Hollin and 31 for the others.
    EXPECT_EQ(red->valueAt(red->width()), m().ledMax);
    // ledMax + 1 divisions: every stop is a multiple of ledMax / (ledMax + 1), so that rounded, every
    // value can be stored.
    for (int x = 0; x <= red->width(); ++x) {
        // For the Quillet the step is 31/32. A slider value of 31/32 times 32/31 gives exactly 1,
        // and a value of 31 gives 32; any other result fails the check.
        const double stop = red->valueAt(x) * (m().ledMax + 1) / m().ledMax;
        EXPECT_NEAR(stop, std::round(stop), 1e-6) << x;
    }
    EXPECT_EQ(dotColor(*rig), qRgb(0, 0, 0));

    struct Drag {
        const char *component;  // R, G or B
        int value;
        int dot;
    };
    QList<Drag> drags;
    // The red drags run through the model's pairs in reverse, for example 127, 64, 1, 0 on the
    // Hollin, so red ends at 0. The refusal step below relies on that.
    for (auto at = m().dots.crbegin(); at != m().dots.crend(); ++at)
        drags.append({"R", at->first, at->second});
    // Green goes to the third pair and blue to the second. With red back at 0, the Hollin dot
    // shows (0, 186, 0) and then (0, 186, 28).
    drags.append({"G", m().dots.at(2).first, m().dots.at(2).second});
    drags.append({"B", m().dots.at(1).first, m().dots.at(1).second});
    // Dot channels expected on show. They change as soon as a slider moves.
    std::map<std::string, int> dot{{"R", 0}, {"G", 0}, {"B", 0}};
    // Values the device holds. Each drag presses at the component's last written value, so
    // pressing alone changes nothing.
    std::map<std::string, int> value{{"R", 0}, {"G", 0}, {"B", 0}};
    for (const Drag &d : drags) {
        SCOPED_TRACE(std::string(d.component) + " " + std::to_string(d.value));
        const QString slider = QStringLiteral("led%1Slider").arg(d.component);
        const QString number = QStringLiteral("led%1Value").arg(d.component);
        rig->forget();
        rig->pressSlider(slider, value[d.component]);
        rig->moveSlider(slider, d.value);
        dot[d.component] = d.dot;
        EXPECT_EQ(rig->label(number), QString::number(d.value));
        EXPECT_EQ(dotColor(*rig), qRgb(dot["R"], dot["G"], dot["B"]));
        // Dragging only redraws; nothing reaches the device until release.
        EXPECT_TRUE(rig->sent().isEmpty());
        rig->releaseSlider(slider);
        // Red, green and blue sit at offsets 2, 3 and 4.
        const int offset = d.component == std::string("R") ? 2 : d.component == std::string("G") ? 3 : 4;
        // One release gives exactly one value write followed by "ledColor;".
        EXPECT_EQ(rig->writes(), (QBL{offsetWrite(0, offset, d.value), "ledColor;"}));
        EXPECT_EQ(rig->label(number), QString::number(d.value));
        value[d.component] = d.value;
    }

    // Refused: the number, the slider and the dot go back to what the device holds.
    rig->firmware->failRegisterWrites(rig->firmware->paramRegister(0, 2), 5);
    rig->forget();
    // Pressed at 0, the value red holds after the reversed drags.
    rig->pressSlider("ledRSlider", 0);
    rig->moveSlider("ledRSlider", 1);
    rig->releaseSlider("ledRSlider");
    EXPECT_EQ(rig->lastStatus(), text().writeError);
    EXPECT_EQ(rig->label("ledRValue"), "0");
    EXPECT_EQ(std::lround(rig->slider("ledRSlider")->value()), 0);
    EXPECT_EQ(qRed(dotColor(*rig)), 0);
    // A refused value write is not followed by "ledColor;".
    EXPECT_EQ(rig->firmware->receivedCount("ledColor;"), 0);
}

// Values the device holds outside the screen's lists are shown as no choice and never sent back.
TEST_P(FourDigitPage, OutOfRangeValuesAreShownAndNotSent)
{
    auto rig = screen();
    // 255 is outside every model's mode list.
    rig->firmware->registers.insert(rig->firmware->paramRegister(0, 0), 255);  // mode
    // 200 is above the Hollin's 127 and the Quillet's and Nembra's 31.
    rig->firmware->registers.insert(rig->firmware->paramRegister(0, 2), 200);  // red
    rig->open();
    EXPECT_EQ(rig->dropdownValue("modeDropdown"), std::nullopt);
    // Opening does not clamp or rewrite the stored values.
    EXPECT_TRUE(rig->writes().isEmpty());

    rig->forget();
    rig->pressSlider("ledGSlider", 0);
    // Only green moves. Its write alone is sent and red's 200 stays on the device.
    rig->moveSlider("ledGSlider", 1);
    rig->releaseSlider("ledGSlider");
    EXPECT_EQ(rig->writes(), (QBL{offsetWrite(0, 3, 1), "ledColor;"}));

    rig->forget();
    // The second item writes value 1, its index in the list, and the drop-down then shows it.
    rig->choose("modeDropdown", m().modes.at(1));
    EXPECT_EQ(rig->writes(), (QBL{offsetWrite(0, 0, 1), "complete;"}));
    EXPECT_EQ(rig->dropdownValue("modeDropdown"), m().modes.at(1));
}

TEST_P(FourDigitPage, APresetIsSavedLoadedPacedRefusedAndDeleted)
{
    auto rig = screen();
    FirstGenerationFirmware &fw = rig->firmware.firstGeneration();
    fw.setKey(0, key("1"), 99, 128, 0);
    fw.setKey(0, key("2"), 32, 0, 0, 1);  // Macro.1
    // Offset and value pairs on channel 0: the three LED values (blue at the model's maximum),
    // then mode 1, offsets 5 and 6 at 2 and 8, offset 13 at 5 and offset 9 at 1.
    const std::pair<int, int> stored[] = {{2, 10}, {3, 0}, {4, m().ledMax}, {0, 1}, {5, 2}, {6, 8}, {13, 5}, {9, 1}};
    for (const auto &[offset, value] : stored)
        fw.registers.insert(fw.paramRegister(0, offset), value);
    rig->open();
    // No file is selected yet, so Save can only report errFileSelect.
    rig->click("saveButton");
    EXPECT_EQ(rig->lastStatus(), text().errFileSelect);
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("mine"));
    EXPECT_EQ(rig->lastStatus(), text().presetSaved);
    // The preset is named as typed, with no extension added.
    const QString file = QDir(rig->page()->state().presetFolder).filePath("mine");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});
    rig->clickFile(0);
    // With the file selected, Save overwrites it in place and reports success.
    rig->click("saveButton");
    EXPECT_EQ(rig->lastStatus(), text().presetSaved);
    // Cancelled, neither Save as nor Delete does anything.
    rig->forget();
    rig->click("saveAsButton");
    // nullopt answers the name dialog as cancelled.
    rig->answerText(std::nullopt);
    rig->click("deleteButton");
    rig->answerQuestion(false);
    // Neither cancelled action set any status at all.
    EXPECT_TRUE(rig->statuses.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});

    // Loaded onto channel 2: the keys, then the model's settings 200 ms apart.
    rig->choose("channelDropdown", "2");
    // Channel index 1 holds no key assignments before the load.
    EXPECT_EQ(rig->keyText("1"), "1 : ");
    rig->forget();
    rig->doubleClickFile(0);
    QBL settings;
    // Hollin parameter writes arrive in this order, the mode last, each closed by "complete;".
    // Every model then writes its three LED values, each closed by "ledColor;".
    const int hollinOrder[] = {5, 6, 7, 8, 13, 9, 0};
    if (hollin())
        for (int offset : hollinOrder)
            settings += QBL{offsetWrite(1, offset, fw.value(fw.paramRegister(0, offset))), "complete;"};
    for (int offset : {2, 3, 4})
        settings += QBL{offsetWrite(1, offset, fw.value(fw.paramRegister(0, offset))), "ledColor;"};
    const QBL writes = rig->writes();
    // One leading write, four per registry key in key order, and then the parameter pairs.
    ASSERT_EQ(writes.size(), 1 + 4 * keyCount() + settings.size());
    EXPECT_EQ(writes.first(), "00990;");
    // The key at registry index i fills writes 1 + 4i to 4 + 4i, so the key at index 0 takes
    // writes 1 to 4.
    EXPECT_EQ(writes.mid(1 + 4 * key("1"), 4), keyWrites(1, "1", 99, 128, 0, 0));
    EXPECT_EQ(writes.mid(1 + 4 * key("2"), 4), keyWrites(1, "2", 32, 0, 0, 1));
    EXPECT_EQ(writes.mid(1 + 4 * keyCount()), settings);
    for (const QByteArray &w : writes)
        EXPECT_FALSE(w.startsWith(offsetWrite(1, 12, 0).left(4))) << "rotation written: " << w.toStdString();
    QList<qint64> starts;
    // Collects the arrival time of each command beginning "01". The count check expects exactly
    // one per parameter pair, since settings holds a write and its closing command for each
    // parameter.
    for (const ReceivedCommand &r : rig->device.received())
        if (r.command.startsWith("01"))
            starts.append(r.atMs);
    ASSERT_EQ(starts.size(), settings.size() / 2);
    // The mean gap must be at least what 200 ms between writes gives for this count, using the
    // fixture's scale.
    EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));
    EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));
    EXPECT_EQ(rig->keyText("1"), "1 : L-Ctrl + c");
    EXPECT_EQ(rig->keyText("2"), "2 : Macro.1");
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "2");
    // The label shows red's saved value of 10.
    EXPECT_EQ(rig->label("ledRValue"), "10");
    if (hollin()) {
        EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Work");
        // Offset 5 was saved as 2, which the drop-down shows as High2.
        EXPECT_EQ(rig->dropdownValue("senseFwdDropdown"), "High2");
    }
    EXPECT_FALSE(rig->busy());

    // Another model's file, and one gone since the list was made: refused, each for its reason,
    // nothing written.
    const QString refusal = QStringLiteral("Error:\nThe preset file is not for this device.");
    // The first line names another model and the rest is one key row. The screen must refuse it
    // before sending anything.
    writeFile(file, QByteArray(m().otherModel) + "\n1 :_ a\n");
    rig->forget();
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->lastStatus(), refusal);
    EXPECT_TRUE(rig->sent().isEmpty());
    EXPECT_FALSE(rig->busy());
    // The list still holds "mine" after the file is removed, so the double-click reaches a path
    // that no longer exists.
    ASSERT_TRUE(QFile::remove(file));
    rig->forget();
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->lastStatus(), QStringLiteral("Error:\nThe preset file could not be read. It does not exist."));
    EXPECT_TRUE(rig->sent().isEmpty());
    EXPECT_FALSE(rig->busy());

    // Saved again so that a file exists for the confirmed delete.
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("mine"));
    rig->clickFile(0);
    rig->click("deleteButton");
    // Confirmed, so the file is removed and the list is refreshed to empty.
    rig->answerQuestion(true);
    EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
}

// The register of a parameter on a channel, as its writes begin.
QByteArray registerOf(int channel, int offset) { return offsetWrite(channel, offset, 0).left(4); }

// True when any write begins with the given prefix.
bool writesTo(const QBL &writes, const QByteArray &reg)
{
    return std::any_of(writes.cbegin(), writes.cend(), [&](const QByteArray &w) { return w.startsWith(reg); });
}

// A hand-edited preset value that the screen cannot show never reaches the device, however the
// rest of the file fares; the ends of the ranges do.
TEST_F(FourDigitPageDetails, APresetValueOutOfRangeIsNotWritten)
{
    // taken marks the values at the end of a range, which must still be written. The others are
    // one step outside a range and must not be.
    struct Case {
        const char *name;
        const char *value;
        int offset;
        bool taken;
    };
    // Hollin cases cover each parameter it loads, plus red at 128 against its maximum of 127.
    // Quillet cases test red at 32 against 31, and green at -1 below 0.
    const std::pair<const char *, QList<Case>> models[] = {
        {"zorv-hollin",
         {{"mode", "4", 0, false}, {"senseFwd", "9", 5, false}, {"senseLeft", "-1", 6, false},
          {"senseFwd2", "8", 13, false}, {"stickMode", "3", 9, false}, {"ledR", "128", 2, false},
          {"ledR", "127", 2, true}}},
        {"zorv-quillet", {{"ledR", "32", 2, false}, {"ledG", "-1", 3, false}, {"ledR", "31", 2, true}}},
    };
    for (const auto &[device, cases] : models) {
        // Uses the standard direction of each model.
        auto rig = rigFor(device, device == std::string("zorv-hollin") ? "std" : "rh");
        rig->open();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("odd"));
        const QString file = QDir(rig->page()->state().presetFolder).filePath("odd");
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Bytes of the freshly saved preset, restored before every case so that each case differs
        // from it in one value only.
        const QByteArray original = saved.readAll();
        saved.close();
        // Loads go to channel index 1, so the expected writes use offsetWrite(1, ...).
        rig->choose("channelDropdown", "2");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(device) + " " + c.name + " " + c.value);
            writeFile(file, original);
            editPreset(file, {{c.name, c.value}});
            rig->forget();
            rig->doubleClickFile(0);
            if (c.taken) {
                // Both accepted cases are red, which is why the red label is checked against the
                // written value.
                EXPECT_TRUE(rig->writes().contains(offsetWrite(1, c.offset, QByteArray(c.value).toInt())));
                EXPECT_EQ(rig->label("ledRValue"), c.value);
            } else {
                // Checks the register prefix rather than a whole write, so no value at all may
                // reach that register.
                EXPECT_FALSE(writesTo(rig->writes(), registerOf(1, c.offset)));
            }
            // The emulated firmware reports no stray writes for the load.
            EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
            EXPECT_FALSE(rig->busy());
        }
    }
}

// A preset the screen saved from a device holding values off its lists loads again: the keys and
// the values in range are written, the others are not, and the status says which the load left
// out (the Quillet's load writes no mode).
TEST_F(FourDigitPageDetails, APresetSavedFromValuesOffTheListsLoads)
{
    // Parameter values placed on channel 0 before saving. leftOut is the part of the load status
    // that names each refused row and the range it takes.
    struct Case {
        const char *device;
        QList<std::pair<int, int>> values;  // parameter offset, value
        const char *leftOut;
    };
    // The Hollin refuses mode 255 and senseFwd 9. The Quillet refuses red 200, and its mode of 255
    // is simply not loaded, so only red is named.
    const Case cases[] = {
        {"zorv-hollin", {{0, 255}, {5, 9}}, "mode 255 (line 57; it takes 0 to 3), senseFwd 9 (line 62; it takes 0 to 8)"},
        {"zorv-quillet", {{0, 255}, {2, 200}}, "ledR 200 (line 39; it takes 0 to 31)"},
    };
    for (const auto &[device, values, leftOut] : cases) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device, device == std::string("zorv-hollin") ? "std" : "rh");
        // Key index 0 on channel 0 gets code 97. The load must copy it to channel index 1.
        rig->firmware->setKey(0, 0, 97, 0, 0);
        for (const auto &[offset, value] : values)
            rig->firmware->registers.insert(rig->firmware->paramRegister(0, offset), value);
        rig->open();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("own"));
        // The load goes to channel index 1, so no write there can come from the save.
        rig->choose("channelDropdown", "2");
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), text().presetLoaded
                                         + " Left as the device holds them, as the file's values are not ones they take: "
                                         + leftOut + ".");
        const QBL writes = rig->writes();
        EXPECT_TRUE(writes.contains("110097;")) << writes.join(' ').toStdString();  // the first key, "a"
        for (const auto &[offset, value] : values)
            EXPECT_FALSE(writesTo(writes, registerOf(1, offset))) << offset;
        // Blue comes after the refused rows, so its write shows the load went on past them.
        EXPECT_TRUE(writesTo(writes, registerOf(1, 4)));  // blue
        EXPECT_FALSE(rig->busy());
    }
}

// The Hollin's mode chooses its key and sensitivity panels; any other value is drawn as Game.
TEST_F(FourDigitPageDetails, HollinModePanelsFollowTheMode)
{
    // modePanel and sensePanel name the only panels of each kind that may be on show.
    struct Case {
        int mode;
        const char *modePanel;
        const char *sensePanel;  // "" for none
        QStringList panelKeys;   // top to bottom
        QSize keySize;           // of the panel's keys
        QStringList texts;       // the labels of both panels, top to bottom
    };
    // Game layout, which also stands for any mode value the list does not name.
    const QStringList game{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"};
    const QStringList gameTexts{"Fwd2 Sensitivity", "Sensitivity"};
    // Modes 7 and 255 lie outside the mode list and must be drawn exactly as Game (mode 0).
    const Case cases[] = {
        {1, "modeWork", "senseWork", {"P1", "Fwd", "Left", "Bwd", "Right"}, {150, 40}, {"Sensitivity"}},
        {0, "modeGame", "senseGame", game, {150, 35}, gameTexts},
        {2, "modeMouse", "", {"P1"}, {140, 35}, {}},
        {3, "modePad", "sensePad", {"P1"}, {140, 35}, {"Stick Emulation", "Sensitivity", "X ", "Y ", "Z ", "Rz"}},
        {7, "modeGame", "senseGame", game, {150, 35}, gameTexts},
        {255, "modeGame", "senseGame", game, {150, 35}, gameTexts},
    };
    // Every mode is checked in both directions, so mirroring must not change which panels appear.
    for (const char *direction : {"std", "flip"}) {
        auto rig = rigFor("zorv-hollin", direction);
        rig->open();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(direction) + " mode " + std::to_string(c.mode));
            // 100 is the register offsetWrite gives for channel 0, offset 0, the mode.
            rig->firmware->registers.insert(100, c.mode);
            // Choosing label "1" fetches channel index 0 again, so the page redraws from the mode
            // just stored.
            rig->choose("channelDropdown", "1");
            const bool pad = c.mode == 3;
            // Exactly one mode panel is on show.
            for (const char *panel : {"modeWork", "modeGame", "modeMouse", "modePad"})
                EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.modePanel)) << panel;
            // At most one sensitivity panel is on show; Mouse has none.
            for (const char *panel : {"senseWork", "senseGame", "sensePad"})
                EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.sensePanel)) << panel;
            // The key column headed by P1 lists the mode panel's keys. Work has no Fwd2.
            EXPECT_EQ(KeyPlaces(rig->page()).column("P1"), c.panelKeys);
            for (const QString &key : c.panelKeys)
                EXPECT_EQ(KeyPlaces(rig->page()).of(key).size(), c.keySize) << key.toStdString();
            QStringList texts;
            for (const char *panel : {c.modePanel, c.sensePanel}) {
                // An empty panel name stands for no panel, so Mouse adds no texts.
                QWidget *shown = *panel ? rig->shown(panel) : nullptr;
                // Labels are collected from the mode panel and then the sensitivity panel. Hidden
                // or empty labels are skipped.
                for (const QLabel *l : shown ? shown->findChildren<QLabel *>() : QList<QLabel *>())
                    if (l->isVisibleTo(shown) && !l->text().isEmpty())
                        texts.append(l->text());
            }
            EXPECT_EQ(texts, c.texts);
            for (const char *sense : {"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"})
                EXPECT_EQ(rig->shown(sense) != nullptr, *c.sensePanel != 0) << sense;
            // senseFwd2Dropdown goes with the Game layout, including modes 7 and 255.
            EXPECT_EQ(rig->shown("senseFwd2Dropdown") != nullptr, c.modePanel == std::string("modeGame"));
            // The Game and Work drop-downs stand level with the keys they set.
            if (c.mode != 2 && c.mode != 3) {
                const KeyPlaces places(rig->page());
                for (const auto &[dropdown, key] : {std::pair{"senseFwd2Dropdown", "Fwd2"}, {"senseFwdDropdown", "Fwd"},
                                                    {"senseLeftDropdown", "Left"}, {"senseBwdDropdown", "Bwd"},
                                                    {"senseRightDropdown", "Right"}}) {
                    QWidget *d = rig->shown(dropdown);
                    if (!d)
                        continue;
                    // Vertical centre of the drop-down in page coordinates. KeyPlaces gives the
                    // key rectangles in the same coordinates.
                    const int middle = d->mapTo(rig->page(), d->rect().center()).y();
                    const QRect button = places.of(key);
                    EXPECT_TRUE(middle >= button.top() && middle <= button.bottom())
                        << dropdown << " at " << middle << ", " << key << " from " << button.top() << " to "
                        << button.bottom();
                }
            }
            // The stick drop-down and its picture belong to Pad only, and the picture lies inside
            // modePad.
            EXPECT_EQ(rig->shown("stickDropdown") != nullptr, pad);
            const auto *picture = qobject_cast<QLabel *>(rig->shown("stickPicture"));
            EXPECT_EQ(picture != nullptr, pad);
            if (pad && picture) {
                EXPECT_TRUE(rig->shown("modePad")->isAncestorOf(picture));
                EXPECT_FALSE(picture->pixmap().isNull());
                EXPECT_EQ(picture->size(), QSize(120, 75));
            }
            // Modes below 4 show their item. Modes 7 and 255 show no choice even though their
            // panels are drawn as Game.
            EXPECT_EQ(rig->dropdownValue("modeDropdown"),
                      c.mode < 4 ? std::optional<QString>(model("zorv-hollin").modes.at(c.mode)) : std::nullopt);
            // Redrawing the panels sends no writes.
            EXPECT_TRUE(rig->writes().isEmpty());
        }
    }
}

TEST_F(FourDigitPageDetails, KeyAreasPerModelAndDirection)
{
    using Line = ShownLine;
    // Short names for the two directions a line of keys can run.
    constexpr ShownLine::Along Row = ShownLine::Row, Column = ShownLine::Column;
    // lines lists expected rows and columns of keys. leftToRight lists keys or panels whose left
    // edges must rise strictly. heights pairs a key with its button height. withoutButton lists
    // the keys that have no button.
    struct Case {
        const char *device;
        const char *direction;
        QList<Line> lines;
        QStringList leftToRight;  // keys heading the lower columns, or panels, by their left edge
        QList<std::pair<const char *, int>> heights;
        bool alignedRight;  // the Hollin's number rows
        QStringList withoutButton;
    };
    // Keys that have no button on the Hollin screen in either direction.
    const QStringList hollinHidden{"V1", "V2", "V3"};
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
    // Mirrored directions reverse each number row, and the number keys grow from 35 to 40 in
    // height. The columns keep their contents but swap their left-to-right order.
    const Case cases[] = {
        {"zorv-hollin", "std",
         QList<Line>{{"1", Row, numberKeys(1, 6)}, {"7", Row, numberKeys(7, 11)}, {"12", Row, numberKeys(12, 16)},
                     {"17", Row, numberKeys(17, 22)}, {"Y1", Row, {"Y1", "Y2", "Y3", "Y4"}}} + hollinColumns,
         {"P2", "modeGame", "senseGame", "Up1", "P3", "Z1"},
         {{"1", 35}, {"22", 35}, {"P2", 35}, {"Z1", 35}},
         false,
         hollinHidden},
        {"zorv-hollin", "flip",
         QList<Line>{{"1", Row, numberKeys(1, 6, true)}, {"7", Row, numberKeys(7, 11, true)},
                     {"12", Row, numberKeys(12, 16, true)}, {"17", Row, numberKeys(17, 22, true)},
                     {"Y1", Row, {"Y4", "Y3", "Y2", "Y1"}}} + hollinColumns,
         {"Z1", "P3", "Up1", "modeGame", "senseGame", "P2"},
         {{"1", 40}, {"22", 40}, {"P2", 40}, {"Z1", 35}},
         true,
         hollinHidden},
        {"zorv-quillet", "rh",
         QList<Line>{{"1", Row, numberKeys(1, 4)}, {"5", Row, numberKeys(5, 8)}, {"9", Row, numberKeys(9, 12)},
                     {"13", Row, numberKeys(13, 16)}, {"1", Column, {"1", "5", "9", "13"}}} + quilletColumns,
         {"P2", "P1", "Fwd"},
         {{"1", 35}, {"16", 35}, {"P2", 35}},
         false,
         {"Z1", "Z2"}},
        {"zorv-quillet", "lh",
         QList<Line>{{"1", Row, numberKeys(1, 4, true)}, {"5", Row, numberKeys(5, 8, true)},
                     {"9", Row, numberKeys(9, 12, true)}, {"13", Row, numberKeys(13, 16, true)},
                     {"4", Column, {"4", "8", "12", "16"}}} + quilletColumns,
         {"Fwd", "P1", "P2"},
         {{"1", 40}, {"16", 40}, {"P2", 35}},
         false,
         {"Z1", "Z2"}},
        {"zorv-nembra", "rh", QList<Line>{{"1", Row, numberKeys(1, 4)}} + nembraColumns, {"Up1", "P3", "P1", "Fwd"},
         {{"1", 35}, {"4", 35}, {"Up1", 35}, {"Fwd", 35}}, false, {"V1"}},
        {"zorv-nembra", "lh", QList<Line>{{"1", Row, numberKeys(1, 4, true)}} + nembraColumns, {"Fwd", "P1", "P3", "Up1"},
         {{"1", 40}, {"4", 40}, {"Up1", 35}, {"Fwd", 35}}, false, {"V1"}},
    };
    // Any direction but the standard one is drawn mirrored.
    QList<std::pair<const Case *, QString>> runs;
    // Each non-standard direction runs again as "xx", an unknown direction that must give the same
    // mirrored layout.
    for (const Case &c : cases) {
        runs.append({&c, c.direction});
        if (c.direction != std::string("std") && c.direction != std::string("rh"))
            runs.append({&c, QStringLiteral("xx")});
    }
    // Each run builds its own rig, so no layout state carries over between directions.
    for (const auto &[run, direction] : runs) {
        const Case &c = *run;
        SCOPED_TRACE(std::string(c.device) + " " + direction.toStdString());
        auto rig = rigFor(c.device, direction);
        rig->open();
        QWidget *page = rig->page();
        ASSERT_NE(page, nullptr);
        const KeyPlaces places(page);
        for (const Line &line : c.lines) {
            SCOPED_TRACE(line.key);
            EXPECT_EQ(places.line(line), line.keys);
        }
        QList<int> lefts;
        // A panel's left edge is mapped into page coordinates, and a key's is read from KeyPlaces.
        // A missing one gives -1.
        for (const QString &name : c.leftToRight) {
            if (name.startsWith("mode") || name.startsWith("sense")) {
                QWidget *panel = rig->shown(name);
                lefts.append(panel ? panel->mapTo(page, QPoint(0, 0)).x() : -1);
            } else {
                lefts.append(places.of(name).isNull() ? -1 : places.of(name).left());
            }
        }
        // A -1 anywhere fails this check: either it comes first, or it follows a non-negative
        // value and breaks the sort.
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()) && lefts.first() >= 0)
            << c.leftToRight.join(' ').toStdString();
        // No two edges are equal, so the order is strictly left to right.
        EXPECT_EQ(QSet<int>(lefts.begin(), lefts.end()).size(), lefts.size());
        for (const auto &[key, height] : c.heights)
            EXPECT_EQ(places.of(key).height(), height) << key;
        // Hollin rows starting with 7, 12 and 17 line up with row 1 on the left edge in the
        // standard direction and on the right edge when mirrored.
        if (c.device == std::string("zorv-hollin")) {
            for (const char *outer : {"7", "12", "17"}) {
                if (c.alignedRight)
                    EXPECT_EQ(places.of(outer).right(), places.of("1").right()) << outer;
                else
                    EXPECT_EQ(places.of(outer).left(), places.of("1").left()) << outer;
            }
        }
        // Every key has a button on show but those only presets and All Key Clear reach.
        for (const QString &key : DeviceRegistry::get(c.device)->keyNames)
            EXPECT_EQ(rig->keyButton(key) != nullptr, !c.withoutButton.contains(key)) << key.toStdString();
        // The reverse check: no button on the page belongs to a listed key.
        for (SettingKeyButton *b : page->findChildren<SettingKeyButton *>())
            EXPECT_FALSE(c.withoutButton.contains(b->key)) << b->key.toStdString();
    }
}

// The left panel and the strip per model, and the pages their buttons open with the screen's
// port, name and parameter map; closing them reloads nothing.
TEST_P(FourDigitPage, TheButtonsAndThePagesTheyOpen)
{
    // Every model must show the widgets in the list below; the stick adjustment button appears
    // only on the Hollin.
    auto rig = screen();
    rig->open();
    for (const char *name : {"deviceView", "presetList", "saveButton", "saveAsButton", "deleteButton",
                             "firmwareUpdateButton", "macroEditorButton", "allKeyClearButton", "channelDropdown",
                             "modeDropdown", "mouseSettingButton", "ledDot", "ledRSlider", "ledGSlider", "ledBSlider",
                             "ledRValue", "ledGValue", "ledBValue", "keyboardDropdown", "otherSettingButton"})
        EXPECT_NE(rig->shown(name), nullptr) << name;
    EXPECT_EQ(rig->shown("stickAdjustmentButton") != nullptr, hollin());
    const auto sizeOf = [&](const char *name) { return rig->shown(name) ? rig->shown(name)->size() : QSize(); };
    EXPECT_EQ(sizeOf("presetList"), QSize(250, 150));
    // The Quillet's device view is 270 by 240 and the Nembra's is 270 by 270.
    if (!hollin()) {
        EXPECT_EQ(sizeOf("deviceView"), device() == "zorv-quillet" ? QSize(270, 240) : QSize(270, 270));
    }
    // Mode and sensitivity panels, and the stick widgets, exist only on the Hollin.
    if (!hollin()) {
        for (const char *name : {"modeWork", "modeGame", "modeMouse", "modePad", "senseWork", "senseGame",
                                 "sensePad", "senseFwdDropdown", "senseFwd2Dropdown", "stickDropdown", "stickPicture"})
            EXPECT_EQ(rig->shown(name), nullptr) << name;
    }

    rig->forget();
    // Address of the page's parameter map. Each opened page must hold this same object, not a
    // copy.
    const ParamMap *params = &rig->page()->logic().params();
    // Gives the logic state of the page opened on top of the stack. Any other page type gives
    // nullptr, which fails the assertion below.
    const auto opened = [](QWidget *page) -> const DevicePageLogic * {
        if (auto *p = qobject_cast<MouseCursorSetting *>(page))
            return &p->state();
        if (auto *p = qobject_cast<Preference *>(page))
            return &p->state();
        if (auto *p = qobject_cast<StickAdjust *>(page))
            return &p->state();
        return nullptr;
    };
    QStringList buttons{"mouseSettingButton", "otherSettingButton"};
    if (hollin())
        buttons.append("stickAdjustmentButton");
    for (const QString &button : buttons) {
        SCOPED_TRACE(button.toStdString());
        rig->click(button);
        const DevicePageLogic *page = opened(rig->stack->top());
        ASSERT_NE(page, nullptr);
        // The opened page talks to the same port and device name as the screen.
        EXPECT_EQ(page->address, rig->portName);
        EXPECT_EQ(page->deviceName, device());
        EXPECT_EQ(page->params.get(), params);
        // Popping and settling must bring the screen itself back to the top.
        rig->stack->pop(rig->stack->top());
        rig->settle();
        EXPECT_EQ(rig->stack->top(), rig->host.data());
    }
    // A channel reload would show as a "channel" command or "curCh;", as on opening.
    for (const QByteArray &command : rig->sent())
        EXPECT_FALSE(command.startsWith("channel") || command == "curCh;") << command.toStdString();
}

// Each test name gets the device name after its first five characters, "zorv-", so the suffix
// reads hollin, quillet or nembra.
INSTANTIATE_TEST_SUITE_P(Models, FourDigitPage, ::testing::Values("zorv-hollin", "zorv-quillet", "zorv-nembra"),
                         [](const auto &info) { return std::string(info.param).substr(5); });

}  // namespace fourDigitScreens
