#include "device/device_registry.h"

#include "device/profiles/profiles.h"

const QList<DeviceRegistry::Entry> &DeviceRegistry::_profiles()
{
    // Built on the first lookup, which builds all ten profiles.
    static const QList<Entry> profiles{
        {QStringLiteral("zorv-corvel"), &corvelProfile()},
        {QStringLiteral("zorv-pellin"), &pellinProfile()},
        {QStringLiteral("zorv-pellin2"), &pellin2Profile()},
        {QStringLiteral("zorv-varrin"), &varrinProfile()},
        {QStringLiteral("zorv-quillet"), &quilletProfile()},
        {QStringLiteral("zorv-quillet2"), &quillet2Profile()},
        {QStringLiteral("zorv-ostrel"), &ostrelProfile()},
        {QStringLiteral("zorv-kaddo"), &kaddoProfile()},
        {QStringLiteral("zorv-nembra"), &nembraProfile()},
        {QStringLiteral("zorv-hollin"), &hollinProfile()},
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
