#pragma once

#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>


// Where every key button of a model's settings screen stands, for one direction of the device. It is
// the one description of a model's keys: the settings screens place their key buttons from it and
// the key-layout pictures are drawn from it, so a picture and its screen always agree. Each model's
// layout is part of its description (device/models/<model>.cpp; modelDescription() in model_catalogue.h).
//
// A layout is a list of tabs (one untitled tab on every model but the Ostrel); a tab is a column of
// rows, top to bottom; a row is parts side by side, aligned at their tops; a part is a line of key
// buttons of one size (a column, top to bottom, or a row, left to right), or one of the two places
// whose content the screen chooses by the device's mode.

enum class KeyPartKind {
    Keys,
    // The keys of the current mode. `buttons` holds every key the place can show, in the order the
    // fullest mode shows them (the panel key first); the screen shows the current mode's share.
    ModePanel,
    // The sensitivity drop-downs beside the mode panel: no key buttons.
    SensePanel,
};

struct KeyButtonPlace {
    QString name;
    QRgb colour = 0;
    // The firmware version from which the key exists; an older device (or one whose version is not
    // read yet) shows no button for it.
    int fromVersion = 0;

    bool operator==(const KeyButtonPlace &) const = default;
};

struct KeyPart {
    KeyPartKind kind = KeyPartKind::Keys;
    QList<KeyButtonPlace> buttons;
    bool column = true;   // buttons stacked top to bottom; false: side by side
    QSize buttonSize;     // width x height of every button; for a sensitivity place, its width
    int topOffset = 0;    // how far the part stands below the top of its row
    QString heading;      // a fixed text above the buttons, such as "Wheel"; "" for none
    // The stick picture stands under the buttons while the device is in its Pad mode (on the models
    // whose Pad panel has no room for it).
    bool stickPictureBelow = false;

    bool operator==(const KeyPart &) const = default;
};

struct KeyRow {
    QList<KeyPart> parts;  // left to right
    bool alignRight = false;

    bool operator==(const KeyRow &) const = default;
};

struct KeyTab {
    QString title;  // "" when the model has no tabs
    QList<KeyRow> rows;

    bool operator==(const KeyTab &) const = default;
};

struct KeyLayout {
    QList<KeyTab> tabs;
    // Keys of the model that no screen shows: read, cleared and kept in presets like every other key,
    // but never given a button (such as "V1").
    QStringList withoutButton;

    bool operator==(const KeyLayout &) const = default;
};
