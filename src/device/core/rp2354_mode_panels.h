#pragma once

#include "common/const/orderedMap.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which keys and settings the Ostrel and Kaddo screens show beside their numbered keys.
enum class ModePanel { Work, Game, Mouse, Pad };

// Chosen by the name of the device's mode, the model's mode label at "mode": the two models number
// their modes differently ("Work" is 0 on one and 1 on the other). A mode without a label, or a
// label that names no panel, shows the Work panel.
ModePanel modePanelFor(const QStringList &modeLabels, const ParamMap &params);

// The item a drop-down shows for a parameter: the label at the stored value, or nothing when the
// map lacks the parameter or the value is outside the list.
std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name);
