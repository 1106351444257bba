/*
 * Converts between key strings and a device's key code and its inner and outer modifier codes,
 * using the layout's labels and the codes at the same positions. keyStringToCodes splits a string
 * and looks up each part. keyStringFromRegisters goes the other way, and keyStringFromCodes and
 * rebuildKeys both go through it, so every key string rebuilt from codes follows that one rule.
 */
#include "device/core/key_string_codes.h"

#include "common/const/keyCodeConversion.h"

namespace {

const QString separator = QStringLiteral(" + ");

}  // namespace

std::optional<KeyCodes> keyStringToCodes(const QString &keyString, const QStringList &keyList,
                                         const QList<int> &keyCodeExt)
{
    const std::optional<KeyStringParts> parts = splitKeyString(keyString);
    if (!parts)
        return std::nullopt;
    // All three parts are looked up before any is checked, and a single unknown part refuses the
    // whole string.
    const std::optional<int> code = keyNameToCode(keyList, keyCodeExt, parts->key);
    const std::optional<int> inner = keyNameToCode(keyList, keyCodeExt, parts->inner);
    const std::optional<int> outer = keyNameToCode(keyList, keyCodeExt, parts->outer);
    if (!code || !inner || !outer)
        return std::nullopt;
    return KeyCodes{*code, *inner, *outer};
}

QString keyStringFromRegisters(const KeyRegisters &registers, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    if (!registers.code)
        return QString();
    int code = *registers.code;
    // Range-checked before the addition: only a stored code below 256 has a function-key twin.
    if (registers.fnFlag == 1 && code >= 0 && code < highCodeBase)
        code = joinKeyCode({code, 1});
    QString keyString = keyCodeToName(keyList, keyCodeExt, code).value_or(QString());
    // Code 0 is the unassigned key, which a modifier may stand before alone; any other code that
    // names no key is no key, and its modifiers go with it.
    if (keyString.isEmpty() && code != 0)
        return keyString;
    // Inner is put in front first and outer in front of that, so the string reads outer + inner +
    // key.
    for (const std::optional<int> &modifier : {registers.inner, registers.outer}) {
        if (!modifier)
            continue;
        const std::optional<QString> label = keyCodeToName(keyList, keyCodeExt, *modifier);
        if (label && !label->isEmpty())
            keyString = *label + separator + keyString;
    }
    return keyString;
}

QString keyStringFromCodes(const KeyCodes &codes, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    // No Fn flag is passed, because these codes already carry a function key's 256 and more.
    return keyStringFromRegisters({codes.code, codes.inner, codes.outer, std::nullopt}, keyList, keyCodeExt);
}

void rebuildKeys(KeyMap &keys, const QStringList &keyNames, const QMap<int, KeyRegisters> &registers,
                 const QStringList &keyList, const QList<int> &keyCodeExt)
{
    // Every name in keyNames is written, so a key absent from registers gets the empty string
    // instead of keeping its old one.
    for (int key = 0; key < keyNames.size(); ++key) {
        const auto found = registers.constFind(key);
        keys.insert(keyNames.at(key),
                    found != registers.constEnd() ? keyStringFromRegisters(*found, keyList, keyCodeExt) : QString());
    }
}
