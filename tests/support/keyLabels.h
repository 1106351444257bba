#pragma once

#include "common/const/keyCodeTables.h"
#include "device/models/model_catalogue.h"

#include <QString>

// The name a model's screen gives a key code under a keyboard layout ("" for a code it does not
// name), as a test states what a key should read.
inline QString keyLabel(const QString &model, int layout, int code)
{
    const KeySet set = modelDescription(model)->keySet;
    const std::optional<QStringList> names = keyNamesForLayout(set, layout);
    const qsizetype at = keyCodesOf(set).indexOf(code);
    return names && at >= 0 ? names->value(at) : QString();
}
