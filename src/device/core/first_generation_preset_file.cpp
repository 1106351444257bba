#include "device/core/first_generation_preset_file.h"

#include "common/func/boundedFileRead.h"
#include "common/func/textLines.h"
#include "i18n/localeSettings.h"

#include <QStringDecoder>

namespace {

const QString presetRowSeparator = QStringLiteral(" :_ ");
// An editor that strips trailing blanks leaves an unassigned key's row ending here.
const QString presetBareRowEnd = QStringLiteral(" :_");
const QByteArray presetByteOrderMark("\xEF\xBB\xBF");
// More digits than any value of a row can have; keeps the conversion far from overflow.
constexpr qsizetype longestPresetValue = 6;

QString presetRow(const QString &name, const QString &value) { return name + presetRowSeparator + value; }

// A row split at its first separator; nothing when it holds none.
struct PresetTextRow {
    QString name;
    QString value;
};

std::optional<PresetTextRow> splitPresetRow(const QString &line)
{
    const qsizetype at = line.indexOf(presetRowSeparator);
    if (at >= 0)
        return PresetTextRow{line.left(at), line.mid(at + presetRowSeparator.size())};
    if (line.endsWith(presetBareRowEnd))
        return PresetTextRow{line.chopped(presetBareRowEnd.size()), QString()};
    return std::nullopt;
}

std::optional<QString> strictUtf8Text(QByteArray bytes)
{
    if (bytes.startsWith(presetByteOrderMark))
        bytes.remove(0, presetByteOrderMark.size());
    // A second mark is text of the first line, which then names no device.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<int> presetValueDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > longestPresetValue)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

PresetReadResult presetRefused(PresetFault fault, int line, QString detail)
{
    return {{}, PresetRefusal{fault, line, std::move(detail)}};
}

// How many key rows the file holds: the short form when the row after it does not name the next key.
int presetKeyRowCount(const QStringList &lines, const FirstGenerationPresetLayout &layout)
{
    const int full = int(layout.keyNames.size());
    if (layout.shortKeyRows >= full)
        return full;
    const qsizetype next = 1 + layout.shortKeyRows;
    if (next >= lines.size())
        return layout.shortKeyRows;
    const std::optional<PresetTextRow> r = splitPresetRow(lines.at(next));
    return r && r->name == layout.keyNames.at(layout.shortKeyRows) ? full : layout.shortKeyRows;
}

}  // namespace

QByteArray writeFirstGenerationPreset(const FirstGenerationPresetLayout &layout, const KeyMap &keys,
                                      const ParamMap &params)
{
    QStringList lines{layout.deviceName};
    const bool shortForm = layout.fullKeyRowsFromVersion
                           && params.value(QStringLiteral("version")) < *layout.fullKeyRowsFromVersion;
    const qsizetype keyRows = shortForm ? layout.shortKeyRows : layout.keyNames.size();
    for (qsizetype k = 0; k < keyRows; ++k)
        lines.append(presetRow(layout.keyNames.at(k), keys.value(layout.keyNames.at(k))));
    for (const PresetParamRow &p : layout.paramRows) {
        if (!params.contains(p.name))
            break;
        lines.append(presetRow(p.name, QString::number(params.value(p.name))));
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

PresetReadResult parseFirstGenerationPreset(const QByteArray &bytes, const FirstGenerationPresetLayout &layout,
                                            const KeyStringCheck &keyStringResolves)
{
    if (bytes.size() > presetTextMaxBytes)
        return presetRefused(PresetFault::Unreadable, 0, QStringLiteral("larger than the limit"));
    const std::optional<QString> text = strictUtf8Text(bytes);
    if (!text)
        return presetRefused(PresetFault::NotUtf8, 0, QStringLiteral("not UTF-8 text"));
    const QStringList lines = textLines(*text);
    if (lines.isEmpty() || lines.first().toLower() != layout.deviceName)
        return presetRefused(PresetFault::WrongDevice, 1, QStringLiteral("not a file of ") + layout.deviceName);

    FirstGenerationPreset preset;
    const int keyRows = presetKeyRowCount(lines, layout);
    for (int k = 0; k < keyRows; ++k) {
        const int line = 2 + k;
        if (line > lines.size())
            return presetRefused(PresetFault::MissingKeyRow, line, QStringLiteral("no row for key ") + layout.keyNames.at(k));
        const std::optional<PresetTextRow> r = splitPresetRow(lines.at(line - 1));
        if (!r || r->name != layout.keyNames.at(k))
            return presetRefused(PresetFault::BadKeyRow, line, QStringLiteral("expected the row of key ") + layout.keyNames.at(k));
        if (!keyStringResolves(r->value))
            return presetRefused(PresetFault::UnknownKeyString, line, QStringLiteral("no such key: ") + r->value);
        preset.keys.append({r->name, r->value});
    }

    const int firstParamLine = 2 + keyRows;
    const int paramLines = int(lines.size()) - firstParamLine + 1;
    if (paramLines > layout.paramRows.size())
        return presetRefused(PresetFault::UnexpectedRow, firstParamLine + int(layout.paramRows.size()),
                       QStringLiteral("a row after the last parameter"));
    ParamMap values;
    for (int p = 0; p < paramLines; ++p) {
        const int line = firstParamLine + p;
        const PresetParamRow &expected = layout.paramRows.at(p);
        const std::optional<PresetTextRow> r = splitPresetRow(lines.at(line - 1));
        if (!r || r->name != expected.name)
            return presetRefused(PresetFault::UnexpectedRow, line, QStringLiteral("expected the row of ") + expected.name);
        const std::optional<int> value = presetValueDigits(r->value);
        if (!value)
            return presetRefused(PresetFault::BadValue, line, expected.name + QStringLiteral(" is no value: ") + r->value);
        // A number outside the setting's range is what the device held when the file was saved (a
        // mode of 255 before it was ever set, an LED past the model's range): the load leaves that
        // setting as the device holds it and writes the rest, so a file the screen saved loads.
        if (*value < expected.min || *value > expected.max)
            continue;
        values.insert(expected.name, *value);
    }
    for (const QString &name : layout.loadWrites) {
        if (values.contains(name))
            preset.writes.append({name, values.value(name)});
    }
    return {preset, std::nullopt};
}

PresetReadResult readFirstGenerationPreset(const QString &path, const FirstGenerationPresetLayout &layout,
                                           const KeyStringCheck &keyStringResolves)
{
    const FileReadResult file = readFileBounded(path, presetTextMaxBytes);
    if (!file.ok())
        return presetRefused(PresetFault::Unreadable, 0, file.error);
    return parseFirstGenerationPreset(file.data, layout, keyStringResolves);
}

QString presetRefusalText(PresetFamily family)
{
    if (family == PresetFamily::FourDigit)
        return QStringLiteral("Error:\nThe preset file is not for this device.");
    return texts().main2.errDevice;
}
