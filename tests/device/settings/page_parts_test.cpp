// What each model's page is made of: its view, the buttons of its left panel, the drop-downs of its
// bar and the parts of its strip, and the mode panels it opens with, stated once over the ten.
#include "setting_page_fixture.h"

#include "device/deviceSetting.h"

namespace {

class PageParts : public SettingPageFixture {};

TEST_F(PageParts, EachModelShowsItsOwnInEitherDirection)
{
    const QStringList allParts{"deviceView", "presetList", "saveButton", "saveAsButton", "deleteButton",
                               "firmwareUpdateButton", "stickAdjustmentButton", "macroEditorButton", "allKeyClearButton",
                               "ledDropdown", "keyboardDropdown", "channelDropdown", "modeDropdown", "ledColorDropdown",
                               "wheelVelocityDropdown", "mouseSettingButton", "ledDot", "ledRSlider", "ledGSlider",
                               "ledBSlider", "ledRValue", "ledGValue", "ledBValue", "otherSettingButton"};
    const QStringList panelParts{"modeWork", "modeGame", "modeMouse", "modePad", "senseWork", "senseGame", "senseMouse",
                                 "sensePad", "senseFwd2Dropdown", "senseFwdDropdown", "senseLeftDropdown",
                                 "senseBwdDropdown", "senseRightDropdown", "stickDropdown", "mouseSpeedSlider",
                                 "stickPicture"};
    const QStringList files{"deviceView", "presetList", "saveButton", "saveAsButton", "deleteButton", "firmwareUpdateButton"};
    const QStringList strip{"mouseSettingButton", "ledDot", "ledRSlider", "ledGSlider", "ledBSlider",
                            "ledRValue", "ledGValue", "ledBValue", "otherSettingButton"};
    const QStringList four{"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"};
    const QStringList game = QStringList{"modeGame", "senseGame", "senseFwd2Dropdown"} + four;
    const QStringList work = QStringList{"modeWork", "senseWork"} + four;
    struct Case {
        const char *device;
        const char *view;
        QStringList parts;   // of allParts, in its order
        QStringList panels;  // on a device out of the box (mode 0, a version that opens every gate)
        QList<std::pair<const char *, QSize>> sizes;
    };
    const QStringList channelBar{"keyboardDropdown", "channelDropdown"};
    const QStringList channelModelParts = QStringList{"macroEditorButton", "allKeyClearButton"} + channelBar
                                  + QStringList{"modeDropdown"} + strip;
    const Case cases[] = {
        {"zorv-varrin", "VarrinView",
         files + QStringList{"stickAdjustmentButton", "macroEditorButton", "allKeyClearButton", "ledDropdown",
                             "keyboardDropdown", "channelDropdown", "modeDropdown", "ledColorDropdown",
                             "wheelVelocityDropdown"},
         game, {}},
        {"zorv-corvel", "CorvelView",
         files + QStringList{"stickAdjustmentButton", "allKeyClearButton", "keyboardDropdown", "channelDropdown",
                             "modeDropdown", "wheelVelocityDropdown"},
         work, {}},
        {"zorv-pellin", "PellinView",
         files + QStringList{"macroEditorButton", "allKeyClearButton", "keyboardDropdown", "wheelVelocityDropdown"},
         {}, {}},
        {"zorv-hollin", "HollinView", files + QStringList{"stickAdjustmentButton"} + channelModelParts, game,
         {{"presetList", {250, 150}}}},
        {"zorv-quillet", "QuilletView", files + channelModelParts, {},
         {{"presetList", {250, 150}}, {"deviceView", {270, 240}}}},
        {"zorv-nembra", "NembraView", files + channelModelParts, {},
         {{"presetList", {250, 150}}, {"deviceView", {270, 270}}}},
        {"zorv-pellin2", "Pellin2View", files + QStringList{"macroEditorButton", "allKeyClearButton"} + channelBar + strip,
         {}, {}},
        {"zorv-quillet2", "Quillet2View", files + channelModelParts, {}, {}},
        {"zorv-ostrel", "OstrelView", files + QStringList{"stickAdjustmentButton"} + channelModelParts, work, {}},
        {"zorv-kaddo", "KaddoView", files + QStringList{"stickAdjustmentButton"} + channelModelParts, game, {}},
    };
    for (const Case &c : cases) {
        for (const QString &direction : directionsOf(c.device)) {
            SCOPED_TRACE(std::string(c.device) + " " + direction.toStdString());
            auto rig = rigFor(c.device, direction);
            rig->open();
            ASSERT_NE(rig->page(), nullptr);  // the host page shows the screen, not "None"
            EXPECT_STREQ(rig->page()->metaObject()->className(), c.view);
            EXPECT_EQ(shownOf(*rig, allParts), c.parts);
            EXPECT_EQ(shownOf(*rig, panelParts), c.panels);
            for (const auto &[name, size] : c.sizes)
                EXPECT_EQ(placeOf(*rig, name).size(), size) << name;
        }
    }
}

}  // namespace
