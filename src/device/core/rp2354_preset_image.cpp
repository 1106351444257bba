#include "device/core/rp2354_preset_image.h"

#include "common/const/keyCodeConversion.h"
#include "common/func/boundedFileRead.h"
#include "device/core/key_string_codes.h"

namespace {

// The line that holds nothing: a parameter the screen lacks, a missing modifier, no Fn flag, a key
// position beyond the model's keys.
const QString unsetLine = QStringLiteral("255");

struct KeyLines {
    QString code, inner, outer, fnFlag;
};

KeyLines keyLines(const QString &keyString, const QStringList &keyList, const QList<int> &keyCodeExt)
{
    // A string without a defined split is stored as unassigned, like a key that does not resolve.
    const KeyStringParts parts = splitKeyString(keyString).value_or(KeyStringParts{});
    const DeviceKeyCode stored = splitKeyCode(keyNameToCode(keyList, keyCodeExt, parts.key).value_or(0));
    auto modifier = [&](const QString &label) {
        const std::optional<int> code = keyNameToCode(keyList, keyCodeExt, label);
        return label.isEmpty() || !code ? unsetLine : QString::number(*code);
    };
    return {QString::number(stored.code), modifier(parts.inner), modifier(parts.outer),
            stored.highFlag == 1 ? QStringLiteral("1") : unsetLine};
}

bool isDecimalInteger(QByteArrayView line)
{
    if (line.startsWith('-'))
        line = line.sliced(1);
    if (line.isEmpty())
        return false;
    for (char c : line)
        if (c < '0' || c > '9')
            return false;
    return true;
}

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

bool isPresetImageFor(const QByteArray &bytes, const QString &deviceName)
{
    return !presetImageRefusal(bytes, deviceName);
}

std::optional<PresetRefusal> presetImageRefusal(const QByteArray &bytes, const QString &deviceName)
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
    if (QString::fromLatin1(lines.first()).toLower() != deviceName.toLower()) {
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
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!isDecimalInteger(lines.at(i))) {
            r.fault = PresetFault::NotNumber;
            r.line = int(i) + 1;
            r.found = QString::fromUtf8(lines.at(i));
            return r;
        }
    }
    return std::nullopt;
}

bool isPresetFileFor(const QString &path, const QString &deviceName) { return !presetFileRefusal(path, deviceName); }

std::optional<PresetRefusal> presetFileRefusal(const QString &path, const QString &deviceName)
{
    const FileReadResult file = readFileBounded(path, presetImageMaxBytes);
    if (!file.ok()) {
        PresetRefusal r;
        r.fileFault = file.fault;
        r.sizeLimit = presetImageMaxBytes;
        return r;
    }
    return presetImageRefusal(file.data, deviceName);
}
