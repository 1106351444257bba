/*
 * Maps key names to device codes and back by position in parallel name and code lists. It also
 * splits codes of 256 and above into the device's code-plus-flag form and joins them back.
 */
#include "common/const/keyCodeConversion.h"

std::optional<int> keyNameToCode(const QStringList &names, const QList<int> &codes,
                                 const QString &name)
{
    if (name.isEmpty())
        return 0;
    const qsizetype position = names.indexOf(name);
    if (position < 0 || position >= codes.size())
        return std::nullopt;
    return codes.at(position);
}

std::optional<QString> keyCodeToName(const QStringList &names, const QList<int> &codes, int code)
{
    if (code == 0)
        return QString();
    const qsizetype position = codes.indexOf(code);
    if (position < 0 || position >= names.size())
        return std::nullopt;
    return names.at(position);
}

DeviceKeyCode splitKeyCode(int code)
{
    // For example, 300 splits to {44, 1}, while 255 stays {255, 0}.
    if (code >= highCodeBase)
        return {code - highCodeBase, 1};
    return {code, 0};
}

int joinKeyCode(DeviceKeyCode stored)
{
    // Any flag value other than 1 counts as unflagged, so the code is returned as it is.
    if (stored.highFlag != 1)
        return stored.code;
    if (stored.code < 0 || stored.code >= highCodeBase)
        return noKeyCode;
    return stored.code + highCodeBase;
}
