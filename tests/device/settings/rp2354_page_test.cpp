#include "setting_page_fixture.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/navigationStack.h"
#include "device/deviceSetting.h"
#include "i18n/fileTexts.h"
#include "common/widget/sliderTrack.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "device/settings/condition_panel.h"
#include "firmUpdate.h"
#include "stkAdjust.h"

#include <QFile>

#include <cmath>

namespace {

using QBL = QList<QByteArray>;

// The RP2354 screens driven as a user would, against their models' emulated firmware.
class Rp2354Page : public SettingPageFixture, public ::testing::WithParamInterface<const char *> {
protected:
    QString device() const { return QString::fromLatin1(GetParam()); }
    std::unique_ptr<SettingsScreenRig> opened()
    {
        auto rig = rigFor(device());
        rig->open();
        return rig;
    }
    // The four writes of a key on a channel: code, inner and outer modifier, Fn flag.
    QBL keyWrites(int channel, const QString &key, int code, int inner, int outer, int fnFlag) const
    {
        return SettingsLogicFixture::keyWrites(channel, keyIndex(device(), key), code, inner, outer, fnFlag);
    }
};

TEST_P(Rp2354Page, OpensOnTheDevicesChannelInItsLayoutAndChangesChannel)
{
    auto rig = rigFor(device());
    rig->firmware->registers.insert(rig->firmware->keyboardRegister(), 2);  // azerty
    rig->firmware->currentChannel = 1;
    rig->firmware->setKey(1, keyIndex(device(), "1"), 122, 0, 0, 0);  // "w" in azerty
    rig->firmware->setKey(0, keyIndex(device(), "1"), 97, 0, 0, 0);   // "q"
    rig->open(false);
    EXPECT_EQ(rig->keyText("1"), "1 : ");  // before the dump: the empty defaults
    rig->settle();
    EXPECT_EQ(rig->sent(), (QBL{"curCh;", "version;", "releaseWait;", "keyboard;", "channel02;"}));
    EXPECT_EQ(rig->keyText("1"), "1 : w");
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "2");
    EXPECT_EQ(rig->dropdownValue("keyboardDropdown"), "azerty");
    EXPECT_EQ(rig->status(), text().keyUpdated);
    EXPECT_FALSE(rig->busy());

    rig->forget();
    rig->choose("channelDropdown", "1");
    EXPECT_EQ(rig->sent().last(), "channel01;");
    EXPECT_EQ(rig->keyText("1"), "1 : q");
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "1");

    // A channel whose dump does not come: the read error, nothing of it shown, and the selection
    // back on the channel whose values are on screen.
    rig->firmware->dump.silent = true;
    rig->choose("channelDropdown", "2");
    EXPECT_EQ(rig->lastStatus(), text().readError);
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "1");
    EXPECT_EQ(rig->keyText("1"), "1 : q");
    EXPECT_FALSE(rig->busy());
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_P(Rp2354Page, AnLedSliderShowsWhileDraggedAndWritesOnceWhenLetGo)
{
    auto rig = rigFor(device());
    const QByteArray ledG = paramWrite(device(), 0, "ledG", 0);
    rig->firmware->registers.insert(ledG.mid(0, 4).toInt(), 10);
    rig->open();
    EXPECT_EQ(rig->label("ledGValue"), "10");
    rig->forget();
    rig->pressSlider("ledGSlider", 30);
    rig->moveSlider("ledGSlider", 64);
    const int shown = rig->label("ledGValue").toInt();
    EXPECT_EQ(shown, 64);
    EXPECT_EQ(std::lround(rig->slider("ledGSlider")->value()), shown);
    EXPECT_EQ(rig->page()->findChild<LedDot *>("ledDot")->color(), qRgb(0, 186, 0));
    EXPECT_TRUE(rig->sent().isEmpty());
    rig->releaseSlider("ledGSlider");
    EXPECT_EQ(rig->writes(), (QBL{paramWrite(device(), 0, "ledG", shown), "ledColor;"}));
    EXPECT_EQ(rig->label("ledGValue"), QString::number(shown));

    // A drag whose write fails puts the slider back where the drag began.
    rig->firmware->failWrites(ledG.left(4), 5);
    rig->pressSlider("ledGSlider", 100);
    rig->moveSlider("ledGSlider", 120);
    rig->releaseSlider("ledGSlider");
    EXPECT_EQ(rig->lastStatus(), text().writeError);
    EXPECT_EQ(rig->label("ledGValue"), QString::number(shown));
    EXPECT_EQ(std::lround(rig->slider("ledGSlider")->value()), shown);
}

TEST_P(Rp2354Page, APresetIsSavedLoadedOntoAnotherChannelAndDeleted)
{
    auto rig = rigFor(device());
    rig->firmware->setKey(0, keyIndex(device(), "1"), 97, 0, 0, 0);
    rig->open();
    rig->click("saveButton");
    EXPECT_EQ(rig->lastStatus(), text().errFileSelect);  // nothing selected in an empty list

    // A name the folder cannot take (a folder stands there) is reported and lists nothing new.
    const QDir folder(rig->page()->state().presetFolder);
    ASSERT_TRUE(folder.mkpath("taken/inside"));
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("taken"));
    EXPECT_EQ(rig->lastStatus(), fileSaveErrorText(FileFault::NotRegularFile));
    EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
    ASSERT_TRUE(QDir(folder.filePath("taken")).removeRecursively());

    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("mine"));
    EXPECT_EQ(rig->lastStatus(), text().presetSaved);
    const QString file = folder.filePath("mine");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});

    // A single tap only selects.
    rig->forget();
    rig->clickFile(0);
    EXPECT_EQ(rig->page()->state().selectedFileIndex, 0);
    EXPECT_TRUE(rig->sent().isEmpty());

    rig->choose("channelDropdown", "2");
    EXPECT_EQ(rig->keyText("1"), "1 : ");
    // A refused preset request loads nothing, and says so.
    rig->firmware->failWrites("setPreset;", 5);
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->lastStatus(), text().writeError + " The device keeps its settings: the preset was not applied.");
    EXPECT_EQ(rig->keyText("1"), "1 : ");
    EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 0);

    rig->doubleClickFile(0);
    EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 1);
    EXPECT_EQ(rig->firmware->value(1100 + keyIndex(device(), "1")), 97);
    EXPECT_EQ(rig->keyText("1"), "1 : a");
    EXPECT_EQ(rig->dropdownValue("channelDropdown"), "2");
    EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));

    rig->click("deleteButton");
    rig->answerQuestion(true);
    EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
}

// A key string too long for its button loses its modifiers first, so the key itself stays in view;
// the whole string shows on hover. A string that fits shows whole, with no hover text.
TEST_P(Rp2354Page, AKeyButtonKeepsTheKeyOfALongAssignmentInView)
{
    auto rig = opened();
    const struct {
        const char *keyString;
        const char *key;
        std::optional<bool> shortened;  // nothing: as the model's button width has it
    } cases[] = {
        {"a", "a", false},
        {"R-Command + L-Command + MediaPlayPause", "MediaPlayPause", true},
        {"R-Shift + Macro.12", "Macro.12", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyString);
        rig->pickKey("1", QString::fromLatin1(c.keyString));
        const SettingKeyButton *button = rig->keyButton("1");
        ASSERT_NE(button, nullptr);
        const QString whole = "1 : " + QString::fromLatin1(c.keyString);
        EXPECT_EQ(button->text(), whole);
        const QString visible = button->visibleText();
        EXPECT_TRUE(visible.startsWith("1 : ") && visible.endsWith(QLatin1String(c.key))) << visible.toStdString();
        EXPECT_LE(button->fontMetrics().horizontalAdvance(visible), button->width() - 16) << visible.toStdString();
        EXPECT_EQ(button->toolTip(), visible == whole ? QString() : whole);
        if (c.shortened) {
            EXPECT_EQ(visible != whole, *c.shortened) << visible.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, Rp2354Page,
                         ::testing::Values("zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"));

// The cases that name their models themselves.
class Rp2354PageDetails : public SettingPageFixture {};

// The mode and the settings of its panels, each written on the shown channel and closed by
// "complete;"; a refused write leaves the drop-down on what the device holds.
TEST_F(Rp2354PageDetails, ModeAndPanelChoicesAreWrittenAndShown)
{
    struct Choice {
        const char *dropdown;
        const char *item;
        const char *param;
        int value;
        const char *shownKey;  // a key whose button the chosen mode shows ("" for none)
    };
    struct Case {
        const char *device;
        QList<Choice> choices;
    };
    const Case cases[] = {
        {"zorv-quillet2", {{"modeDropdown", "Key", "mode", 2, ""}}},
        {"zorv-ostrel",
         {{"modeDropdown", "Game", "mode", 1, "Fwd2"},
          {"senseFwd2Dropdown", "OFF", "senseFwd2", 0, ""},
          {"senseFwdDropdown", "Normal", "senseFwd", 4, ""},
          {"modeDropdown", "Pad", "mode", 3, "P2"},
          {"stickDropdown", "Left and View", "stickMode", 2, ""},
          {"senseRightDropdown", "Low4", "senseRight", 8, ""}}},
        {"zorv-kaddo",
         {{"modeDropdown", "Work", "mode", 1, "Fwd"},
          {"senseLeftDropdown", "High1", "senseLeft", 3, ""},
          {"modeDropdown", "Game", "mode", 0, "Fwd2"},
          {"senseFwd2Dropdown", "Ex-High", "senseFwd2", 7, ""},
          {"modeDropdown", "Mouse", "mode", 2, "P1"},
          {"modeDropdown", "Pad", "mode", 3, "P1"},
          {"stickDropdown", "Right Stick", "stickMode", 1, ""}}},
    };
    for (const Case &c : cases) {
        auto rig = rigFor(c.device);
        rig->open();
        rig->choose("channelDropdown", "2");
        for (const Choice &choice : c.choices) {
            SCOPED_TRACE(std::string(c.device) + " " + choice.dropdown + " " + choice.item);
            rig->forget();
            rig->choose(choice.dropdown, choice.item);
            EXPECT_EQ(rig->writes(), (QBL{paramWrite(c.device, 1, choice.param, choice.value), "complete;"}));
            EXPECT_EQ(rig->dropdownValue(choice.dropdown), choice.item);
            if (*choice.shownKey) {
                EXPECT_NE(rig->keyButton(choice.shownKey), nullptr);
            }
        }
        const Choice &last = c.choices.last();
        const QString other = rig->page()->findChild<DropdownItem *>(last.dropdown)->fields().items.first();
        rig->firmware->failWrites(paramWrite(c.device, 1, last.param, 0).left(4), 5);
        rig->choose(last.dropdown, other);
        EXPECT_EQ(rig->lastStatus(), text().writeError) << c.device;
        EXPECT_EQ(rig->dropdownValue(last.dropdown), last.item) << c.device;
    }
}

// The device menu and the condition panel open their pages on top of the screen, not waited for,
// with the screen's port, name and its own parameter map; the screen reloads nothing when they
// close.
TEST_F(Rp2354PageDetails, ButtonsOpenTheirPagesWithTheScreensValues)
{
    auto rig = rigFor("zorv-ostrel");
    rig->open();
    rig->forget();
    const QString port = rig->page()->address;
    const ParamMap *params = &rig->page()->logic().params();
    const auto deviceLogic = [](QWidget *page) -> const DevicePageLogic * {
        if (auto *p = qobject_cast<StickAdjust *>(page))
            return &p->state();
        if (auto *p = qobject_cast<MouseCursorSetting *>(page))
            return &p->state();
        if (auto *p = qobject_cast<Preference *>(page))
            return &p->state();
        return nullptr;
    };
    for (const char *button : {"stickAdjustmentButton", "mouseSettingButton", "otherSettingButton"}) {
        SCOPED_TRACE(button);
        rig->click(button);
        const DevicePageLogic *opened = deviceLogic(rig->stack->top());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->address, port);
        EXPECT_EQ(opened->deviceName, "zorv-ostrel");
        EXPECT_EQ(opened->params.get(), params);
        rig->stack->pop(rig->stack->top());
        rig->settle();
        EXPECT_EQ(rig->stack->top(), rig->host.data());
    }
    rig->click("firmwareUpdateButton");
    const auto *firmware = qobject_cast<FirmUpdate *>(rig->stack->top());
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->address, port);
    EXPECT_EQ(firmware->deviceName, "zorv-ostrel");
    rig->stack->pop(rig->stack->top());
    rig->settle();
    for (const QByteArray &command : rig->sent())
        EXPECT_FALSE(command.startsWith("channel") || command == "curCh;") << command.toStdString();
}

// Values the device reports outside a drop-down's list show no item and are kept.
TEST_F(Rp2354PageDetails, OutOfRangeValuesShowNoItemAndAreKept)
{
    auto rig = rigFor("zorv-ostrel");
    const std::pair<const char *, int> values[] = {
        {"mode", 7}, {"senseFwd", 9}, {"senseLeft", -1}, {"ledR", -1}, {"ledG", 128}, {"ledB", 64}};
    for (const auto &[param, value] : values)
        rig->firmware->registers.insert(paramWrite("zorv-ostrel", 0, param, 0).left(4).toInt(), value);
    rig->firmware->registers.insert(rig->firmware->keyboardRegister(), 9);
    rig->open();
    const ParamMap &params = rig->page()->state().params;
    EXPECT_EQ(params.value("mode"), 7);
    EXPECT_EQ(params.value("keyboard"), 9);
    EXPECT_EQ(rig->dropdownValue("modeDropdown"), std::nullopt);
    EXPECT_EQ(rig->dropdownValue("keyboardDropdown"), std::nullopt);
    EXPECT_EQ(rig->dropdownValue("senseFwdDropdown"), std::nullopt);   // the Work panel: mode 7 has no name
    EXPECT_EQ(rig->dropdownValue("senseLeftDropdown"), std::nullopt);
    EXPECT_EQ(rig->dropdownValue("senseBwdDropdown"), "High4");
    // -1 and 128 doubled keep their low 8 bits: 254 and 0.
    EXPECT_EQ(rig->page()->findChild<LedDot *>("ledDot")->color(), qRgb(255, 0, 186));
    EXPECT_EQ(rig->label("ledRValue"), "-1");

    rig->choose("modeDropdown", "Mouse");
    EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Mouse");
}

}  // namespace
