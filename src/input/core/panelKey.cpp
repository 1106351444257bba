/*
 * Builds panel places and lines, and turns a place into the text it shows and the text it reports.
 * A gap is any place with an empty name, and both of its texts are empty. Prefixed keys skip the
 * layout lookup. Plain keys call keyButtonLabel each time with the current parameters, so a change
 * of layout needs no rebuild of the lines.
 */
#include "input/core/panelKey.h"

#include "input/core/keyLabel.h"

#include <QStringList>

PanelKey PanelKey::key(const QString &name, QSizeF size, QRgb colour)
{
    return {name, {}, false, size, colour};
}

PanelKey PanelKey::prefixedKey(const QString &prefix, const QString &name, QSizeF size, QRgb colour)
{
    return {name, prefix, true, size, colour};
}

PanelKey PanelKey::gap(qreal width) { return {{}, {}, false, {width, 0}, 0}; }

QString PanelKey::shownText(const ParamMap &params) const
{
    if (isGap())
        return {};
    return prefixed ? name : keyButtonLabel(name, params);
}

QString PanelKey::reported(const ParamMap &params) const
{
    if (isGap())
        return {};
    return prefixed ? prefix + name : keyButtonLabel(name, params);
}

KeyLine keyLine(const QStringList &names, QSizeF size, QRgb colour)
{
    KeyLine line;
    for (const QString &name : names)
        line.append(PanelKey::key(name, size, colour));
    return line;
}

KeyLine prefixedLine(const QString &prefix, const QStringList &names, QSizeF size, QRgb colour)
{
    KeyLine line;
    for (const QString &name : names)
        line.append(PanelKey::prefixedKey(prefix, name, size, colour));
    return line;
}

// If first is greater than last, the list is empty.
QStringList numberNames(int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(QString::number(n));
    return names;
}

// Gaps are dropped so callers see buttons only. The line breaks are lost, and the order runs line
// by line, left to right.
QList<PanelKey> keysOf(const QList<KeyLine> &lines)
{
    QList<PanelKey> keys;
    for (const KeyLine &line : lines) {
        for (const PanelKey &key : line) {
            if (!key.isGap())
                keys.append(key);
        }
    }
    return keys;
}
