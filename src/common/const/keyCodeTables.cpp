/*
 * Builds each layout's key names by copying a set's qwerty list and overwriting the positions
 * given by layoutKeys(). keyNamesForLayout() and keyCodesOf() then join the extended set's names
 * and codes with the Fn table. Every list is a function-local static, so a layout is built only
 * when it is first asked for.
 */
#include "common/const/keyCodeTables.h"

#include "common/const/keyLayoutTable.h"

const QStringList &arrayKeyboard()
{
    static const QStringList list{"qwerty", "qwerty-jis", "azerty", "qwertz"};
    return list;
}

namespace {

// A layout's names: the qwerty names with the layout's own names at its layout keys.
QStringList layoutNames(const QStringList &qwerty, KeySet set, int layout)
{
    QStringList names = qwerty;
    for (const LayoutKey &key : layoutKeys()) {
        // A layout key sits at different positions in the two sets, so the set decides which
        // position is overwritten.
        const int position = set == KeySet::Basic ? key.basicPosition : key.extendedPosition;
        // Only layouts 1 to 3 are passed here, because qwerty is the list being copied; so
        // names[0] holds the qwerty-jis name.
        names[position] = key.names[size_t(layout - 1)];
    }
    return names;
}

const QStringList *layoutList(KeySet set, int layout)
{
    using ListGetter = const QStringList &(*)();
    static constexpr ListGetter basic[] = {arrayKeyQwerty, arrayKeyQwertyJis, arrayKeyAzerty,
                                           arrayKeyQwertz};
    static constexpr ListGetter extended[] = {arrayKeyQwertyExt, arrayKeyQwertyJisExt,
                                              arrayKeyAzertyExt, arrayKeyQwertzExt};
    // A layout of 4 or -1 gives nullptr, which keyNamesForLayout() turns into nothing.
    if (layout < 0 || layout >= 4)
        return nullptr;
    return set == KeySet::Basic ? &basic[layout]() : &extended[layout]();
}

} // namespace

const QStringList &arrayKeyQwertyJis()
{
    static const QStringList list = layoutNames(arrayKeyQwerty(), KeySet::Basic, 1);
    return list;
}

const QStringList &arrayKeyAzerty()
{
    static const QStringList list = layoutNames(arrayKeyQwerty(), KeySet::Basic, 2);
    return list;
}

const QStringList &arrayKeyQwertz()
{
    static const QStringList list = layoutNames(arrayKeyQwerty(), KeySet::Basic, 3);
    return list;
}

const QStringList &arrayKeyQwertyJisExt()
{
    static const QStringList list = layoutNames(arrayKeyQwertyExt(), KeySet::Extended, 1);
    return list;
}

const QStringList &arrayKeyAzertyExt()
{
    static const QStringList list = layoutNames(arrayKeyQwertyExt(), KeySet::Extended, 2);
    return list;
}

const QStringList &arrayKeyQwertzExt()
{
    static const QStringList list = layoutNames(arrayKeyQwertyExt(), KeySet::Extended, 3);
    return list;
}

std::optional<QStringList> keyNamesForLayout(KeySet set, int layout)
{
    const QStringList *names = layoutList(set, layout);
    if (!names)
        return std::nullopt;
    if (set == KeySet::Basic)
        return *names;
    // Appending the Fn names here, and the Fn codes at the same point in keyCodesOf(), keeps the
    // 306-entry name and code lists parallel.
    return *names + arrayKeyFn();
}

QList<int> keyCodesOf(KeySet set)
{
    if (set == KeySet::Basic)
        return arrayKeyCode();
    QList<int> codes = arrayKeyCodeExt();
    codes.append(arrayKeyFnCode());
    return codes;
}
