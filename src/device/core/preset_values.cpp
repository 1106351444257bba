#include "device/core/preset_values.h"

#include <algorithm>

std::optional<qint64> presetNumber(QStringView text)
{
    constexpr qint64 beyondEveryRange = qint64(1) << 40;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = std::min(beyondEveryRange, value * 10 + (c.unicode() - '0'));
    }
    return negative ? -value : value;
}
