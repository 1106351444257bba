#pragma once

#include "common/const/orderedMap.h"

#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>

// The key buttons' colours (the key picker's and the settings screens'), from the Material Design
// palette. They are the same in both display modes.
namespace KeyColour {
inline constexpr QRgb teal = 0xFF009688;
inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb cyan = 0xFF00BCD4;
inline constexpr QRgb lightPurple = 0xFFBA68C8; // purple 300
inline constexpr QRgb blueGrey = 0xFF607D8B;
inline constexpr QRgb blue = 0xFF2196F3;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb lightGreen = 0xFF8BC34A;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb indigo = 0xFF3F51B5;
inline constexpr QRgb purple = 0xFF9C27B0;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb deepOrange = 0xFFFF5722;
inline constexpr QRgb brown = 0xFF795548;
inline constexpr QRgb deepPurple = 0xFF673AB7;
inline constexpr QRgb lightBlue = 0xFF03A9F4;
inline constexpr QRgb pink = 0xFFE91E63;
inline constexpr QRgb pinkHalf = 0x80E91E63; // pink at half opacity
} // namespace KeyColour

// The room between neighbouring keys of a line, and between the lines of a block. A gap at the start
// of a line is the line's indent.
inline constexpr qreal keySpacing = 3;

// One place on a panel: a key button, or an empty gap of the given width.
//
// A plain key button (KB) shows and reports its label in the active keyboard layout and is left
// out when that label is empty; a prefixed key button (KBP) shows its name and reports the prefix
// followed by the name ("Num" and "7" report "Num7").
struct PanelKey {
    QString name;   // the key's qwerty name (KB) or its short name (KBP); "" for a gap
    QString prefix; // KBP only: "Num", "Pad" or "Macro."
    bool prefixed = false;
    QSizeF size;
    QRgb colour = KeyColour::grey;

    static PanelKey key(const QString &name, QSizeF size, QRgb colour);
    static PanelKey prefixedKey(const QString &prefix, const QString &name, QSizeF size, QRgb colour);
    static PanelKey gap(qreal width);

    bool isGap() const { return name.isEmpty(); }
    // What the button shows: its label (KB) or its name (KBP); "" hides a KB.
    QString shownText(const ParamMap &params) const;
    // What a press hands on: the label (KB) or prefix + name (KBP).
    QString reported(const ParamMap &params) const;

    bool operator==(const PanelKey &) const = default;
};

// A line of places, left to right.
using KeyLine = QList<PanelKey>;

// Plain key buttons of one size and colour, one per name.
KeyLine keyLine(const QStringList &names, QSizeF size, QRgb colour);
// Prefixed key buttons of one size and colour, one per name.
KeyLine prefixedLine(const QString &prefix, const QStringList &names, QSizeF size, QRgb colour);
// "first" to "last" as decimal names, such as "16" to "20".
QStringList numberNames(int first, int last);
// Every key of the lines, gaps left out.
QList<PanelKey> keysOf(const QList<KeyLine> &lines);
