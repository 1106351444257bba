#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Conversions between key names and device key codes over a parallel name and code list (the
// active layout's names and the set's codes).

// The code at the position of the name's first occurrence; the empty name gives 0. Nothing when the
// list does not hold the name (the caller decides what follows).
std::optional<int> keyNameToCode(const QStringList &names, const QList<int> &codes,
                                 const QString &name);

// The name at the position of the code's first occurrence; code 0, and a code whose key has no name
// in the layout, give "". Nothing when the list does not hold the code.
std::optional<QString> keyCodeToName(const QStringList &names, const QList<int> &codes, int code);

// A key code as a device stores it: codes of 256 and more (the Fn table) travel as the code less
// 256 with a high flag of 1; every other code as itself with the flag 0.
struct DeviceKeyCode {
    int code = 0;
    int highFlag = 0;
    bool operator==(const DeviceKeyCode &) const = default;
};

constexpr int highCodeBase = 256;
// No key's code: what joinKeyCode gives for a flagged code that is no device byte (0 to 255), which
// a dump may carry; no table holds it, so the lookups that follow refuse it.
constexpr int noKeyCode = -1;

DeviceKeyCode splitKeyCode(int code);
int joinKeyCode(DeviceKeyCode stored);
