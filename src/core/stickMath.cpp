/*
 * Computes the stick adjustment's values from raw axis readings around a centre reading of 512:
 * the padded register writes, which readings an axis keeps, the neutral offset, the forward angle
 * and the verdict on the range values.
 */
#include "core/stickMath.h"

#include "common/func/decimalNumber.h"
#include "common/func/serialLink.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr int centre = 512;
constexpr int neutralSpan = 240;
constexpr int minimumAmplitude = 100;
}  // namespace

QString StickFormat::formatValue(int value) const
{
    // Padded on the left to width, never cut: 255 gives "255" at width 3 and "0255" at width 4.
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString StickFormat::write(const QString &reg, int value) const
{
    return reg + formatValue(value) + QLatin1Char(';');
}

StickFormat stickFormatOf(const std::optional<QString> &stkFormat)
{
    if (stkFormat && *stkFormat == QLatin1String("short"))
        return StickFormat{false, QStringLiteral("902"), QStringLiteral("903"), QStringLiteral("904"), 3};
    return StickFormat{true, QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"), 4};
}

void AxisReadings::add(int reading, bool firstPass)
{
    // A reading at or below _above is dropped, as is the no-answer value.
    if (reading == noAnswer || reading <= _above)
        return;
    // Readings far from the last kept one are noise; the difference is taken wide, as a reading can
    // be any number the device sends.
    if (!firstPass && std::llabs((long long)reading - _last) >= _maxStep)
        return;
    // With maxStep 15 and a last kept 500, 514 is kept while 515 and 485 are not.
    _last = reading;
    _sum += reading;
    ++_count;
}

AxisReadings neutralAxis() { return AxisReadings(15); }
AxisReadings angleAxisX() { return AxisReadings(50); }
AxisReadings angleAxisY() { return AxisReadings(50, 700); }

std::optional<int> neutralValue(double mean)
{
    // A mean of 512 gives 120 and one of 300 gives 226; since the result must lie in 0 to 240,
    // only means from 272 up to just under 754 pass.
    const double value = std::ceil((centre - mean + neutralSpan) / 2.0);
    if (!(value >= 0 && value <= neutralSpan))
        return std::nullopt;
    return int(value);
}

int stickAngle(double meanX, double meanY, bool reversed)
{
    const double x = std::ceil(meanX) - centre;
    const double y = std::ceil(meanY) - centre;
    const double sx = reversed ? -x : x;
    // With sx at 0 the quotient counts as infinite, so the angle is 90 degrees.
    const double quotient = sx == 0 ? std::numeric_limits<double>::infinity() : y / sx;
    double a = std::ceil(std::atan(quotient) * 180.0 / M_PI);
    // Moves positive angles to -179 to -90 so the negated result lies in 0 to 179: x and y both
    // 100 give 45, then -135, returned as 135; y at -100 gives 45.
    if (a > 0)
        a -= 180;
    return int(-a);
}

std::optional<std::array<int, 4>> parseCalibValues(const QString &reply)
{
    const QStringList fields = reply.trimmed().split(QLatin1Char(','));
    if (fields.size() < 4)
        return std::nullopt;
    std::array<int, 4> values{};
    // Fields past the fourth are ignored; any of the first four that is not an integer gives
    // nothing.
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> value = readDecimalInt(fields[i], {DecimalSign::PlusOrMinus, DecimalBlanks::Ascii});
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

bool isCalibratedValues(const std::array<int, 4> &values)
{
    for (int v : values) {
        if (v == 255)
            return false;
    }
    return true;
}

RangeResult rangeResult(const QString &reply)
{
    const auto values = parseCalibValues(reply);
    if (!values)
        return RangeResult::Refused;
    // Wide arithmetic: the values are whatever the device sent.
    const long long first = (*values)[0], second = (*values)[1], third = (*values)[2], fourth = (*values)[3];
    // The first and third values need 153 or more, the second and fourth 103 or less; a 255 passes
    // this test but fails isCalibratedValues, giving Insufficient.
    const bool wide = 4 * first - centre >= minimumAmplitude && centre - 4 * second >= minimumAmplitude
                      && 4 * third - centre >= minimumAmplitude && centre - 4 * fourth >= minimumAmplitude;
    return isCalibratedValues(*values) && wide ? RangeResult::Saved : RangeResult::Insufficient;
}
