#pragma once

#include <QList>
#include <QString>

#include <array>

// One key named differently under some layout: its positions in the basic set and in the extended
// keyboard part, and its names under qwerty-jis, azerty and qwertz (positions 1 to 3 of
// arrayKeyboard()). Under qwerty the key has the name of the qwerty lists.
struct LayoutKey {
    int basicPosition;
    int extendedPosition;
    std::array<QString, 3> names;
};

const QList<LayoutKey> &layoutKeys();
