#pragma once

// The words the key layouts of the model descriptions are written in; only the files of
// device/models include this.

#include "device/core/key_layout.h"
#include "input/core/panelKey.h"

#include <algorithm>

namespace KeyLayoutParts {

inline QList<KeyButtonPlace> coloured(const QStringList &names, QRgb colour)
{
    QList<KeyButtonPlace> buttons;
    for (const QString &name : names)
        buttons.append({name, colour});
    return buttons;
}

inline KeyPart column(QList<KeyButtonPlace> buttons, QSize size, int topOffset = 0, const QString &heading = {})
{
    return {KeyPartKind::Keys, std::move(buttons), true, size, topOffset, heading};
}

inline KeyPart column(const QStringList &names, QRgb colour, QSize size, int topOffset = 0,
                      const QString &heading = {})
{
    return column(coloured(names, colour), size, topOffset, heading);
}

inline KeyPart line(const QStringList &names, QRgb colour, QSize size)
{
    return {KeyPartKind::Keys, coloured(names, colour), false, size, 0, {}};
}

// The mode keys stand in orange, the colour of every model's mode panel.
inline KeyPart modePanel(const QStringList &names, QSize size)
{
    return {KeyPartKind::ModePanel, coloured(names, KeyColour::orange), true, size, 0, {}};
}

inline KeyPart sensePanel() { return {KeyPartKind::SensePanel, {}, true, QSize(126, 0), 0, {}}; }

inline KeyRow row(QList<KeyPart> parts, bool alignRight = false) { return {std::move(parts), alignRight}; }

// The list as it stands, or back to front for a mirrored device.
template <typename T>
QList<T> mirroredIf(bool mirror, QList<T> list)
{
    if (mirror)
        std::reverse(list.begin(), list.end());
    return list;
}

// Rows of consecutive numbered keys, such as 1-6, 7-11, ...: each entry is a row's last key. A
// mirrored device reads each row back to front, aligned at the right.
inline QList<KeyRow> numberedRows(const QList<int> &lastKeys, QSize size, bool mirror, bool alignRightWhenMirrored)
{
    QList<KeyRow> rows;
    int first = 1;
    for (int last : lastKeys) {
        rows.append(row({line(mirroredIf(mirror, numberNames(first, last)), KeyColour::indigo, size)},
                        mirror && alignRightWhenMirrored));
        first = last + 1;
    }
    return rows;
}

inline KeyLayout singleTab(QList<KeyRow> rows, QStringList withoutButton = {})
{
    return {{KeyTab{{}, std::move(rows)}}, std::move(withoutButton)};
}

}  // namespace KeyLayoutParts
