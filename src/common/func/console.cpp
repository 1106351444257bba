/*
 * Routes console lines either to a replaceable sink or, when none is set, to standard error after
 * escaping control characters. The sink lives in one function-local static, so setConsoleSink and
 * consoleLine share it with no order of initialisation to keep.
 */
#include "common/func/console.h"

#include <cstdio>

namespace {
ConsoleSink &sink()
{
    static ConsoleSink s;
    return s;
}

// C0 controls below 0x20 count, and so do DEL and the C1 range up to 0x9f; a tab or a line feed is
// escaped too.
bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }
}

QString consoleVisibleText(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        // Each control becomes \x with at least two upper-case hex digits: a line feed (10) gives
        // "\x0A", DEL gives "\x7F".
        if (isControl(c.unicode()))
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void consoleLine(const QString &line)
{
    // A sink gets the raw line, unescaped; only the standard-error path escapes it.
    if (sink()) {
        sink()(line);
        return;
    }
    QByteArray bytes = consoleVisibleText(line).toLocal8Bit();
    bytes += '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

ConsoleSink setConsoleSink(ConsoleSink s)
{
    // Moving out leaves the stored sink empty before the new one is assigned, so passing nullptr
    // restores printing to standard error.
    ConsoleSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}
