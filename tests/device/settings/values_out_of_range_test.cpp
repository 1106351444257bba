// Values the device holds outside a control's list, stated once over the models.
#include "setting_page_fixture.h"

#include "common/widget/sliderDebounce.h"
#include "device/deviceSetting.h"

#include <QTest>

namespace {

using QBL = QList<QByteArray>;

class ValuesOutOfRange : public SettingPageFixture {};

// A value the device holds outside a control's list shows no item, stays as it is and is not
// written back, not even when another control is used; the user's choice is written.
TEST_F(ValuesOutOfRange, ShowNoItemAndAreNotWrittenUntilChosen)
{
    struct Case {
        QString device;
        QList<std::pair<int, int>> registers;
        QList<std::pair<const char *, int>> params;  // set at the model's own registers
        QList<std::pair<const char *, int>> kept;
        QStringList blank;  // drop-downs on show without an item
        QList<std::pair<const char *, const char *>> shown;  // drop-downs that still show their item
        bool onePanelPair;  // some mode and sensitivity panel stands in for an unknown mode
        std::optional<QRgb> dot;
        QList<std::pair<const char *, const char *>> labels;
        bool ledDrag;          // a drag of the green slider is written alone
        const char *dropdown;  // then chosen by the user ("" for none)
        const char *item;
        QBL written;
    };
    QList<Case> cases = {
        {"zorv-varrin",
         {{198, 255}, {907, 7}, {901, 9}, {143, 255}, {144, 12}},
         {},
         {{"mode", 255}, {"keyboard", 7}, {"led", 9}, {"senseFwd", 255}, {"senseLeft", 12}},
         {"modeDropdown", "keyboardDropdown", "ledDropdown", "senseFwdDropdown", "senseLeftDropdown"},
         {}, true, std::nullopt, {}, false,
         "modeDropdown", "Pad", {"1983;", "complete;"}},
        {"zorv-corvel",
         {{198, 255}, {907, 7}, {142, 40}},
         {},
         {{"mode", 255}, {"keyboard", 7}, {"wheelVel", 40}},
         {"modeDropdown", "keyboardDropdown", "wheelVelocityDropdown"},
         {}, true, std::nullopt, {}, false,
         "wheelVelocityDropdown", "3", {"1422;", "complete;"}},
        {"zorv-corvel", {{198, 2}, {197, 180}}, {}, {{"mouseVel", 180}}, {}, {}, true, std::nullopt, {}, false, "", "", {}},
        {"zorv-pellin",
         {{142, 65535}, {907, 7}},
         {},
         {{"wheelVel", 65535}, {"keyboard", 7}},
         {"wheelVelocityDropdown", "keyboardDropdown"},
         {}, false, std::nullopt, {}, false,
         "keyboardDropdown", "qwerty", {"9070;"}},
    };
    for (const char *device : {"zorv-hollin", "zorv-quillet", "zorv-nembra"}) {
        const bool hollin = device == std::string("zorv-hollin");
        cases.append({device, {}, {{"mode", 255}, {"ledR", 200}}, {{"mode", 255}, {"ledR", 200}},
                      {"modeDropdown"}, {}, hollin, std::nullopt, {{"ledRValue", "200"}}, true,
                      "modeDropdown", hollin ? "Work" : "Scroll", {"01001;", "complete;"}});
    }
    {
        const char *ostrel = "zorv-ostrel";
        // -1 and 128 doubled keep their low 8 bits: 254 and 0.
        cases.append({ostrel, {{-1, 9}},  // the keyboard, at the model's own register
                      {{"mode", 7}, {"senseFwd", 9}, {"senseLeft", -1}, {"ledR", -1}, {"ledG", 128}, {"ledB", 64}},
                      {{"mode", 7}, {"keyboard", 9}},
                      {"modeDropdown", "keyboardDropdown", "senseFwdDropdown", "senseLeftDropdown"},
                      {{"senseBwdDropdown", "High4"}}, true, qRgb(255, 0, 186), {{"ledRValue", "-1"}}, false,
                      "modeDropdown", "Mouse", {parameterWriteOf(ostrel, 0, "mode", 2), "complete;"}});
    }
    const QStringList modePanelNames{"modeWork", "modeGame", "modeMouse", "modePad"};
    const QStringList sensePanelNames{"senseWork", "senseGame", "senseMouse", "sensePad"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device.toStdString());
        auto rig = rigFor(c.device, directionsOf(c.device).first());
        for (const auto &[reg, value] : c.registers)
            rig->firmware->registers.insert(reg < 0 ? rig->firmware->keyboardRegister() : reg, value);
        for (const auto &[param, value] : c.params)
            rig->firmware->registers.insert(paramRegister(*rig, 0, param), value);
        rig->open();
        QTest::qWait(SliderDebounce::debounceMs);  // a slider that sent on its own would have by now
        rig->settle();
        const ParamMap &params = rig->page()->state().params;
        for (const auto &[param, value] : c.kept)
            EXPECT_EQ(params.value(param), value) << param;
        for (const QString &dropdown : c.blank) {
            EXPECT_NE(rig->shown(dropdown), nullptr) << dropdown.toStdString();
            EXPECT_EQ(rig->dropdownValue(dropdown), std::nullopt) << dropdown.toStdString();
        }
        for (const auto &[dropdown, item] : c.shown)
            EXPECT_EQ(rig->dropdownValue(dropdown), item) << dropdown;
        if (c.onePanelPair) {
            EXPECT_EQ(shownOf(*rig, modePanelNames).size(), 1);
            EXPECT_EQ(shownOf(*rig, sensePanelNames).size(), 1);
        }
        if (c.dot) {
            EXPECT_EQ(dotColor(*rig), *c.dot);
        }
        for (const auto &[label, shown] : c.labels)
            EXPECT_EQ(rig->label(label), shown) << label;
        EXPECT_TRUE(rig->writes().isEmpty());

        if (c.ledDrag) {
            rig->forget();
            rig->pressSlider("ledGSlider", 0);
            rig->moveSlider("ledGSlider", 1);
            rig->releaseSlider("ledGSlider");
            EXPECT_EQ(rig->writes(), (QBL{paramWrite(*rig, 0, "ledG", 1), "ledColor;"}));
        }
        if (!*c.dropdown)
            continue;
        rig->forget();
        rig->choose(c.dropdown, c.item);
        EXPECT_EQ(rig->writes(), c.written);
        EXPECT_EQ(rig->dropdownValue(c.dropdown), c.item);
    }
}

}  // namespace
