#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A key string is one key assignment as text: the key's name, preceded by up to two modifier names
// (the inner modifier next to the key, the outer one first), joined by exactly " + ". The empty
// string means unassigned. Parts are not checked against any key list here.

inline constexpr QStringView keySeparator = u" + ";

// The three parts of a key string; a part it does not have is "".
struct KeyStringParts {
    QString outer;
    QString inner;
    QString key;
    bool operator==(const KeyStringParts &) const = default;
};

// Splits at the first and the last separator: "a" is the key alone, "L-Shift + a" an inner modifier
// and the key, "L-Ctrl + L-Shift + a" all three. The empty string gives three empty parts. A string
// with three or more separators has no defined split and gives nothing; callers treat it as the
// empty (unassigned) key string.
std::optional<KeyStringParts> splitKeyString(const QString &keyString);

// The two modifier rows of the key picker: row 0 sets the inner modifier, row 1 the outer one.
enum class ModifierRow { Inner = 0, Outer = 1 };

// The key string after pressing the modifier button `modifier` of `row` over `keyString`, or nothing
// when the key string is empty (the press does nothing then). The result may equal the input: an
// outer modifier is taken only over an inner one, and a string that begins with the separator is
// left as it is. Works on the first and last separator, so a string with three separators is
// brought back to at most two by the inner row and keeps its middle on the outer row.
std::optional<QString> applyModifier(const QString &keyString, ModifierRow row, const QString &modifier);

// The modifier names of each row, in button order.
const QStringList &modifierNames();
