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

// A key's registers as a unit's dump lists them (the Fn flag on a channel only); each is absent when
// its line did not come.
struct KeyRegisters {
    std::optional<int> code;
    std::optional<int> inner;
    std::optional<int> outer;
    std::optional<int> fnFlag;
    bool operator==(const KeyRegisters &) const = default;
};

// The key string a key's registers give, the one rule for every key the screen rebuilds (a dump,
// the read-back after a failed write, a key just written, a key renamed for a new layout): the
// code's label, then a non-empty inner and outer modifier each put their label and " + " in front.
// A code with Fn flag 1 is a function key (code + 256); any other flag value counts as 0. Code 0 is
// the unassigned key "", so a modifier over it stays a key of its own: inner 128 gives "L-Ctrl + ",
// which keyStringToCodes turns back into code 0 with that modifier. A key whose code gives no label
// (a code that keyCodeExt does not hold, or one the layout names no key for) and a key without its
// code line are unassigned, modifiers and all.
QString keyStringFromRegisters(const KeyRegisters &registers, const QStringList &keyList, const QList<int> &keyCodeExt);

// The key string of a key's codes as the tool writes them (a function key's code 256 and more).
QString keyStringFromCodes(const KeyCodes &codes, const QStringList &keyList, const QList<int> &keyCodeExt);

// The keys a dump brought, each rebuilt from its registers alone (keyNames gives the names by key
// index): a key whose code line did not come is unassigned, never left with an older string.
void rebuildKeys(KeyMap &keys, const QStringList &keyNames, const QMap<int, KeyRegisters> &registers,
                 const QStringList &keyList, const QList<int> &keyCodeExt);
