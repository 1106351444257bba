#pragma once

#include "input/core/panelKey.h"
#include "input/core/pickerModel.h"

// The macro tab: one button per macro the model stores, ten to a row, each reporting "Macro." and
// its number; and the dual-trigger caution unless a single key is asked for or the model is an
// avrdude model.
struct MacroPanelData {
    QList<KeyLine> rows;
    bool caution = false;
};

MacroPanelData macroPanelData(const PickerModel &model, int singleKey);
