#pragma once

// The keyboard layout a screen names its keys in until its device says which it has: qwerty-jis.
constexpr int startLayout = 1;

// The keyboard layout the keys on show are named in, and whether the device said it holds that one.
// Only where it did are key strings turned into codes under it and does the drop-down show it; the
// keys stay named in it either way, until another layout is taken. Said by a load in which the
// device named a layout of the model (its dump whole or not) and by a layout write the device took;
// unsaid when a load's layout question goes unanswered or is answered with a value that names no
// layout, when a layout write reports failure, and when another device is found on the port. A load
// that does not come to the question leaves it as it was.
struct ShownLayout {
    int index = startLayout;  // in the order of the device parameter "keyboard"
    bool known = false;       // the device said it holds this layout
};
