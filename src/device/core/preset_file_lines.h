#pragma once

#include "device/core/preset_refusal.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// The checks every preset file passes before its rows are read, the first generation's text rows
// and the RP2354 image alike: a regular file of a bounded size, strict UTF-8, at least one line, and
// line 1 the device's name (in any case).

struct PresetFileLines {
    QStringList lines;  // as textLines gives them: LF or CR LF, a byte order mark and a final line end alike
    std::optional<PresetRefusal> refusal;
};

// The bytes of a preset file of at most `maxBytes`.
PresetFileLines presetFileLines(const QByteArray &bytes, qint64 maxBytes, const QString &deviceName);

// The file at `path` read without blocking and checked the same way; a file that cannot be read is
// refused with its fault and the size limit.
struct PresetFileBytes {
    QByteArray bytes;
    std::optional<PresetRefusal> refusal;
};
PresetFileBytes readPresetFileBytes(const QString &path, qint64 maxBytes);
