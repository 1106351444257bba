#pragma once

#include "device/core/channel_commands.h"
#include "common/const/orderedMap.h"
#include "input/core/keyString.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Key strings against device codes, through the active layout's labels (keyList) and the codes at
// the same positions (keyCodeExt).

// The codes of every part, or nothing when a part is not a label of keyList or the string has no
// defined split (nothing may then be written). The empty key string gives code 0; a missing modifier 0.
std::optional<KeyCodes> keyStringToCodes(const QString &keyString, const QStringList &keyList,
                                         const QList<int> &keyCodeExt);

// A key's registers as a channel dump lists them; each is absent when its line did not come.
struct KeyRegisters {
    std::optional<int> code;
    std::optional<int> inner;
    std::optional<int> outer;
    std::optional<int> fnFlag;
    bool operator==(const KeyRegisters &) const = default;
};

// The key string a key's registers give, built on the key's previous string as the dump is read
// line by line: a code line replaces the string with its label, then a non-empty inner and outer
// modifier each put their label and " + " in front. A code with Fn flag 1 is a function key (code +
// 256); any other flag value counts as 0. A code that keyCodeExt does not hold leaves its part as
// it was.
QString keyStringFromRegisters(const QString &previous, const KeyRegisters &registers,
                               const QStringList &keyList, const QList<int> &keyCodeExt);

// The keys a dump brought, each rebuilt from its registers alone (keyNames gives the names by key
// index): a key whose code line did not come is unassigned, never left with an older string.
void rebuildKeys(KeyMap &keys, const QStringList &keyNames, const QMap<int, KeyRegisters> &registers,
                 const QStringList &keyList, const QList<int> &keyCodeExt);
