#include "common/const/keyCodeTables.h"

const QStringList &arrayKeyboard()
{
    static const QStringList list{"qwerty", "qwerty-jis", "azerty", "qwertz"};
    return list;
}

namespace {

const QStringList *layoutList(KeySet set, int layout)
{
    using ListGetter = const QStringList &(*)();
    static constexpr ListGetter basic[] = {arrayKeyQwerty, arrayKeyQwertyJis, arrayKeyAzerty,
                                           arrayKeyQwertz};
    static constexpr ListGetter extended[] = {arrayKeyQwertyExt, arrayKeyQwertyJisExt,
                                              arrayKeyAzertyExt, arrayKeyQwertzExt};
    if (layout < 0 || layout >= 4)
        return nullptr;
    return set == KeySet::Basic ? &basic[layout]() : &extended[layout]();
}

} // namespace

std::optional<QStringList> keyNamesForLayout(KeySet set, int layout)
{
    const QStringList *names = layoutList(set, layout);
    if (!names)
        return std::nullopt;
    if (set == KeySet::Basic)
        return *names;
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
