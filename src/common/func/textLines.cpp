/*
 * Splits text at any line end; trying "\r\n" first makes it one line end, not two.
 */
#include "common/func/textLines.h"

#include <QRegularExpression>

QStringList textLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // split always gives at least one piece, so "" leaves [""] and then nothing.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
