/*
 * Checks how modePanelFor picks a panel: the "mode" entry in the parameters indexes the mode
 * labels, and the label found there names the panel. The second test adds the rules that gate Game
 * by device version and choose a panel for a mode outside the list.
 */
#include "device/settings/core/mode_panels.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ModePanels, ChosenByTheModesName)
{
    const QStringList ostrel{"Work", "Game", "Mouse", "Pad"};
    const QStringList kaddo{"Game", "Work", "Mouse", "Pad"};
    struct Case {
        const QStringList *labels;
        std::optional<int> mode;  // nothing: no "mode" entry
        ModePanel panel;
    };
    // 4, -1 and 65535 fall outside the four labels and, like a missing entry, give Work. Index 0
    // gives Work in one list and Game in the other, because the label decides, not the number.
    const Case cases[] = {
        {&ostrel, 0, ModePanel::Work}, {&ostrel, 1, ModePanel::Game}, {&ostrel, 2, ModePanel::Mouse},
        {&ostrel, 3, ModePanel::Pad},  {&ostrel, 4, ModePanel::Work}, {&ostrel, std::nullopt, ModePanel::Work},
        {&kaddo, 0, ModePanel::Game},  {&kaddo, 1, ModePanel::Work},  {&kaddo, -1, ModePanel::Work},
        {&kaddo, 65535, ModePanel::Work},
    };
    for (const Case &c : cases) {
        ParamMap params;
        if (c.mode)
            params.insert("mode", *c.mode);
        EXPECT_EQ(modePanelFor(*c.labels, params), c.panel) << c.labels->first().toStdString() << " " << c.mode.value_or(-99);
    }
    // A label that names no panel shows the Work panel.
    EXPECT_EQ(modePanelFor({"Scroll"}, {{"mode", 0}}), ModePanel::Work);
}

TEST(ModePanels, TheFirstGenerationsRulesForGameAndForAModeOutsideTheList)
{
    const QStringList modes{"Game", "Work", "Mouse", "Pad"};
    const ModePanelRules varrin{true, 38};
    const ModePanelRules corvel{false};
    const ModePanelRules hollin{true, 0, ModePanel::Game};
    struct Case {
        const ModePanelRules *rules;
        int mode;
        int version;
        ModePanel panel;
    };
    // With varrin's rules Game shows only from version 38, so 37 and an unread 0 give Work.
    // Corvel's rules never show Game. Hollin's rules send any mode outside the list, 255 or -1, to
    // Game.
    const Case cases[] = {
        {&varrin, 0, 38, ModePanel::Game},  {&varrin, 0, 37, ModePanel::Work},
        {&varrin, 0, 0, ModePanel::Work},   // the version is not read yet
        {&varrin, 3, 0, ModePanel::Pad},    {&varrin, 255, 38, ModePanel::Work},
        {&corvel, 0, 100, ModePanel::Work}, {&corvel, 2, 100, ModePanel::Mouse},
        {&hollin, 0, 0, ModePanel::Game},   {&hollin, 255, 0, ModePanel::Game},
        {&hollin, -1, 0, ModePanel::Game},  {&hollin, 1, 0, ModePanel::Work},
    };
    for (const Case &c : cases)
        EXPECT_EQ(modePanelFor(modes, {{"mode", c.mode}, {"version", c.version}}, *c.rules), c.panel)
            << c.mode << " at version " << c.version;
}

}  // namespace
