#include "input/core/keyString.h"

#include <QStringList>

namespace {

constexpr qsizetype separatorLength = keySeparator.size();

// The positions of the first and the last separator (-1 when there is none). They are equal when
// the string holds exactly one; they may overlap in a string such as "a + + b".
struct Separators {
    qsizetype first;
    qsizetype last;
    bool none() const { return first < 0; }
    bool one() const { return first >= 0 && first == last; }
    bool several() const { return first != last; }
};

Separators findSeparators(const QString &text)
{
    return {text.indexOf(keySeparator), text.lastIndexOf(keySeparator)};
}

QString joined(const QString &left, const QString &right) { return left + keySeparator.toString() + right; }

} // namespace

std::optional<KeyStringParts> splitKeyString(const QString &keyString)
{
    const Separators s = findSeparators(keyString);
    if (s.none())
        return KeyStringParts{{}, {}, keyString};
    const QString key = keyString.mid(s.last + separatorLength);
    if (s.one())
        return KeyStringParts{{}, keyString.left(s.first), key};
    const qsizetype innerStart = s.first + separatorLength;
    if (s.last < innerStart)
        return std::nullopt; // overlapping separators: no parts to tell apart
    const QString inner = keyString.mid(innerStart, s.last - innerStart);
    if (inner.contains(keySeparator))
        return std::nullopt; // three or more
    return KeyStringParts{keyString.left(s.first), inner, key};
}

std::optional<QString> applyModifier(const QString &keyString, ModifierRow row, const QString &modifier)
{
    if (keyString.isEmpty())
        return std::nullopt;
    const Separators s = findSeparators(keyString);
    const QString key = keyString.mid(s.last + separatorLength);
    if (row == ModifierRow::Inner) {
        if (s.none())
            return joined(modifier, keyString);
        if (s.one() && s.last > 0)
            return joined(modifier, key);
        if (s.several() && s.first > 0)
            return joined(joined(keyString.left(s.first), modifier), key);
        return keyString; // begins with the separator
    }
    if (s.one() && s.first > 0)
        return joined(modifier, keyString);
    if (s.several() && s.first > 0)
        return joined(modifier, keyString.mid(s.first + separatorLength));
    return keyString; // a bare key takes no outer modifier
}

const QStringList &modifierNames()
{
    static const QStringList names{"L-Shift", "L-Ctrl", "L-Alt", "L-Command",
                                   "R-Shift", "R-Ctrl", "R-Alt", "R-Command"};
    return names;
}
