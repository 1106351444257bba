// A setting changed through the logic, on every model: what goes to the device, what the screen and
// the device's next screen keep, and what a refusal or a value the model cannot take leaves.
#include "settings_logic_fixture.h"

#include "device/models/model_catalogue.h"
#include "device/settings/core/shown_values.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

using QBL = QList<QByteArray>;
using Change = std::function<QCoro::Task<>(SettingsLogic &)>;

// Fixture for tests that keep one opened screen per model for all of a test's cases, so later
// cases of a model reuse its rig: the unit it shows and the params earlier cases stored carry over
// to them.
class SettingWrites : public SettingsLogicFixture {
protected:
    // One screen per model, opened on first use, each on a port of its own.
    SettingsLogicRig &screenOf(const char *model)
    {
        // Looking up a new model inserts a null pointer first, so screens.size() already counts
        // it. The first model used gets "COM1", the second "COM2", and so on, in order of first
        // use.
        auto &rig = screens[model];
        if (!rig)
            rig = opened(model, QStringLiteral("COM%1").arg(screens.size()));
        return *rig;
    }
    // An empty label leaves the rig on whatever unit it shows now: the unit shown first on a fresh
    // screen, or the one an earlier case of the same model switched to.
    static void showUnit(SettingsLogicRig &rig, const char *unit)
    {
        // Tests the first character, so "" means no channel change and nothing is sent for it.
        if (*unit)
            rig.run(rig.logic->changeChannel(QStringLiteral("channel"), QString::fromLatin1(unit)));
    }

    // Keyed by model name and owned by the fixture, so each TEST_F starts with no screens and
    // opens them again on demand.
    std::map<std::string, std::unique_ptr<SettingsLogicRig>> screens;
};

// Each setting is written to the unit on show and closed as the model closes it; the screen keeps
// the value the device stores. The same change refused at the port: nothing reaches the device, no
// close follows, the value shown goes back and the error shows.
TEST_F(SettingWrites, EachSettingIsWrittenToTheShownUnitAndARefusalGoesBack)
{
    const QString any = QStringLiteral("setting");
    // One setting change with the exact commands it must send, in order, and the value the screen
    // must keep afterwards.
    struct Case {
        const char *model;
        const char *unit;  // its label ("" for the unit shown first)
        Change change;
        QBL writes;
        const char *param;
        // The kept value need not equal the input or the label: a mouse speed of 49.5 keeps 50, a
        // scroll speed of "24" keeps 23, and the Varrin's rotation off keeps 255.
        int stored;
    };
    // In the three-digit plan the first digit is the bank, and the rest before the value is the
    // register. Unit A's mouse speed 49.5 goes out as "197" then "50", giving "19750;", while unit
    // B's speed 100 on the Varrin gives "297100;".
    const Case cases[] = {
        // Three-digit: three address digits, the bank in the first, "complete;" after each.
        {"zorv-corvel", "", [&](auto &l) { return l.changeMode(any, "Mouse"); }, {"1982;", "complete;"}, "mode", 2},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeMode(any, "Game"); }, {"2980;", "complete;"}, "mode", 0},
        {"zorv-corvel", "A", [](auto &l) { return l.changeSense("senseFwd", "Normal"); }, {"1434;", "complete;"}, "senseFwd", 4},
        {"zorv-corvel", "B", [](auto &l) { return l.changeSense("senseFwd", "Low1"); }, {"2435;", "complete;"}, "senseFwd", 5},
        {"zorv-varrin", "A", [](auto &l) { return l.changeSense("senseRight", "High4"); }, {"1460;", "complete;"}, "senseRight", 0},
        {"zorv-corvel", "B", [&](auto &l) { return l.changeStick(any, "Left and View"); }, {"2472;", "complete;"}, "stickMode", 2},
        {"zorv-corvel", "A", [](auto &l) { return l.changeMouseVelocity(49.5); }, {"19750;", "complete;"}, "mouseVel", 50},
        {"zorv-varrin", "B", [](auto &l) { return l.changeMouseVelocity(100); }, {"297100;", "complete;"}, "mouseVel", 100},
        {"zorv-corvel", "A", [](auto &l) { return l.changeMouseVelocity(0); }, {"1970;", "complete;"}, "mouseVel", 0},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeWheelVelocity(any, "1"); }, {"1420;", "complete;"}, "wheelVel", 0},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeWheelVelocity(any, "24"); }, {"24223;", "complete;"}, "wheelVel", 23},
        {"zorv-pellin", "", [&](auto &l) { return l.changeWheelVelocity(any, "24"); }, {"14223;", "complete;"}, "wheelVel", 23},
        {"zorv-corvel", "A", [](auto &l) { return l.changeRotation(true); }, {"1961;", "complete;"}, "rotation", 1},
        {"zorv-varrin", "B", [](auto &l) { return l.changeRotation(false); }, {"296255;", "complete;"}, "rotation", 255},
        {"zorv-varrin", "A", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Ex-High"); }, {"1487;", "complete;"}, "senseFwd2", 7},
        // The Varrin's LED condition and colours are global registers, one colour per bank.
        {"zorv-varrin", "B", [](auto &l) { return l.ledUpdate("led", "Only B ON"); }, {"9013;", "complete;"}, "led", 3},
        {"zorv-varrin", "A", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Green")); }, {"9050;", "complete;"}, "ledA", 1},
        {"zorv-varrin", "A", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Blue")); }, {"905255;", "complete;"}, "ledA", 0},
        {"zorv-varrin", "B", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Green")); }, {"906255;", "complete;"}, "ledB", 1},
        // Four-digit: "0", the register of the channel's offset, the value.
        {"zorv-hollin", "2", [](auto &l) { return l.changeSense("senseLeft", "Normal"); }, {"01564;", "complete;"}, "senseLeft", 4},
        {"zorv-hollin", "1", [](auto &l) { return l.changeRotation(true); }, {"01121;", "complete;"}, "rotation", 1},
        {"zorv-hollin", "1", [](auto &l) { return l.changeRotation(false); }, {"01120;", "complete;"}, "rotation", 0},
        {"zorv-hollin", "1", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Middle"); }, {"01134;", "complete;"}, "senseFwd2", 4},
        {"zorv-hollin", "1", [](auto &l) { return l.changeStick("stickMode", "Right Stick"); }, {"01091;", "complete;"}, "stickMode", 1},
        {"zorv-hollin", "1", [](auto &l) { return l.changeMode("mode", "Pad"); }, {"01003;", "complete;"}, "mode", 3},
        {"zorv-nembra", "5", [](auto &l) { return l.changeMode("mode", "Scroll"); }, {"03001;", "complete;"}, "mode", 1},
        {"zorv-quillet", "1", [](auto &l) { return l.changeMode("mode", "Key"); }, {"01002;", "complete;"}, "mode", 2},
        // LEDs close with "ledColor;", rounded to the model's steps.
        {"zorv-hollin", "1", [](auto &l) { return l.ledColorUpdate("ledR", 127); }, {"0102127;", "ledColor;"}, "ledR", 127},
        {"zorv-quillet", "1", [](auto &l) { return l.ledColorUpdate("ledB", 30.03); }, {"010430;", "ledColor;"}, "ledB", 30},
        {"zorv-quillet", "1", [](auto &l) { return l.ledColorUpdate("ledB", 12.5); }, {"010413;", "ledColor;"}, "ledB", 13},
        // RP2354: the four-digit plan, each model numbering its modes its own way.
        {"zorv-ostrel", "3", [](auto &l) { return l.changeMode("mode", "Mouse"); }, {"02002;", "complete;"}, "mode", 2},
        {"zorv-kaddo", "1", [](auto &l) { return l.changeMode("mode", "Game"); }, {"01000;", "complete;"}, "mode", 0},
        {"zorv-quillet2", "10", [](auto &l) { return l.changeMode("mode", "Key"); }, {"05502;", "complete;"}, "mode", 2},
        {"zorv-ostrel", "2", [](auto &l) { return l.changeSense("senseBwd", "Low1"); }, {"01575;", "complete;"}, "senseBwd", 5},
        {"zorv-kaddo", "1", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "OFF"); }, {"01120;", "complete;"}, "senseFwd2", 0},
        {"zorv-ostrel", "4", [](auto &l) { return l.changeStick("stick", "Left and View"); }, {"02592;", "complete;"}, "stickMode", 2},
        {"zorv-pellin2", "1", [](auto &l) { return l.ledColorUpdate("ledG", 63.5); }, {"010364;", "ledColor;"}, "ledG", 64},
        {"zorv-pellin2", "4", [](auto &l) { return l.ledColorUpdate("ledR", 200); }, {"0252127;", "ledColor;"}, "ledR", 127},
    };
    // Cases run in the order listed on the shared rigs, so a case with an empty unit depends on
    // the unit the previous case of that model left shown.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " unit " + c.unit + " " + c.writes.first().toStdString());
        SettingsLogicRig &rig = screenOf(c.model);
        showUnit(rig, c.unit);
        // Clears what the rig recorded before this change, so the checks below see only the
        // traffic and statuses this change causes.
        rig.forget();
        rig.run(c.change(*rig.logic));
        EXPECT_EQ(rig.writes(), c.writes);
        EXPECT_EQ(rig.state().params.value(c.param), c.stored);
        EXPECT_TRUE(rig.statuses.isEmpty());
        EXPECT_FALSE(rig.state().loading);
        // Every command the firmware received must belong to a register it knows, and nothing else
        // may reach it.
        EXPECT_TRUE(rig.firmware->strayWrites().isEmpty());
        // A setting write is closed by "complete;" or "ledColor;" only, and is never followed by a
        // save to EEPROM.
        EXPECT_FALSE(rig.sent().contains("eepSave;"));
        // Values kept for the device's next screen are looked up by model, port address and USB
        // serial. When they exist, they must already hold the stored value.
        if (const auto kept = shownValuesOf(*modelDescription(QString::fromLatin1(c.model)), rig.state().address,
                                            rig.device.info().usbSerial)) {
            EXPECT_EQ(kept->params.value(c.param), c.stored) << "the next screen of this device starts from it";
        }

        // The pre-refusal value is chosen to differ from the stored one, so going back is visible:
        // a stored 0 gives 1, and anything else, such as 255, gives 0.
        const int before = c.stored == 0 ? 1 : 0;
        // Planted straight into the logic's params with nothing sent, so the screen shows a value
        // the refused change must restore.
        rig.logic->params().insert(QString::fromLatin1(c.param), before);
        // The port refuses this exact first command five times. The count check below shows the
        // logic tries it that many times before it gives up.
        rig.firmware->failWrites(c.writes.first(), 5);
        rig.forget();
        rig.run(c.change(*rig.logic));
        EXPECT_TRUE(rig.writes().isEmpty());  // refused at the port, and no close
        EXPECT_EQ(rig.firmware->refusedWrites().count(c.writes.first()), 5);
        EXPECT_EQ(rig.state().params.value(c.param), before);
        EXPECT_EQ(rig.statuses, QStringList{text().writeError});
        // After a refusal the logic does not read the device or change channel to recover. It
        // restores the shown value from what it held.
        for (const QByteArray &command : rig.sent())
            EXPECT_FALSE(command.startsWith("read") || command.startsWith("channel")) << "read again: " << command.toStdString();
        EXPECT_FALSE(rig.state().loading);
    }
}

// A value outside its list or range, a name no setting has, or a setting the model lacks is never
// sent: the error shows and the screen keeps what it held.
TEST_F(SettingWrites, AValueTheModelCannotTakeIsNotSent)
{
    const QString any = QStringLiteral("setting");
    struct Case {
        const char *model;
        const char *what;
        Change change;
        const char *param;  // the setting that keeps its value
    };
    // Bad values fall into three groups: values past a range's ends (100.5, -0.5, NaN, infinity),
    // names outside a list (mode "Drive", layout "dvorak"), and settings a model lacks (no LED
    // condition on the Corvel, no speed on the Pellin).
    const Case cases[] = {
        {"zorv-corvel", "speed 100.5", [](auto &l) { return l.changeMouseVelocity(100.5); }, "mouseVel"},
        {"zorv-corvel", "speed -0.5", [](auto &l) { return l.changeMouseVelocity(-0.5); }, "mouseVel"},
        {"zorv-varrin", "speed NaN", [](auto &l) { return l.changeMouseVelocity(std::nan("")); }, "mouseVel"},
        {"zorv-varrin", "speed infinite",
         [](auto &l) { return l.changeMouseVelocity(std::numeric_limits<double>::infinity()); }, "mouseVel"},
        {"zorv-corvel", "scroll 25", [&](auto &l) { return l.changeWheelVelocity(any, "25"); }, "wheelVel"},
        {"zorv-corvel", "scroll 0", [&](auto &l) { return l.changeWheelVelocity(any, "0"); }, "wheelVel"},
        {"zorv-corvel", "unknown sensitivity", [](auto &l) { return l.changeSense("senseFwd", "High5"); }, "senseFwd"},
        {"zorv-varrin", "unknown mode", [&](auto &l) { return l.changeMode(any, "Drive"); }, "mode"},
        {"zorv-varrin", "unknown LED condition", [](auto &l) { return l.ledUpdate("led", "Blink"); }, "led"},
        {"zorv-varrin", "unknown colour", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Red")); }, "ledA"},
        {"zorv-varrin", "unknown layout", [&](auto &l) { return l.keyboardUpdate(any, "dvorak"); }, "keyboard"},
        {"zorv-corvel", "no LED condition", [](auto &l) { return l.ledUpdate("led", "ON"); }, "led"},
        {"zorv-corvel", "no forward 2", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Low"); }, "senseFwd2"},
        {"zorv-pellin", "no mode", [&](auto &l) { return l.changeMode(any, "Work"); }, "mode"},
        {"zorv-pellin", "no speed", [](auto &l) { return l.changeMouseVelocity(50); }, "mouseVel"},
        {"zorv-pellin", "no rotation", [](auto &l) { return l.changeRotation(true); }, "rotation"},
        {"zorv-nembra", "an LED beyond 31", [](auto &l) { return l.ledColorUpdate("ledR", 200); }, "ledR"},
        {"zorv-quillet", "an LED beyond 31", [](auto &l) { return l.ledColorUpdate("ledB", 200); }, "ledB"},
        {"zorv-quillet", "no stick", [](auto &l) { return l.changeStick("stickMode", "Left Stick"); }, "stickMode"},
        {"zorv-nembra", "no rotation", [](auto &l) { return l.changeRotation(true); }, "rotation"},
        {"zorv-hollin", "unknown mode", [](auto &l) { return l.changeMode("mode", "Scroll"); }, "mode"},
        {"zorv-ostrel", "unknown mode", [](auto &l) { return l.changeMode("mode", "Turbo"); }, "mode"},
        {"zorv-ostrel", "unknown sensitivity", [](auto &l) { return l.changeSense("senseFwd", "Highest"); }, "senseFwd"},
        {"zorv-ostrel", "a sensitivity of no direction", [](auto &l) { return l.changeSense("mode", "High4"); }, "mode"},
        {"zorv-ostrel", "unknown forward 2", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Normal"); }, "senseFwd2"},
        {"zorv-ostrel", "unknown stick", [](auto &l) { return l.changeStick("stick", "Both Sticks"); }, "stickMode"},
        {"zorv-ostrel", "unknown layout", [](auto &l) { return l.keyboardUpdate("keyboard", "dvorak"); }, "keyboard"},
        {"zorv-ostrel", "no such LED", [](auto &l) { return l.ledColorUpdate("ledX", 3); }, "ledX"},
        {"zorv-kaddo", "no rotation", [](auto &l) { return l.changeRotation(true); }, "rotation"},
    };
    // Each case runs on the model's shared screen as earlier cases left it, so "before" is read
    // fresh for every case.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.what);
        SettingsLogicRig &rig = screenOf(c.model);
        // The value lookup gives 0 for a missing key, so presence is checked as well. A setting
        // the model lacks must not gain a params entry from the refused change.
        const bool had = rig.state().params.contains(c.param);
        const int before = rig.state().params.value(c.param);
        rig.forget();
        rig.run(c.change(*rig.logic));
        EXPECT_TRUE(rig.writes().isEmpty());
        // Nothing at all goes to the port, not even a channel or read command, so the check
        // happens before any traffic.
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_EQ(rig.statuses, QStringList{text().writeError});
        EXPECT_EQ(rig.state().params.contains(c.param), had);
        EXPECT_EQ(rig.state().params.value(c.param), before);
        EXPECT_FALSE(rig.state().loading);
    }
}

// While an LED slider is dragged the value shows and nothing is sent; a write that fails goes back
// to the value before the drag.
TEST_F(SettingWrites, AnLedDragShowsAtOnceAndAFailureGoesBackToTheValueBeforeIt)
{
    const LinkPace pace;  // setting writes at the link's own pace
    struct Case {
        const char *model;
        QByteArray ledB;  // the register of the shown unit's blue LED, as its writes begin
    };
    // On every model listed, the blue LED of the unit shown first writes under the same register,
    // "0104".
    const Case cases[] = {{"zorv-hollin", "0104"},   {"zorv-quillet", "0104"}, {"zorv-nembra", "0104"},
                          {"zorv-pellin2", "0104"},  {"zorv-quillet2", "0104"}, {"zorv-ostrel", "0104"},
                          {"zorv-kaddo", "0104"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SettingsLogicRig &rig = screenOf(c.model);
        // Taken before any preview, since previews change the shown value at once and this is what
        // a failure must restore.
        const int before = rig.state().params.value("ledB");
        rig.forget();
        // Previews only show a value. The second overwrites the first, and no command is sent for
        // either.
        rig.logic->previewLedColor("ledB", 10.4);
        rig.logic->previewLedColor("ledB", 20.5);
        // The shown value is the last preview rounded to a whole step: 20.5 shows as 21, as 12.5
        // keeps 13 in the write cases.
        EXPECT_EQ(rig.state().params.value("ledB"), 21);
        EXPECT_TRUE(rig.sent().isEmpty());
        // Given as the register only, so the write of 30.2 is refused whatever value it rounds to.
        rig.firmware->failWrites(c.ledB, 5);
        rig.run(rig.logic->ledColorUpdate("ledB", 30.2));
        // The failure restores the value from before the drag, not the 21 the last preview showed.
        EXPECT_EQ(rig.state().params.value("ledB"), before);
        EXPECT_EQ(rig.statuses, QStringList{text().writeError});
        // A refused LED write is not closed, so "ledColor;" never follows it.
        EXPECT_FALSE(rig.sent().contains("ledColor;"));
    }
}

}  // namespace
