#include "device/core/rp2354_preset_image.h"

#include "common/const/keyCodeConversion.h"
#include "common/func/boundedFileRead.h"
#include "device/core/key_string_codes.h"
#include "input/core/keyString.h"

namespace {

// The line that holds nothing: a parameter the screen lacks, a missing modifier, no Fn flag, a key
// position beyond the model's keys.
const QString unsetLine = QStringLiteral("255");

struct KeyLines {
    QString code, inner, outer, fnFlag;
};

KeyLines keyLines(const QString &keyString, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    // A string without a defined split is stored as unassigned, like a key that does not resolve;
    // so are its modifiers then, which alone would make no key on the device.
    const KeyStringParts parts = splitKeyString(keyString).value_or(KeyStringParts{});
    const int code = keyNameToCode(keyList, keyCodeExt, parts.key).value_or(0);
    if (code == 0)
        return {QStringLiteral("0"), unsetLine, unsetLine, unsetLine};
    const DeviceKeyCode stored = splitKeyCode(code);
    auto modifier = [&](const QString &label) {
        const std::optional<int> code = keyNameToCode(keyList, keyCodeExt, label);
        return label.isEmpty() || !code ? unsetLine : QString::number(*code);
    };
    return {QString::number(stored.code), modifier(parts.inner), modifier(parts.outer),
            stored.highFlag == 1 ? QStringLiteral("1") : unsetLine};
}

std::optional<qint64> imageNumber(const QByteArray &line) { return presetNumber(QString::fromLatin1(line)); }

constexpr qint64 unsetValue = 255;
constexpr int firstKeyLine = 2 + presetParamLines;  // the code plane's first line
enum KeyPlane { CodePlane = 0, InnerPlane, OuterPlane, FnFlagPlane };

// An image's lines as numbers, line 2 on, with the rules that say what each place takes.
class ImageValues {
public:
    ImageValues(const QList<QByteArray> &lines, QList<qint64> values, const PresetImageRules &rules)
        : _lines(lines), _values(std::move(values)), _rules(rules)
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
    static int lineOf(KeyPlane plane, int key) { return firstKeyLine + plane * presetKeyLines + key; }
    qint64 value(int line) const { return _values.at(line - 2); }
    QString found(int line) const { return QString::fromLatin1(_lines.at(line - 1)); }
    bool isKeyCode(qint64 code) const { return code >= 0 && code < highCodeBase && _rules.keyCodes.contains(int(code)); }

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
            const bool byte = v >= 0 && v < highCodeBase;
            if (!byte || !_rules.keyCodes.contains(fnKey ? joinKeyCode({int(v), 1}) : int(v)))
                return refused(PresetFault::NoKeyCode);
            return std::nullopt;
        }
        case InnerPlane:
        case OuterPlane:
            if (v == unsetValue || v == 0)
                return std::nullopt;
            if (!isKeyCode(v))
                return refused(PresetFault::NoKeyCode);
            // A modifier beside no key reaches the device as code 0 with the modifier, which reads
            // back as an unassigned key.
            if (value(lineOf(CodePlane, k)) == 0 && !fnKey)
                return refused(PresetFault::ModifierOnly);
            return std::nullopt;
        case FnFlagPlane:
            if (v == 1 || v == unsetValue || v == 0)
                return std::nullopt;
            return refused(PresetFault::BadFnFlag);
        }
        return std::nullopt;
    }

    const QList<QByteArray> &_lines;
    QList<qint64> _values;
    const PresetImageRules &_rules;
};

}  // namespace

QString saveDataMake(const DeviceProfile &profile, const QString &deviceName, const ParamMap &params,
                     const KeyMap &keys, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    QStringList lines{deviceName.toLower()};
    const QStringList order = profile.saveParamOrder.value_or(QStringList());
    for (int i = 0; i < presetParamLines; ++i) {
        const bool known = i < order.size() && params.contains(order.at(i));
        lines.append(known ? QString::number(params.value(order.at(i))) : unsetLine);
    }
    QStringList codes, inners, outers, flags;
    for (int k = 0; k < presetKeyLines; ++k) {
        if (k >= profile.keyNames.size()) {
            for (QStringList *plane : {&codes, &inners, &outers, &flags})
                plane->append(unsetLine);
            continue;
        }
        const KeyLines key = keyLines(keys.value(profile.keyNames.at(k)), keyList, keyCodeExt);
        codes.append(key.code);
        inners.append(key.inner);
        outers.append(key.outer);
        flags.append(key.fnFlag);
    }
    return (lines + codes + inners + outers + flags).join(QLatin1Char('\n'));
}

std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const PresetImageRules &rules)
{
    PresetRefusal r;
    if (bytes.size() > presetImageMaxBytes) {
        r.fileFault = FileFault::TooLarge;
        r.sizeLimit = presetImageMaxBytes;
        return r;
    }
    QByteArrayView body(bytes);
    if (body.endsWith('\n'))
        body.chop(1);
    const QList<QByteArray> lines = body.toByteArray().split('\n');
    if (QString::fromLatin1(lines.first()).toLower() != rules.deviceName.toLower()) {
        r.fault = PresetFault::WrongDevice;
        r.line = 1;
        return r;
    }
    if (lines.size() != presetImageLines) {
        r.fault = PresetFault::LineCount;
        r.found = QString::number(bytes.isEmpty() ? 0 : lines.size());
        r.expected = presetImageLines;
        return r;
    }
    QList<qint64> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const std::optional<qint64> value = imageNumber(lines.at(i));
        if (!value)
            return presetRefusalAt(PresetFault::NotNumber, int(i) + 1, QString(), QString::fromUtf8(lines.at(i)));
        values.append(*value);
    }
    return ImageValues(lines, std::move(values), rules).refusal();
}

std::optional<PresetRefusal> presetFileRefusal(const QString &path, const PresetImageRules &rules)
{
    const FileReadResult file = readFileBounded(path, presetImageMaxBytes);
    if (!file.ok()) {
        PresetRefusal r;
        r.fileFault = file.fault;
        r.sizeLimit = presetImageMaxBytes;
        return r;
    }
    return presetImageRefusal(file.data, rules);
}
