#pragma once

#include "device/settings/core/settings_logic.h"

#include <QString>
#include <QStringList>

class DropdownItem;

// An operation of the settings logic that a drop-down starts with its key and the chosen label.
using SettingChoice = QCoro::Task<> (SettingsLogic::*)(QString key, QString label);

// A drop-down of a settings page, named key + "Dropdown": a choice starts the logic's operation with
// the key and the label, without waiting for it. It shows what its page sets, not the choice.
DropdownItem *settingDropdown(SettingsLogic &logic, const QString &key, const QStringList &items,
                              SettingChoice operation);
