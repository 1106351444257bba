#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The devices' key vocabulary: for each keyboard layout a list of key names parallel to a list of
// device key codes. Each list is built on first use and never changes afterwards.
//
// Basic set (193 entries): the Corvel, Pellin and Varrin. Extended set (306 entries): a 131-entry
// keyboard part followed by the 175-entry Fn table, on every other model.

// Basic set.
const QList<int> &arrayKeyCode();
const QStringList &arrayKeyQwerty();
const QStringList &arrayKeyQwertyJis();
const QStringList &arrayKeyAzerty();
const QStringList &arrayKeyQwertz();

// Keyboard part of the extended set.
const QList<int> &arrayKeyCodeExt();
const QStringList &arrayKeyQwertyExt();
const QStringList &arrayKeyQwertyJisExt();
const QStringList &arrayKeyAzertyExt();
const QStringList &arrayKeyQwertzExt();

// Fn table of the extended set: codes 256 to 510 with gaps, one name list for every layout.
const QList<int> &arrayKeyFnCode();
const QStringList &arrayKeyFn();

// The layouts in the order of the device parameter "keyboard": "qwerty", "qwerty-jis", "azerty",
// "qwertz".
const QStringList &arrayKeyboard();

enum class KeySet { Basic, Extended };

// The name list of a set in the layout at the given position of arrayKeyboard(), or nothing for a
// position outside it (the caller keeps the list it has). For the extended set this is a new list:
// the layout's keyboard part followed by arrayKeyFn().
std::optional<QStringList> keyNamesForLayout(KeySet set, int layout);

// The code list of a set: arrayKeyCode() itself, or a new list of arrayKeyCodeExt() followed by
// arrayKeyFnCode().
QList<int> keyCodesOf(KeySet set);
