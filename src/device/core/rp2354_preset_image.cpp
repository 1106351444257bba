#include "device/core/rp2354_preset_image.h"

#include "common/const/keyCodeConversion.h"
#include "device/core/key_string_codes.h"
#include "device/core/preset_file_lines.h"
#include "input/core/keyString.h"

namespace {

// The value of a line that holds nothing: a parameter the screen lacks, a missing modifier, no Fn
// flag, a key position beyond the model's keys.
constexpr int unsetValue = 255;

struct KeyLines {
    int code = 0;
    int inner = unsetValue;
    int outer = unsetValue;
    int fnFlag = unsetValue;
};

KeyLines keyLines(const QString &keyString, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    // A string without a defined split is stored as unassigned, like a key that does not resolve;
    // so are its modifiers then. An empty key part is code 0, and the modifiers before it stay: the
    // device holds "L-Ctrl + " as code 0 with the modifier.
    const KeyStringParts parts = splitKeyString(keyString).value_or(KeyStringParts{});
    const std::optional<int> code = keyNameToCode(keyList, keyCodeExt, parts.key);
    if (!code)
        return {};
    const DeviceKeyCode stored = splitKeyCode(*code);
    auto modifier = [&](const QString &label) {
        const std::optional<int> code = keyNameToCode(keyList, keyCodeExt, label);
        return label.isEmpty() || !code ? unsetValue : *code;
    };
    return {stored.code, modifier(parts.inner), modifier(parts.outer), stored.highFlag == 1 ? 1 : unsetValue};
}

constexpr int firstKeyLine = 2 + presetParamLines;  // the code plane's first line
enum KeyPlane { CodePlane = 0, InnerPlane, OuterPlane, FnFlagPlane };
constexpr int planeCount = 4;

int lineOf(KeyPlane plane, int key) { return firstKeyLine + plane * presetKeyLines + key; }

// The four planes' lines of every key position, in image order: a position past the model's keys
// holds nothing.
QList<int> keyPlaneValues(const QStringList &keyNames, const KeyMap &keys, const QStringList &keyList,
                          const QList<int> &keyCodeExt)
{
    QList<int> values(planeCount * presetKeyLines, unsetValue);
    for (int k = 0; k < presetKeyLines && k < keyNames.size(); ++k) {
        const KeyLines key = keyLines(keys.value(keyNames.at(k)), keyList, keyCodeExt);
        values[CodePlane * presetKeyLines + k] = key.code;
        values[InnerPlane * presetKeyLines + k] = key.inner;
        values[OuterPlane * presetKeyLines + k] = key.outer;
        values[FnFlagPlane * presetKeyLines + k] = key.fnFlag;
    }
    return values;
}

PresetImageRead refused(PresetRefusal refusal) { return {std::nullopt, std::move(refusal)}; }

// An image's lines as numbers, line 2 on, with the rules that say what each place takes.
class ImageValues {
public:
    ImageValues(const QStringList &lines, const QList<qint64> &values, const PresetImageRules &rules,
                const QStringList *layoutNames)
        : _lines(lines), _values(values), _rules(rules), _layoutNames(layoutNames)
    {
    }

    // The first line, in line order, whose value its place does not take.
    std::optional<PresetRefusal> refusal() const
    {
        for (int i = 0; i < presetParamLines; ++i) {
            if (std::optional<PresetRefusal> r = paramRefusal(i))
                return r;
        }
        for (int plane = CodePlane; plane <= FnFlagPlane; ++plane) {
            for (int k = 0; k < presetKeyLines; ++k) {
                if (std::optional<PresetRefusal> r = keyRefusal(KeyPlane(plane), k))
                    return r;
            }
        }
        return std::nullopt;
    }

private:
    qint64 value(int line) const { return _values.at(line - 2); }
    const QString &found(int line) const { return _lines.at(line - 1); }
    bool isKeyCode(qint64 code) const { return code >= 0 && code < highCodeBase && _rules.keyCodes.contains(int(code)); }
    // A key code that the device's layout names no key for: the device would hold it, and every
    // screen show the key without it. Code 0 is the unassigned key; with the layout not known, no
    // code can be told unnamed.
    bool namesNoKey(int code) const
    {
        return _layoutNames && code != 0
               && keyCodeToName(*_layoutNames, _rules.keyCodes, code).value_or(QString()).isEmpty();
    }

    std::optional<PresetRefusal> unusedRefusal(int line) const
    {
        if (value(line) == unsetValue)
            return std::nullopt;
        return presetRefusalAt(PresetFault::UnusedLine, line, QString(), found(line));
    }

    std::optional<PresetRefusal> paramRefusal(int i) const
    {
        const int line = 2 + i;
        if (i >= _rules.paramRows.size())
            return unusedRefusal(line);
        const PresetParamRow &row = _rules.paramRows.at(i);
        if (row.takes(value(line)))
            return std::nullopt;
        PresetRefusal r = presetRefusalAt(PresetFault::OutOfRange, line, row.name, found(line));
        r.row = row;
        return r;
    }

    std::optional<PresetRefusal> keyRefusal(KeyPlane plane, int k) const
    {
        const int line = lineOf(plane, k);
        if (k >= _rules.keyNames.size())
            return unusedRefusal(line);
        const QString &key = _rules.keyNames.at(k);
        const qint64 v = value(line);
        const bool fnKey = value(lineOf(FnFlagPlane, k)) == 1;
        auto refused = [&](PresetFault fault) { return presetRefusalAt(fault, line, key, found(line)); };
        switch (plane) {
        case CodePlane: {
            // A function key travels as its code less 256 beside the flag.
            if (v < 0 || v >= highCodeBase)
                return refused(PresetFault::NoKeyCode);
            const int code = fnKey ? joinKeyCode({int(v), 1}) : int(v);
            if (!_rules.keyCodes.contains(code))
                return refused(PresetFault::NoKeyCode);
            if (namesNoKey(code))
                return refused(PresetFault::UnnamedKeyCode);
            return std::nullopt;
        }
        case InnerPlane:
        case OuterPlane:
            // A modifier beside code 0 is a key of its own ("L-Ctrl + "), which the device holds so.
            if (v == unsetValue || v == 0)
                return std::nullopt;
            if (!isKeyCode(v))
                return refused(PresetFault::BadModifier);
            if (namesNoKey(int(v)))
                return refused(PresetFault::UnnamedModifier);
            return std::nullopt;
        case FnFlagPlane:
            if (v == 1 || v == unsetValue || v == 0)
                return std::nullopt;
            return refused(PresetFault::BadFnFlag);
        }
        return std::nullopt;
    }

    const QStringList &_lines;
    const QList<qint64> &_values;
    const PresetImageRules &_rules;
    const QStringList *_layoutNames;
};

}  // namespace

QString saveDataMake(const DeviceProfile &profile, const QString &deviceName, const ParamMap &params,
                     const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    QStringList lines{deviceName.toLower()};
    const QStringList order = profile.saveParamOrder.value_or(QStringList());
    for (int i = 0; i < presetParamLines; ++i) {
        const bool known = i < order.size() && params.contains(order.at(i));
        lines.append(QString::number(known ? params.value(order.at(i)) : unsetValue));
    }
    for (int value : keyPlaneValues(profile.keyNames, keys, keyList, keyCodeExt))
        lines.append(QString::number(value));
    return lines.join(QLatin1Char('\n'));
}

QByteArray PresetImage::deviceForm() const
{
    QByteArray form = deviceName.toUtf8();
    for (int value : values)
        form += '\n' + QByteArray::number(value);
    return form;
}

PresetImageRead readPresetImage(const QByteArray &bytes, const PresetImageRules &rules, const QStringList *layoutNames)
{
    const PresetFileLines file = presetFileLines(bytes, presetImageMaxBytes, rules.deviceName);
    if (file.refusal)
        return refused(*file.refusal);
    const QStringList &lines = file.lines;
    if (lines.size() != presetImageLines) {
        PresetRefusal r = presetRefusalAt(PresetFault::LineCount, 0, QString(), QString::number(lines.size()));
        r.expected = presetImageLines;
        return refused(r);
    }
    QList<qint64> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<qint64> value = presetNumber(lines.at(i));
        if (!value)
            return refused(presetRefusalAt(PresetFault::NotNumber, int(i) + 1, QString(), lines.at(i)));
        values.append(*value);
    }
    if (std::optional<PresetRefusal> r = ImageValues(lines, values, rules, layoutNames).refusal())
        return refused(*r);
    // Every value is now one its place takes, each well within an int.
    PresetImage image{rules.deviceName.toLower(), {}};
    for (qint64 value : values)
        image.values.append(int(value));
    return {image, std::nullopt};
}

PresetImageRead readPresetImageFile(const QString &path, const PresetImageRules &rules, const QStringList *layoutNames)
{
    const PresetFileBytes file = readPresetFileBytes(path, presetImageMaxBytes);
    if (file.refusal)
        return refused(*file.refusal);
    return readPresetImage(file.bytes, rules, layoutNames);
}

std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const PresetImageRules &rules)
{
    return readPresetImage(bytes, rules).refusal;
}

std::optional<PresetRefusal> presetFileRefusal(const QString &path, const PresetImageRules &rules)
{
    return readPresetImageFile(path, rules).refusal;
}

PresetImagePlace presetImagePlace(int line, const PresetImageRules &rules)
{
    const int param = line - 2;
    if (param >= 0 && param < presetParamLines)
        return {rules.paramRows.value(param).name, QString(), rules.paramRows.value(param).caption};
    const int keyLine = line - firstKeyLine;
    if (keyLine >= 0 && keyLine < planeCount * presetKeyLines)
        return {QString(), rules.keyNames.value(keyLine % presetKeyLines), {}};
    return {};
}

std::optional<int> firstLineNotHeld(const PresetImage &image, const PresetImageRules &rules, const ParamMap &params,
                                    const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    for (int i = 0; i < presetParamLines && i < rules.paramRows.size(); ++i) {
        const QString &name = rules.paramRows.at(i).name;
        if (rules.readBack.contains(name) && (!params.contains(name) || params.value(name) != image.values.at(i)))
            return 2 + i;
    }
    // Each key of the image as the read-back names it: its registers as the device holds them, made
    // into the key string a dump of them gives. Both sides then go to lines the same way.
    KeyMap sentKeys;
    auto value = [&image](KeyPlane plane, int k) { return image.values.at(presetParamLines + plane * presetKeyLines + k); };
    auto registerOf = [](int value) { return value == unsetValue ? 0 : value; };
    for (int k = 0; k < presetKeyLines && k < rules.keyNames.size(); ++k) {
        const KeyRegisters registers{value(CodePlane, k), registerOf(value(InnerPlane, k)),
                                     registerOf(value(OuterPlane, k)), value(FnFlagPlane, k) == 1 ? 1 : 0};
        sentKeys.insert(rules.keyNames.at(k), keyStringFromRegisters(registers, keyList, keyCodeExt));
    }
    const QList<int> sent = keyPlaneValues(rules.keyNames, sentKeys, keyList, keyCodeExt);
    const QList<int> held = keyPlaneValues(rules.keyNames, keys, keyList, keyCodeExt);
    for (int plane = CodePlane; plane <= FnFlagPlane; ++plane) {
        for (int k = 0; k < presetKeyLines && k < rules.keyNames.size(); ++k) {
            const int at = plane * presetKeyLines + k;
            if (sent.at(at) != held.at(at))
                return lineOf(KeyPlane(plane), k);
        }
    }
    return std::nullopt;
}
