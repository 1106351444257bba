#pragma once

#include "common/const/orderedMap.h"
#include "device/settings/core/settings_state.h"

#include <QString>
#include <QStringList>

#include <optional>

// The item a settings drop-down shows for a parameter, on all ten models: the label at the stored
// value, or nothing when the map lacks the parameter or the value is outside the list.
std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name);
// The item of a setting's drop-down as the screen shows it: the keyboard layout only while the
// device's is known (no guess shows as the device's), every other setting as itemFor gives it.
std::optional<QString> shownItemFor(const QStringList &items, const SettingsState &st, const QString &name);
