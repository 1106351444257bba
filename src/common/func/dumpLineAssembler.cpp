#include "common/func/dumpLineAssembler.h"

QStringList DumpLineAssembler::feed(const QString &block)
{
    _pending += block;
    const qsizetype lastFeed = _pending.lastIndexOf(QLatin1Char('\n'));
    if (lastFeed < 0)
        return {};
    QStringList lines = _pending.left(lastFeed).split(QLatin1Char('\n'));
    _pending.remove(0, lastFeed + 1);
    return lines;
}

QStringList DumpLineAssembler::flush()
{
    QStringList lines;
    if (!_pending.isEmpty())
        lines.append(_pending);
    _pending.clear();
    return lines;
}

std::optional<DumpEntry> parseDumpLine(const QString &line, int addressDigits)
{
    const QString trimmed = line.trimmed();
    if (line.size() < 4 || trimmed.size() <= addressDigits)
        return std::nullopt;
    bool addressOk = false;
    bool valueOk = false;
    DumpEntry entry;
    entry.address = trimmed.left(addressDigits).trimmed().toInt(&addressOk);
    entry.value = trimmed.mid(addressDigits).trimmed().toInt(&valueOk);
    if (!addressOk || !valueOk)
        return std::nullopt;
    return entry;
}
