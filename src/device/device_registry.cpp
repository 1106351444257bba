/*
 * Holds the catalogue's device names, each paired with its profile, built from the model list the
 * first time any lookup runs. Lookup by name is linear, exact and case-sensitive, and an unknown
 * name gives nullptr. The names come back in catalogue order.
 */
#include "device/device_registry.h"

#include "device/profiles/profiles.h"

const QList<DeviceRegistry::Entry> &DeviceRegistry::_profiles()
{
    // Built on the first lookup, which builds all ten profiles.
    static const QList<Entry> profiles{
#define TOVRELIN_PROFILE_ENTRY(name, stem, Stem) {QStringLiteral(name), &stem##Profile()},
        TOVRELIN_FOR_EACH_MODEL(TOVRELIN_PROFILE_ENTRY)
#undef TOVRELIN_PROFILE_ENTRY
    };
    return profiles;
}

const DeviceProfile *DeviceRegistry::get(const QString &name)
{
    for (const Entry &entry : _profiles()) {
        if (entry.name == name)
            return entry.profile;
    }
    return nullptr;
}

QStringList DeviceRegistry::names()
{
    QStringList names;
    for (const Entry &entry : _profiles())
        names.append(entry.name);
    return names;
}
