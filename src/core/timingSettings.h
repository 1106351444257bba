#pragma once

#include <QList>
#include <QString>

#include <optional>

struct Translations;

// The device-wide timing settings and the Mac/iOS mode: fixed registers that do not depend on the
// channel, with their controls, ranges and labels.
struct TimingSetting {
    QString name;
    QString reg;  // four digits
    bool checkbox = false;
    int min = 0;
    int max = 1;
    int divisions = 0;
    std::optional<int> fallback;  // shown while the map holds none; nothing: the row is hidden
    QString (*rowLabel)(const Translations &texts) = nullptr;
    QString (*valueLabel)(long long value) = nullptr;  // nullptr for a checkbox
};

// In the order of the page's rows.
const QList<TimingSetting> &timingSettings();
const TimingSetting *timingSetting(const QString &name);

// The values a setting may hold; one outside them is replaced by the default when the page opens.
struct AllowedRange {
    int lowest;
    int highest;
    int defaultValue;
};
std::optional<AllowedRange> allowedRange(const QString &name);

// "valCheck" + slot + ";", the query of a setting's current value.
QString valueQuery(int slot);
// The slot's register: its number padded on the left with "0" to four digits.
QString slotRegister(int slot);
