/*
 * Holds dump text until line feeds arrive and splits off the completed part as lines;
 * parseDumpLine then reads one line as an address of a fixed digit count followed by a signed
 * value.
 */
#include "common/func/dumpLineAssembler.h"

#include "common/func/decimalNumber.h"


QStringList DumpLineAssembler::feed(const QString &block)
{
    _pending += block;
    // Only text up to the last line feed is complete: feeding "12\n34" returns ["12"] and keeps
    // "34" pending.
    const qsizetype lastFeed = _pending.lastIndexOf(QLatin1Char('\n'));
    if (lastFeed < 0)
        return {};
    // A block with several feeds yields several lines; empty ones between consecutive feeds stay
    // in the list.
    QStringList lines = _pending.left(lastFeed).split(QLatin1Char('\n'));
    _pending.remove(0, lastFeed + 1);
    return lines;
}

std::optional<DumpEntry> parseDumpLine(const QString &line, int addressDigits)
{
    const QString trimmed = line.trimmed();
    // The address and at least one more character are needed: with four digits, "0012" alone gives
    // nothing.
    if (line.size() < 4 || addressDigits <= 0 || trimmed.size() <= addressDigits)
        return std::nullopt;
    // The address is digits only; the value is read as the device's other replies are.
    const std::optional<int> address = readDecimalInt(QStringView(trimmed).first(addressDigits), {});
    // The value may carry a sign and ASCII blanks, so "0012 -5" reads as address 12, value -5.
    const std::optional<int> value =
        readDecimalInt(QStringView(trimmed).sliced(addressDigits), {DecimalSign::PlusOrMinus, DecimalBlanks::Ascii});
    if (!address || !value)
        return std::nullopt;
    return DumpEntry{*address, *value};
}
