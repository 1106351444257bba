#pragma once

#include "core/macroDocument.h"

#include "common/func/fileFault.h"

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

// Why a file is refused, as the reading found it.
enum class MacroFileFault {
    Unreadable,     // the file itself (gone, not a regular file, too large, not readable): fileFault
    NotUtf8,        // not strict UTF-8 text
    Empty,          // no line at all
    WrongDevice,    // line 1 is not the device's name
    ShortHead,      // the file ends before its four head lines do
    BadIterations,  // the repeat count is no decimal integer
    BadMode,        // the mode is no decimal integer
    UnknownMode,    // a mode outside the device's list
};

struct MacroFileRefusal {
    MacroFileFault fault = MacroFileFault::Unreadable;
    int line = 0;          // 1-based line of the fault; 0 for the file as a whole
    QString found;         // what stood there
    int modeCount = 0;     // the device's modes, for a mode outside them
    FileFault fileFault = FileFault::None;
    qint64 sizeLimit = 0;  // bytes, for a file too large
    bool operator==(const MacroFileRefusal &) const = default;
};

// The content, or why the file is refused. Line 1, lower-cased, must be the lower-cased device
// name; the repeat count and the mode decimal integers, the mode one of 0..modeCount - 1. Lines
// may end in "\n", "\r\n" or "\r", the last one too, and a byte-order mark may lead.
struct MacroFileRead {
    std::optional<MacroFileContent> content;
    std::optional<MacroFileRefusal> refusal;
};
MacroFileRead readMacroFileText(const QByteArray &bytes, const QString &deviceName, int modeCount);

// The file a transfer to slot n leaves: "01" to "09", then "10" and up.
QString slotFileName(int slot);
