/*
 * Checks names of user files at two strengths: isPlainFileName only keeps a name inside its
 * folder, while portableFileNameFault adds Windows' restrictions and reports the first rule
 * broken. fileNameRefusalText turns that fault into a message through fileTexts.
 */
#include "common/func/fileNameRules.h"

#include "i18n/fileTexts.h"

#include <QRegularExpression>

#include <algorithm>

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Other_Control covers the C0 and C1 control characters; format characters and other invisible
    // ones still pass.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

bool isPortableFileName(const QString &name) { return !portableFileNameFault(name); }

std::optional<FileNameFault> portableFileNameFault(const QString &name)
{
    // Windows takes these as devices whatever follows them after a dot (and spaces before it).
    static const QRegularExpression reserved(QStringLiteral("^(con|prn|aux|nul|(com|lpt)[1-9\u00b9\u00b2\u00b3]) *(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QString refused = QStringLiteral("<>:\"|?*");
    // Applies one test to every character of the name.
    auto any = [&name](auto test) { return std::any_of(name.begin(), name.end(), test); };
    // The order of the checks decides which fault is reported when several apply: "a/b." gives
    // Separator, not TrailingDot.
    if (name.isEmpty())
        return FileNameFault::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return FileNameFault::DotName;
    if (any([](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }))
        return FileNameFault::Separator;
    if (any([](QChar c) { return c.category() == QChar::Other_Control; }))
        return FileNameFault::Control;
    // A colon is refused here, so "C:x" reports ReservedChar.
    if (any([](QChar c) { return refused.contains(c); }))
        return FileNameFault::ReservedChar;
    // Checked before the reserved-name match, so "con." reports TrailingDot rather than
    // ReservedName.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return FileNameFault::TrailingDot;
    // The pattern must match the whole name, case ignored: "Com1.txt" and "nul .log" match,
    // "console" does not; the superscript digits count as port numbers too.
    if (reserved.match(name).hasMatch())
        return FileNameFault::ReservedName;
    return std::nullopt;
}

QString fileNameRefusalText(const QString &name)
{
    const std::optional<FileNameFault> fault = portableFileNameFault(name);
    if (!fault)
        return QString();
    const FileTexts &t = fileTexts();
    switch (*fault) {
    case FileNameFault::Empty:  // never shown: an empty answer saves nothing and says nothing
        return QString();
    case FileNameFault::DotName:
        return t.nameDot;
    case FileNameFault::Separator:
        return t.nameSeparator;
    case FileNameFault::Control:
        return t.nameControl;
    case FileNameFault::ReservedChar:
        return t.nameReservedChar;
    case FileNameFault::TrailingDot:
        return t.nameTrailing;
    case FileNameFault::ReservedName:
        break;
    }
    // The reserved word itself, as typed, without what follows it.
    return fillIn(t.nameReserved, {{"name", name.section(QLatin1Char('.'), 0, 0).trimmed()}});
}
