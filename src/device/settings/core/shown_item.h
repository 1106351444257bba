#pragma once

#include "common/const/orderedMap.h"

#include <QString>
#include <QStringList>

#include <optional>

// The item a settings drop-down shows for a parameter, on all ten models: the label at the stored
// value, or nothing when the map lacks the parameter or the value is outside the list.
std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name);
