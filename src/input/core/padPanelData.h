#pragma once

#include "input/core/panelKey.h"
#include "input/core/pickerModel.h"

#include <QPointF>

// A key or a caption at a point of the gamepad picture (its top-left corner).
struct PlacedKey {
    PanelKey key;
    QPointF at;
};
struct PlacedCaption {
    QString text;
    QPointF at;
};

// The gamepad tab: buttons that report "Pad" followed by their name, laid over the picture, the
// stick emulations under it on a stick model, and the additional buttons and second hat switch at
// the right on any model not flashed with avrdude.
struct PadPanelData {
    QSizeF pictureSize;
    QList<PlacedKey> onPicture;
    QList<PlacedCaption> captions; // drawn dark grey on the picture, untranslated
    KeyLine stick;                 // empty without a stick
    bool additional = false;       // the right part
    QList<KeyLine> additionalButtons;
    QList<KeyLine> secondHat;
};

PadPanelData padPanelData(const PickerModel &model);
