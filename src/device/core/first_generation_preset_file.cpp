#include "device/core/first_generation_preset_file.h"

#include "device/core/preset_file_lines.h"
#include "input/core/keyString.h"

#include <algorithm>
#include <map>

namespace {

const QString presetRowSeparator = QStringLiteral(" :_ ");
// An editor that strips trailing blanks leaves an unassigned key's row ending here.
const QString presetBareRowEnd = QStringLiteral(" :_");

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

PresetReadResult presetRefused(PresetRefusal refusal) { return {{}, std::move(refusal)}; }

// How many key rows a three-digit file holds: the short form when the row after it is the first
// parameter's (named so, or a bare value).
int presetKeyRowCount(const QStringList &lines, const FirstGenerationPresetLayout &layout)
{
    const int full = int(layout.keyNames.size());
    if (layout.shortKeyRows >= full)
        return full;
    const qsizetype next = 1 + layout.shortKeyRows;
    if (next >= lines.size())
        return layout.shortKeyRows;
    const std::optional<PresetTextRow> r = splitPresetRow(lines.at(next));
    const bool parameterRow = !r || (!layout.paramRows.isEmpty() && r->name == layout.paramRows.first().name);
    return parameterRow ? layout.shortKeyRows : full;
}

// The key rows, applied by place; the index of the first line after them in `lines`.
struct KeyRowsRead {
    QList<PresetKeyRow> keys;
    int nextLine = 0;  // 1-based
    std::optional<PresetRefusal> refusal;
};

KeyRowsRead readKeyRows(const QStringList &lines, const FirstGenerationPresetLayout &layout,
                        const KeyStringCheck &keyStringResolves)
{
    KeyRowsRead read;
    const bool byName = layout.family == PresetFamily::FourDigit;
    const int rows = byName ? int(layout.keyNames.size()) : presetKeyRowCount(lines, layout);
    for (int k = 0; k < rows; ++k) {
        const int line = 2 + k;
        const QString &key = layout.keyNames.at(k);
        if (line > lines.size()) {
            // Named by the line the file ends at, the one the user finds last in it.
            read.refusal = presetRefusalAt(PresetFault::MissingKeyRow, int(lines.size()), key);
            return read;
        }
        const QString &text = lines.at(line - 1);
        const std::optional<PresetTextRow> r = splitPresetRow(text);
        // A four-digit file's key rows end at the first line that names no key: the parameters
        // start there.
        if (byName && !layout.keyNames.contains(r ? r->name : text)) {
            read.nextLine = line;
            return read;
        }
        if (!r) {
            read.refusal = presetRefusalAt(PresetFault::BadKeyRow, line, key, text);
            return read;
        }
        if (!keyStringResolves(r->value)) {
            read.refusal = presetRefusalAt(PresetFault::UnknownKeyString, line, key, r->value);
            return read;
        }
        read.keys.append({key, r->value});
    }
    read.nextLine = 2 + rows;
    return read;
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
    const PresetFileLines file = presetFileLines(bytes, presetTextMaxBytes, layout.deviceName);
    if (file.refusal)
        return presetRefused(*file.refusal);
    const QStringList &lines = file.lines;

    KeyRowsRead keys = readKeyRows(lines, layout, keyStringResolves);
    if (keys.refusal)
        return presetRefused(*keys.refusal);
    FirstGenerationPreset preset;
    preset.keys = std::move(keys.keys);

    const int firstParamLine = keys.nextLine;
    const int paramLines = int(lines.size()) - firstParamLine + 1;
    if (paramLines > layout.paramRows.size())
        return presetRefused(presetRefusalAt(PresetFault::ExtraRow, firstParamLine + int(layout.paramRows.size())));
    preset.firstParamLine = firstParamLine;
    std::map<QString, int> values;
    for (int p = 0; p < paramLines; ++p) {
        const int line = firstParamLine + p;
        const PresetParamRow &expected = layout.paramRows.at(p);
        const QString &text = lines.at(line - 1);
        const std::optional<PresetTextRow> r = splitPresetRow(text);
        if (r && r->name != expected.name)
            return presetRefused(presetRefusalAt(PresetFault::UnexpectedRow, line, expected.name, r->name));
        // A row without " :_ " is the value alone.
        const QString valueText = r ? r->value : text;
        const std::optional<qint64> value = presetNumber(valueText);
        if (!value)
            return presetRefused(presetRefusalAt(PresetFault::BadValue, line, expected.name, valueText));
        // A value the setting does not take is what the device held when the file was saved (a
        // mode of 255 before it was ever set, an LED past the model's range, a register the device
        // reported as -1): the load leaves that setting as the device holds it and writes the
        // rest, so every file the screen saved loads, and says what it left out.
        if (!expected.takes(*value)) {
            if (layout.loadWrites.contains(expected.name))
                preset.leftOut.values.append({line, valueText, expected});
            continue;
        }
        values.emplace(expected.name, int(*value));
    }
    // The rows an older, shorter file lacks: told when the load would have written one of them.
    const qsizetype firstMissing = std::max(paramLines, 0);
    for (qsizetype p = firstMissing; p < layout.paramRows.size(); ++p) {
        if (layout.loadWrites.contains(layout.paramRows.at(p).name)) {
            const PresetParamRow &row = layout.paramRows.at(firstMissing);
            preset.leftOut.missing = PresetRowsMissing{int(lines.size()), row.name, row.caption};
            break;
        }
    }
    for (const QString &name : layout.loadWrites) {
        const auto found = values.find(name);
        if (found != values.end())
            preset.writes.append({name, found->second});
    }
    return {preset, std::nullopt};
}

PresetReadResult readFirstGenerationPreset(const QString &path, const FirstGenerationPresetLayout &layout,
                                           const KeyStringCheck &keyStringResolves)
{
    const PresetFileBytes file = readPresetFileBytes(path, presetTextMaxBytes);
    if (file.refusal)
        return presetRefused(*file.refusal);
    return parseFirstGenerationPreset(file.bytes, layout, keyStringResolves);
}

int presetParamLine(const FirstGenerationPresetLayout &layout, const FirstGenerationPreset &preset,
                    const QString &name)
{
    for (qsizetype p = 0; p < layout.paramRows.size(); ++p)
        if (layout.paramRows.at(p).name == name)
            return preset.firstParamLine + int(p);
    return 0;
}

RefusalForm refusalFormOf(PresetFamily family)
{
    return family == PresetFamily::FourDigit ? RefusalForm::TwoLines : RefusalForm::OneLine;
}
