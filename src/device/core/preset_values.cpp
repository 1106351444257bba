/*
 * Reads preset numbers as signed decimals with no blanks, clamped to the saturation bounds, and
 * finds a parameter row by name.
 */
#include "device/core/preset_values.h"

#include "common/func/decimalNumber.h"

std::optional<qint64> presetNumber(QStringView text)
{
    return readDecimal(text, {DecimalSign::Minus, DecimalBlanks::None, -decimalSaturation, decimalSaturation});
}

const PresetParamRow *presetRowNamed(const QList<PresetParamRow> &rows, const QString &name)
{
    for (const PresetParamRow &row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}
