/*
 * Builds a drop-down whose choices start a SettingsLogic member operation without waiting for it.
 */
#include "device/settings/setting_dropdown.h"

#include "common/func/backgroundStep.h"
#include "common/widget/dropdownItem.h"

#include <QPointer>

DropdownItem *settingDropdown(SettingsLogic &logic, const QString &key, const QStringList &items,
                              SettingChoice operation)
{
    // The guard turns a choice made after the logic is gone into nothing, rather than a call on a
    // destroyed object.
    QPointer<SettingsLogic> guarded(&logic);
    auto choose = [guarded, operation](const QString &k, const QString &label) {
        if (guarded)
            startWithoutWaiting((guarded.data()->*operation)(k, label));
    };
    auto *d = new DropdownItem({std::move(choose), key, items, std::nullopt, true});
    d->setObjectName(key + QStringLiteral("Dropdown"));
    return d;
}
