// Each drop-down of the page writes its value on the unit on show and shows it; refused, it shows
// what the device still holds and nothing is read, stated once over the models.
#include "setting_page_fixture.h"

#include "device/deviceSetting.h"

#include <optional>

namespace {

using QBL = QList<QByteArray>;

class DropdownWrites : public SettingPageFixture {};

// Each drop-down writes its value on the unit on show and shows it, closed as the model wants; the
// keys the chosen mode shows are on show. Refused, for the item shown before or another, the write
// never arrives, nor a close, nothing is read again, and the drop-down and the keys stay as the
// device holds them. The channel models make their choices one after another on channel 2, as a
// user does; the bank models each on a fresh screen in the mode that shows the drop-down's panel.
TEST_F(DropdownWrites, OnTheShownUnitAndARefusalKeepsWhatTheDeviceHolds)
{
    struct Choice {
        const char *dropdown;
        const char *item;
        QBL written;
        const char *refused;   // the item whose write is refused ("" for the one shown before)
        const char *shownKey;  // a key whose button the chosen mode shows ("" for none)
    };
    struct Case {
        const char *device;
        const char *unit;                       // chosen first
        QList<std::pair<int, int>> registers;  // held by the device
        int registerDigits;                     // of the writes, before the value
        QList<Choice> choices;
    };
    const auto on2 = [](const char *device, const char *param, int value) {
        return QBL{parameterWriteOf(device, 1, param, value), "complete;"};
    };
    const Case cases[] = {
        {"zorv-varrin", "A", {{198, 1}, {298, 1}}, 3, {{"ledDropdown", "Only B ON", {"9013;", "complete;"}, "", ""}}},
        {"zorv-varrin", "A", {{198, 1}, {298, 1}}, 3, {{"ledColorDropdown", "Green", {"9050;", "complete;"}, "", ""}}},
        {"zorv-varrin", "B", {{198, 1}, {298, 1}}, 3, {{"ledColorDropdown", "Green", {"906255;", "complete;"}, "", ""}}},
        {"zorv-varrin", "B", {{198, 1}, {298, 1}}, 3, {{"modeDropdown", "Pad", {"2983;", "complete;"}, "", ""}}},
        {"zorv-varrin", "A", {{198, 0}, {298, 0}}, 3, {{"senseFwd2Dropdown", "Ex-High", {"1487;", "complete;"}, "", ""}}},
        {"zorv-varrin", "B", {{198, 1}, {298, 1}}, 3, {{"senseLeftDropdown", "Low4", {"2448;", "complete;"}, "", ""}}},
        {"zorv-varrin", "A", {{198, 2}, {298, 2}}, 3, {{"senseLeftDropdown", "High1", {"1443;", "complete;"}, "", ""}}},
        {"zorv-varrin", "A", {{198, 3}, {298, 3}}, 3, {{"stickDropdown", "Right Stick", {"1471;", "complete;"}, "", ""}}},
        {"zorv-varrin", "B", {{198, 0}, {298, 0}}, 3, {{"wheelVelocityDropdown", "24", {"24223;", "complete;"}, "", ""}}},
        {"zorv-corvel", "B", {{198, 2}, {298, 2}}, 3, {{"senseFwdDropdown", "High4", {"2430;", "complete;"}, "", ""}}},
        {"zorv-corvel", "B", {{198, 3}, {298, 3}}, 3, {{"senseRightDropdown", "Low1", {"2465;", "complete;"}, "", ""}}},
        {"zorv-corvel", "A", {{198, 1}, {298, 1}}, 3, {{"modeDropdown", "Game", {"1980;", "complete;"}, "", ""}}},
        {"zorv-corvel", "B", {{198, 3}, {298, 3}}, 3, {{"stickDropdown", "Left and View", {"2472;", "complete;"}, "", ""}}},
        {"zorv-corvel", "B", {{198, 0}, {298, 0}}, 3, {{"senseBwdDropdown", "High2", {"2452;", "complete;"}, "", ""}}},
        {"zorv-corvel", "B", {{198, 1}, {298, 1}}, 3, {{"wheelVelocityDropdown", "12", {"24211;", "complete;"}, "", ""}}},
        {"zorv-pellin", "", {{198, 0}, {298, 0}}, 3, {{"wheelVelocityDropdown", "24", {"14223;", "complete;"}, "", ""}}},
        {"zorv-hollin", "2", {}, 4,
         {{"modeDropdown", "Work", {"01501;", "complete;"}, "Mouse", "Fwd"},
          {"senseFwdDropdown", "High1", {"01553;", "complete;"}, "Low1", ""},
          {"senseLeftDropdown", "Low2", {"01566;", "complete;"}, "High4", ""},
          {"senseBwdDropdown", "High3", {"01571;", "complete;"}, "Low4", ""},
          {"senseRightDropdown", "Low4", {"01588;", "complete;"}, "Normal", ""},
          {"modeDropdown", "Game", {"01500;", "complete;"}, "Pad", "Fwd2"},
          {"senseFwd2Dropdown", "Middle", {"01634;", "complete;"}, "Ex-High", ""},
          {"modeDropdown", "Pad", {"01503;", "complete;"}, "Work", "P1"},
          {"stickDropdown", "Right Stick", {"01591;", "complete;"}, "Left and View", ""},
          {"senseFwdDropdown", "Low3", {"01557;", "complete;"}, "High2", ""}}},
        {"zorv-quillet", "2", {}, 4,
         {{"modeDropdown", "Scroll", {"01501;", "complete;"}, "Mouse", ""},
          {"modeDropdown", "Key", {"01502;", "complete;"}, "Scroll", ""}}},
        {"zorv-nembra", "2", {}, 4,
         {{"modeDropdown", "Scroll", {"01501;", "complete;"}, "Mouse", ""},
          {"modeDropdown", "Key", {"01502;", "complete;"}, "Scroll", ""}}},
        {"zorv-quillet2", "2", {}, 4, {{"modeDropdown", "Key", on2("zorv-quillet2", "mode", 2), "Mouse", ""}}},
        {"zorv-ostrel", "2", {}, 4,
         {{"modeDropdown", "Game", on2("zorv-ostrel", "mode", 1), "Work", "Fwd2"},
          {"senseFwd2Dropdown", "OFF", on2("zorv-ostrel", "senseFwd2", 0), "Middle", ""},
          {"senseFwdDropdown", "Normal", on2("zorv-ostrel", "senseFwd", 4), "High1", ""},
          {"modeDropdown", "Pad", on2("zorv-ostrel", "mode", 3), "Mouse", "P2"},
          {"stickDropdown", "Left and View", on2("zorv-ostrel", "stickMode", 2), "Right Stick", ""},
          {"senseRightDropdown", "Low4", on2("zorv-ostrel", "senseRight", 8), "High4", ""}}},
        {"zorv-kaddo", "2", {}, 4,
         {{"modeDropdown", "Work", on2("zorv-kaddo", "mode", 1), "Pad", "Fwd"},
          {"senseLeftDropdown", "High1", on2("zorv-kaddo", "senseLeft", 3), "Low1", ""},
          {"modeDropdown", "Game", on2("zorv-kaddo", "mode", 0), "Mouse", "Fwd2"},
          {"senseFwd2Dropdown", "Ex-High", on2("zorv-kaddo", "senseFwd2", 7), "OFF", ""},
          {"modeDropdown", "Mouse", on2("zorv-kaddo", "mode", 2), "Work", "P1"},
          {"modeDropdown", "Pad", on2("zorv-kaddo", "mode", 3), "Game", "P1"},
          {"stickDropdown", "Right Stick", on2("zorv-kaddo", "stickMode", 1), "Left and View", ""}}},
    };
    for (const Case &c : cases) {
        // The first model's choices at the link's own pace.
        std::optional<LinkPace> pace;
        if (&c == &cases[0])
            pace.emplace();
        const QString device = QString::fromLatin1(c.device);
        auto rig = rigFor(device, directionsOf(device).first());
        for (const auto &[reg, value] : c.registers)
            rig->firmware->registers.insert(reg, value);
        rig->firmware->setKey(0, 0, 122, 0, 0, 0);
        rig->firmware->setKey(1, 0, 122, 0, 0, 0);
        rig->open();
        if (*c.unit && rig->dropdownValue("channelDropdown") != QString::fromLatin1(c.unit))
            rig->choose("channelDropdown", c.unit);
        for (const Choice &choice : c.choices) {
            SCOPED_TRACE(std::string(c.device) + " unit " + c.unit + " " + choice.dropdown + " " + choice.item);
            const std::optional<QString> before = rig->dropdownValue(choice.dropdown);
            ASSERT_TRUE(before.has_value() || *choice.refused);
            const QString refused = *choice.refused ? QString::fromLatin1(choice.refused) : *before;
            ASSERT_NE(refused, choice.item);
            rig->forget();
            rig->choose(choice.dropdown, choice.item);
            EXPECT_EQ(rig->writes(), choice.written);
            EXPECT_EQ(rig->dropdownValue(choice.dropdown), choice.item);
            if (*choice.shownKey) {
                EXPECT_NE(rig->keyButton(choice.shownKey), nullptr);
            }
            EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());

            const QString shownKey = rig->keyText("1");
            rig->firmware->failRegisterWrites(choice.written.first().left(c.registerDigits).toInt(), 5);
            rig->forget();
            rig->choose(choice.dropdown, refused);
            EXPECT_EQ(rig->lastStatus(), text().writeError);
            EXPECT_TRUE(rig->writes().isEmpty());  // refused at the port, and no close
            EXPECT_EQ(rig->dropdownValue(choice.dropdown), choice.item);
            for (const QByteArray &command : rig->sent())
                EXPECT_FALSE(command.startsWith("read") || command.startsWith("channel")) << command.toStdString();
            EXPECT_EQ(rig->keyText("1"), shownKey);
            EXPECT_FALSE(rig->busy());
        }
    }
}

}  // namespace
