#pragma once

#include "common/const/orderedMap.h"

#include <QString>
#include <QStringList>

// Which keys and settings a screen with mode panels (Ostrel, Kaddo, Varrin, Corvel, Hollin) shows
// beside its numbered keys.
enum class ModePanel { Work, Game, Mouse, Pad };

// What the models' mode panels differ in.
struct ModePanelRules {
    bool gamePanel = true;        // false: the Game mode shows the Work panels
    int gameFromVersion = 0;      // the Game panels only from this firmware version ("version")
    ModePanel unknownMode = ModePanel::Work;  // a mode outside the model's list, or none
    // The panels of the three-digit models: the Mouse panel carries the mouse speed slider with the
    // X and Y sensitivities beside it, the Pad panel has no stick picture (the key layout places it
    // under the Up/Down column), and each panel has the family's size.
    bool threeDigitPanels = false;
};

// Chosen by the name of the device's mode, the model's mode label at "mode": the models number
// their modes differently ("Work" is 0 on one and 1 on another). A label that names no panel shows
// the Work panel.
ModePanel modePanelFor(const QStringList &modeLabels, const ParamMap &params, const ModePanelRules &rules = {});
