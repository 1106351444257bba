#pragma once

#include <QStringView>

#include <limits>
#include <optional>

// The one reader of a decimal number, for every text that holds one: a device's reply, a version
// file from the web, a preset file's value, a number typed in a dialog. Each caller says what may
// stand beside the digits 0-9 and which values it takes; the reader looks at every character, so a
// NUL or any other character among the digits makes the text no number.

// A sign in front of the digits.
enum class DecimalSign {
    None,
    Minus,        // "-" only, as the program writes a negative number
    PlusOrMinus,  // "+" or "-"
};

// Blanks before and after the number (never inside it).
enum class DecimalBlanks {
    None,
    Ascii,  // spaces, tabs and line ends, as a device's reply or a web file has them
    Any,    // any white space, such as the ideographic space of a Japanese input
};

// A number of more digits than any range reads as this much (or its negative): it stays a number,
// outside every range an int can hold.
inline constexpr qint64 decimalSaturation = qint64(1) << 40;

struct DecimalRules {
    DecimalSign sign = DecimalSign::None;
    DecimalBlanks blanks = DecimalBlanks::None;
    qint64 min = std::numeric_limits<int>::min();  // both ends included
    qint64 max = std::numeric_limits<int>::max();
};

// The number `text` holds under `rules`; nothing for any other text or a number outside the range.
[[nodiscard]] std::optional<qint64> readDecimal(QStringView text, const DecimalRules &rules);
// The same for a range within an int's.
[[nodiscard]] std::optional<int> readDecimalInt(QStringView text, const DecimalRules &rules);
