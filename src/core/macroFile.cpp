/*
 * Writes a macro as the text of a macro file, reads such text back into what the editor shows, and
 * names the file a slot transfer leaves. The reader checks in a fixed order: strict UTF-8, at
 * least one line, the device name, the four head lines, the two numbers, and the mode's range. It
 * stops at the first failure and reports it with the line it was found on. Every later line that
 * is not empty becomes a step.
 */
#include "core/macroFile.h"

#include "common/func/textLines.h"
#include "common/func/utf8Text.h"

namespace {

constexpr int headLines = 4;
// Line numbers are 1-based, so the lookups below subtract one.
constexpr int iterationLine = 2;
constexpr int modeLine = 3;

MacroFileRead refused(MacroFileFault fault, int line, QString found = QString(), int modeCount = 0)
{
    MacroFileRefusal r;
    r.fault = fault;
    r.line = line;
    r.found = std::move(found);
    r.modeCount = modeCount;
    return {std::nullopt, r};
}

}  // namespace

QByteArray macroFileText(const QString &deviceName, const MacroDocument &macro)
{
    // The fourth head line is always "0"; the reader never checks it.
    QStringList lines{deviceName, QString::number(macro.iterations), QString::number(macro.mode),
                      QStringLiteral("0")};
    lines += macro.steps;
    return lines.join(QLatin1Char('\n')).toUtf8();
}

MacroFileRead readMacroFileText(const QByteArray &bytes, const QString &deviceName, int modeCount)
{
    const std::optional<QString> text = strictUtf8Text(bytes);
    if (!text)
        return refused(MacroFileFault::NotUtf8, lineNotUtf8(bytes).value_or(1));
    const QStringList lines = textLines(*text);
    if (lines.isEmpty())
        return refused(MacroFileFault::Empty, 0);
    // The name is compared case-insensitively, and before the length check, so a one-line file
    // naming another device is refused as WrongDevice rather than ShortHead.
    if (lines[0].toLower() != deviceName.toLower())
        return refused(MacroFileFault::WrongDevice, 1, lines[0]);
    if (lines.size() < headLines)
        return refused(MacroFileFault::ShortHead, int(lines.size()));
    const QString &iterationText = lines[iterationLine - 1];
    const QString &modeText = lines[modeLine - 1];
    const std::optional<int> iterations = decimalValue(iterationText);
    if (!iterations)
        return refused(MacroFileFault::BadIterations, iterationLine, iterationText);
    const std::optional<int> mode = decimalValue(modeText);
    if (!mode)
        return refused(MacroFileFault::BadMode, modeLine, modeText);
    // A mode that is a number but out of range is told apart from one that is no number, so the
    // message can name the last valid mode.
    if (*mode < 0 || *mode >= modeCount)
        return refused(MacroFileFault::UnknownMode, modeLine, QString::number(*mode), modeCount);
    // The field shows the line's own text rather than a reformatted number.
    MacroFileContent content{iterationText, *iterations, *mode, {}};
    for (qsizetype i = headLines; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            content.steps.append(lines[i]);
    }
    return {content, std::nullopt};
}

// Pads to two digits: slot 3 gives "03" and "03", slot 12 gives "012" and then "12".
QString slotFileName(int slot) { return (QStringLiteral("0") + QString::number(slot)).right(2); }
