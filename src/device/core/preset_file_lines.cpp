#include "device/core/preset_file_lines.h"

#include "common/func/boundedFileRead.h"
#include "common/func/textLines.h"
#include "common/func/utf8Text.h"

namespace {

PresetRefusal fileRefusal(FileFault fault, qint64 maxBytes)
{
    PresetRefusal r;
    r.fileFault = fault;
    r.sizeLimit = maxBytes;
    return r;
}

}  // namespace

PresetFileLines presetFileLines(const QByteArray &bytes, qint64 maxBytes, const QString &deviceName)
{
    // The size is checked before decoding, so an oversized file is refused without being read as
    // text.
    if (bytes.size() > maxBytes)
        return {{}, fileRefusal(FileFault::TooLarge, maxBytes)};
    const std::optional<QString> text = strictUtf8Text(bytes);
    if (!text)
        return {{}, presetRefusalAt(PresetFault::NotUtf8, lineNotUtf8(bytes).value_or(1))};
    QStringList lines = textLines(*text);
    if (lines.isEmpty())
        return {{}, presetRefusalAt(PresetFault::Empty, 0)};
    // Both sides are lower-cased, so "ZORV-CORVEL" matches "zorv-corvel". The refusal carries the
    // first line as found.
    if (lines.first().toLower() != deviceName.toLower())
        return {{}, presetRefusalAt(PresetFault::WrongDevice, 1, QString(), lines.first())};
    return {std::move(lines), std::nullopt};
}

PresetFileBytes readPresetFileBytes(const QString &path, qint64 maxBytes)
{
    FileReadResult file = readFileBounded(path, maxBytes);
    if (!file.ok())
        return {{}, fileRefusal(file.fault, maxBytes)};
    return {std::move(file.data), std::nullopt};
}
