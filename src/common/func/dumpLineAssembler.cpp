#include "common/func/dumpLineAssembler.h"

#include <algorithm>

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

std::optional<DumpEntry> parseDumpLine(const QString &line, int addressDigits)
{
    const QString trimmed = line.trimmed();
    if (line.size() < 4 || addressDigits <= 0 || trimmed.size() <= addressDigits)
        return std::nullopt;
    const QString address = trimmed.left(addressDigits);
    const bool digitsOnly = std::all_of(address.cbegin(), address.cend(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!digitsOnly)
        return std::nullopt;
    bool valueOk = false;
    DumpEntry entry;
    entry.address = address.toInt();
    entry.value = trimmed.mid(addressDigits).trimmed().toInt(&valueOk);
    if (!valueOk)
        return std::nullopt;
    return entry;
}
