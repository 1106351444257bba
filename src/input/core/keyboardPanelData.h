#pragma once

#include "input/core/panelKey.h"

// The keyboard tab: a PC keyboard of plain key buttons (each shows its legend in the active layout),
// top to bottom. The keys of the Japanese layout are there only when "keyboard" is 1 (qwerty-jis).
struct KeyboardPanelData {
    KeyLine navigation;       // Home ... Pause, and the JIS conversion keys
    PanelKey escape;          // at the left of the two function lines
    KeyLine functionLine1;    // F1 to F12, INS, DEL
    KeyLine functionLine2;    // F13 to F24, BS
    QList<KeyLine> typing;    // digits to the shift row
    KeyLine bottom;           // Ctrl ... Command, a gap, Up
    KeyLine arrows;           // Left, Down, Right, under Up
    bool modifierRows = true; // the two combination rows under the keyboard

};

KeyboardPanelData keyboardPanelData(const ParamMap &params, int singleKey);
