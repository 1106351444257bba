/*
 * Reads a decimal integer under caller-chosen rules: blanks allowed by the rules are trimmed from
 * both ends, an allowed sign is taken, and every remaining character must be a digit. The value
 * saturates instead of overflowing, and readDecimalInt narrows the result after an extra range
 * check.
 */
#include "common/func/decimalNumber.h"

#include <algorithm>

namespace {

bool isBlank(QChar c, DecimalBlanks blanks)
{
    switch (blanks) {
    case DecimalBlanks::None:
        return false;
    case DecimalBlanks::Ascii:
        // Tab through carriage return covers \t, \n, \v, \f and \r.
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    case DecimalBlanks::Any:
        return c.isSpace();
    }
    // Reached only for a value outside the three named blanks.
    return false;
}

}  // namespace

std::optional<qint64> readDecimal(QStringView text, const DecimalRules &rules)
{
    while (!text.isEmpty() && isBlank(text.front(), rules.blanks))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back(), rules.blanks))
        text.chop(1);
    const QChar first = text.isEmpty() ? QChar() : text.front();
    // A minus is taken under Minus or PlusOrMinus, a plus only under PlusOrMinus; any other sign
    // stays in the text and fails the digit check.
    const bool minus = first == u'-' && rules.sign != DecimalSign::None;
    const bool plus = first == u'+' && rules.sign == DecimalSign::PlusOrMinus;
    // An empty text or a lone sign leaves no digits and gives nothing.
    const QStringView digits = text.sliced(minus || plus ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Capping at each step keeps value * 10 far below qint64's limit: "99999999999999" becomes
        // 2^40, outside any int range, so the default rules still refuse it.
        value = std::min(decimalSaturation, value * 10 + (c.unicode() - u'0'));
    }
    if (minus)
        value = -value;
    if (value < rules.min || value > rules.max)
        return std::nullopt;
    return value;
}

std::optional<int> readDecimalInt(QStringView text, const DecimalRules &rules)
{
    const std::optional<qint64> value = readDecimal(text, rules);
    // A caller's min or max beyond int's range could let a value pass readDecimal that an int
    // cannot hold, so the bounds are checked again.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}
