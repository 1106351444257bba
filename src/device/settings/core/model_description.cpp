/*
 * Answers the questions the settings engine asks of a model description: finding a setting's row
 * by parameter, turning a user's choice into the write command and the stored value and back
 * again, and finding the range a preset file may hold of a setting.
 */
#include "device/settings/core/model_description.h"

#include <algorithm>

namespace {

// What the device keeps of a setting in one register.
constexpr ValueRange registerByte{0, 255};

}  // namespace

ValueRange ModelSetting::savedRange() const
{
    if (saved)
        return *saved;
    // A setting with no choices is only read, so any register byte is allowed.
    if (!choices)
        return registerByte;
    if (!stored)
        return *choices;
    // Seeding both ends from a real stored value keeps 0 out of the range; for example, choices
    // 0-1 storing 1 and 255 give {1, 255}, not {0, 255}.
    ValueRange range{stored(0, choices->lowest), stored(0, choices->lowest)};
    for (int choice = choices->lowest; choice <= choices->highest; ++choice) {
        range.lowest = std::min(range.lowest, stored(0, choice));
        range.highest = std::max(range.highest, stored(0, choice));
    }
    return range;
}

const ModelSetting *ModelDescription::setting(const QString &param) const
{
    for (const ModelSetting &row : settings)
        if (row.param == param)
            return &row;
    return nullptr;
}

const ModelSetting *ModelDescription::write(const QString &param) const
{
    const ModelSetting *row = setting(param);
    // A row without choices is read-only, so it counts as not written.
    return row && row->choices ? row : nullptr;
}

QStringList ModelDescription::labelsOf(const QString &param) const
{
    const ModelSetting *row = write(param);
    return row ? row->labels : QStringList();
}

QString ModelDescription::captionOf(const QString &param, const Translations &t) const
{
    const ModelSetting *row = setting(param);
    return row ? row->caption.in(t) : QString();
}

QList<ModelSetting> ModelDescription::dumpFields() const
{
    QList<ModelSetting> read;
    for (const ModelSetting &row : settings)
        if (row.read)
            read.append(row);
    return read;
}

std::optional<QString> parameterCommand(const ModelDescription &description, int unit, const QString &param,
                                        int choice)
{
    const ModelSetting *write = description.write(param);
    // write() already guarantees choices, so dereferencing it here is sound; an out-of-range
    // choice yields no command.
    if (!write || !write->choices->contains(choice))
        return std::nullopt;
    const int value = write->encode ? write->encode(unit, choice) : choice;
    // A global setting goes to its own register; any other goes to the unit's block at that
    // offset.
    return write->global ? description.plan->globalWrite(write->reg, value)
                         : description.plan->unitParameterWrite(unit, write->reg, value);
}

int storedValue(const ModelSetting &write, int unit, int choice)
{
    return write.stored ? write.stored(unit, choice) : choice;
}

std::optional<int> choiceStoring(const ModelSetting &write, int unit, int value)
{
    if (!write.choices)
        return std::nullopt;
    if (!write.stored)
        return write.choices->contains(value) ? std::optional<int>(value) : std::nullopt;
    // The first choice whose stored value matches wins, so when two choices store the same value
    // the lower one is returned.
    for (int choice = write.choices->lowest; choice <= write.choices->highest; ++choice)
        if (write.stored(unit, choice) == value)
            return choice;
    return std::nullopt;
}

PresetParamRow presetRowOf(const ModelSetting &row)
{
    const ValueRange range = row.savedRange();
    PresetParamRow preset{row.param, range.lowest, range.highest, {}, row.caption};
    if (row.choices && row.stored) {
        // The stored values of unit 0 only, sorted in ascending order with duplicates kept.
        for (int choice = row.choices->lowest; choice <= row.choices->highest; ++choice)
            preset.values.append(row.stored(0, choice));
        std::sort(preset.values.begin(), preset.values.end());
    }
    return preset;
}

const QStringList &senseDirections()
{
    static const QStringList directions{"senseFwd", "senseLeft", "senseBwd", "senseRight"};
    return directions;
}
