#pragma once

#include "input/core/panelKey.h"
#include "input/core/pickerModel.h"

#include <optional>

// Lines of keys with, optionally, one key at their right as tall as all of them (the keypad's "+"
// and "Enter").
struct KeyCluster {
    QList<KeyLine> lines;
    std::optional<PanelKey> tallRight;
};

// The num-pad, mouse and function tab: three columns (keypad, mouse, media), then the model's own
// keys under "Device Control", then the two combination rows.
struct NumPadPanelData {
    QList<KeyCluster> numericKeys;
    QList<KeyLine> mouse;
    QList<KeyLine> media;
    QString uniquePanel;      // the builder name of the model's special-key panel; "" for none
    bool modifierRows = true;

};

// An avrdude model gets only the mouse buttons, wheel and tilt, and the three volume keys.
NumPadPanelData numPadPanelData(const PickerModel &model, int singleKey);
