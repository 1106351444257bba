#pragma once

#include "device/device_profile.h"

#include <QString>

// The catalogue of the ten models, keyed by device name (the lower-case answer to "ready;", such
// as "zorv-corvel").
class DeviceRegistry {
public:
    // The profile whose device name equals the name exactly (case-sensitive, neither trimmed nor
    // lower-cased), or nullptr. The same object on every call; it lives until the process ends.
    static const DeviceProfile *get(const QString &name);
    // Every device name of the catalogue, in its order.
    static QStringList names();

private:
    struct Entry {
        QString name;
        const DeviceProfile *profile;
    };
    static const QList<Entry> &_profiles();
};
