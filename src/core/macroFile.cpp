#include "core/macroFile.h"

#include "common/func/textLines.h"

namespace {

constexpr int headLines = 4;

}  // namespace

QByteArray macroFileText(const QString &deviceName, const MacroDocument &macro)
{
    QStringList lines{deviceName, QString::number(macro.iterations), QString::number(macro.mode),
                      QStringLiteral("0")};
    lines += macro.steps;
    return lines.join(QLatin1Char('\n')).toUtf8();
}

std::optional<MacroFileContent> readMacroFileText(const QByteArray &bytes, const QString &deviceName,
                                                  int modeCount)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = textLines(text);
    if (lines.size() < headLines || lines[0].toLower() != deviceName.toLower())
        return std::nullopt;
    const std::optional<int> iterations = decimalValue(lines[1]);
    const std::optional<int> mode = decimalValue(lines[2]);
    if (!iterations || !mode || *mode < 0 || *mode >= modeCount)
        return std::nullopt;
    MacroFileContent content{lines[1], *iterations, *mode, {}};
    for (qsizetype i = headLines; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            content.steps.append(lines[i]);
    }
    return content;
}

QString slotFileName(int slot) { return (QStringLiteral("0") + QString::number(slot)).right(2); }
