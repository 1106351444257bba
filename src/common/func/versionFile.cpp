/*
 * Reads a published version number from the first line of a downloaded body by cutting a
 * fixed-width prefix, and for firmware also one trailing character; it also checks device names
 * and builds product addresses on the maker's site.
 */
#include "common/func/versionFile.h"

#include "common/func/decimalNumber.h"
#include "common/func/webAccess.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// A file written on Windows ends its lines with CR LF; the CR is not part of the line.
QString firstLine(const QString &body)
{
    QString line = body.section(QLatin1Char('\n'), 0, 0);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

std::optional<int> decimal(const QString &text)
{
    return readDecimalInt(text, {DecimalSign::PlusOrMinus, DecimalBlanks::Ascii});
}

}  // namespace

std::optional<int> publishedToolVersion(const QString &body)
{
    const QString line = firstLine(body);
    if (line.size() <= 4)
        return std::nullopt;
    return decimal(line.mid(4));
}

std::optional<int> publishedFirmwareVersion(const QString &body)
{
    const QString line = firstLine(body);
    if (line.size() <= 10)
        return std::nullopt;
    // For a 12-character line, mid(9, 2) takes the characters at 9 and 10, leaving out the first
    // nine and the last; a line needs at least 11 characters to leave one.
    return decimal(line.mid(9, line.size() - 10));
}

bool isUsableDeviceName(const QString &name)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9-]+")));
    return form.match(name).hasMatch();
}

QString productFileUrl(const QString &deviceName, const QString &rest)
{
    return makerSiteUrl(QStringLiteral("/product/") + QString::fromLatin1(QUrl::toPercentEncoding(deviceName)) + rest);
}
