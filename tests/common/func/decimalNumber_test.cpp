#include "common/func/decimalNumber.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// The rules the callers give: a number typed in a dialog or written in a macro file, a device's
// reply or a web file's version, a preset file's value, and digits alone.
const DecimalRules typed{DecimalSign::PlusOrMinus, DecimalBlanks::Any};
const DecimalRules replied{DecimalSign::PlusOrMinus, DecimalBlanks::Ascii};
const DecimalRules saved{DecimalSign::Minus, DecimalBlanks::None, -decimalSaturation, decimalSaturation};
const DecimalRules digitsOnly{};

TEST(DecimalNumber, EachCallerTakesWhatItsRulesAllow)
{
    using R = std::optional<qint64>;
    const R none;
    const qint64 sat = decimalSaturation;
    struct Case {
        QString text;
        R typed, replied, saved, digitsOnly;
    };
    const Case cases[] = {
        {QStringLiteral("42"), 42, 42, 42, 42},
        {QStringLiteral("007"), 7, 7, 7, 7},
        {QStringLiteral("-3"), -3, -3, -3, none},
        {QStringLiteral("+3"), 3, 3, none, none},
        {QStringLiteral("-"), none, none, none, none},
        {QStringLiteral("+"), none, none, none, none},
        {QString(), none, none, none, none},
        {QStringLiteral(" 12\r\n"), 12, 12, none, none},
        {QStringLiteral("\t-12 "), -12, -12, none, none},
        {QStringLiteral("   "), none, none, none, none},
        {QStringLiteral("- 5"), none, none, none, none},  // blanks never inside
        {QStringLiteral("1 2"), none, none, none, none},
        {QStringLiteral("--5"), none, none, none, none},
        {QStringLiteral("+-5"), none, none, none, none},
        {QStringLiteral("-+5"), none, none, none, none},
        {QStringLiteral("5x"), none, none, none, none},
        {QStringLiteral("0x10"), none, none, none, none},
        {QStringLiteral("2.5"), none, none, none, none},
        {QString::fromUtf16(u"\u30005\u3000"), 5, none, none, none},  // the ideographic space only where typed
        {QString::fromUtf16(u"\u00a05"), 5, none, none, none},
        {QString::fromUtf16(u"\uff15"), none, none, none, none},  // a full-width digit is no digit
        {QString::fromUtf16(u"\u0665"), none, none, none, none},
        {QString::fromUtf16(u"5\0x", 3), none, none, none, none},  // a NUL does not end the number
        {QString::fromUtf16(u"5\0", 2), none, none, none, none},
        {QStringLiteral("2147483647"), 2147483647, 2147483647, 2147483647, 2147483647},
        {QStringLiteral("-2147483648"), -2147483648LL, -2147483648LL, -2147483648LL, none},
        {QStringLiteral("2147483648"), none, none, 2147483648LL, none},
        {QStringLiteral("99999999999999999999999"), none, none, sat, none},  // saturates, never wraps
        {QStringLiteral("-99999999999999999999999"), none, none, -sat, none},
    };
    for (const Case &c : cases) {
        const std::string shown = c.text.toUtf8().toHex().toStdString();
        EXPECT_EQ(readDecimal(c.text, typed), c.typed) << shown;
        EXPECT_EQ(readDecimal(c.text, replied), c.replied) << shown;
        EXPECT_EQ(readDecimal(c.text, saved), c.saved) << shown;
        EXPECT_EQ(readDecimal(c.text, digitsOnly), c.digitsOnly) << shown;
    }
}

TEST(DecimalNumber, TakesOnlyTheCallersRange)
{
    const DecimalRules wait{DecimalSign::None, DecimalBlanks::None, 1, 300};
    for (const char *text : {"1", "300", "050"})
        EXPECT_TRUE(readDecimal(QString::fromLatin1(text), wait)) << text;
    for (const char *text : {"0", "301", "-1", "4294967297"})
        EXPECT_FALSE(readDecimal(QString::fromLatin1(text), wait)) << text;
    // An int's reader takes no number outside an int, whatever range it is given.
    const DecimalRules wide{DecimalSign::Minus, DecimalBlanks::None, -decimalSaturation, decimalSaturation};
    EXPECT_EQ(readDecimalInt(QStringLiteral("-2147483648"), wide), std::numeric_limits<int>::min());
    EXPECT_FALSE(readDecimalInt(QStringLiteral("2147483648"), wide));
    EXPECT_FALSE(readDecimalInt(QStringLiteral("-2147483649"), wide));
}

}  // namespace
