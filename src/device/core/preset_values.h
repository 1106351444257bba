#pragma once

#include "device/core/setting_caption.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The numbers of a preset file (the first generation's text rows and the RP2354 image alike) and
// the values a setting takes there, made from the setting's row in the model's description.

// A saved parameter and the values it can hold: its range (both ends included), and, where the
// setting stores only some values of it (the rotation: 1 on, 255 off), those values alone.
struct PresetParamRow {
    QString name;
    int min = 0;
    int max = 0;
    QList<int> values;  // empty: every value of the range
    SettingCaption caption;  // the setting's words on the screens

    bool takes(qint64 value) const
    {
        return value >= min && value <= max && (values.isEmpty() || values.contains(int(value)));
    }
    bool operator==(const PresetParamRow &) const = default;
};

// The row of the setting stored as `name`; null when there is none.
const PresetParamRow *presetRowNamed(const QList<PresetParamRow> &rows, const QString &name);

// A value as Save writes it: decimal digits, "-" in front of a negative one. Any number of digits
// is a number; one too large for any setting saturates (and is then out of every range).
std::optional<qint64> presetNumber(QStringView text);
