#pragma once

#include "core/macroDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A macro file: UTF-8 lines joined by "\n", none after the last: the device name, the repeat count,
// the mode, "0", then one step text per line. Files have no extension.

QByteArray macroFileText(const QString &deviceName, const MacroDocument &macro);

// What a file gives the editor.
struct MacroFileContent {
    QString iterationText;  // the repeat count's line, as the iteration field shows it
    int iterations = 1;
    int mode = alternate;
    QStringList steps;      // every step line; empty lines carry no step and are left out
    bool operator==(const MacroFileContent &) const = default;
};

// Nothing for a file of another device (its first line, lower-cased, differs from the lower-cased
// device name) or a bad head: fewer than four lines, a repeat count or mode that is not a decimal
// integer, or a mode outside 0..modeCount - 1. Lines may end in "\n", "\r\n" or "\r", the last one
// too, and a byte-order mark may lead.
std::optional<MacroFileContent> readMacroFileText(const QByteArray &bytes, const QString &deviceName,
                                                  int modeCount);

// The file a transfer to slot n leaves: "01" to "09", then "10" and up.
QString slotFileName(int slot);
