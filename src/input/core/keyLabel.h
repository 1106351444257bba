#pragma once

#include "common/const/orderedMap.h"

#include <QString>

#include <optional>

// The label of a key button of the key picker: the text it shows and reports for a key whose qwerty
// name is `name`, under the device parameters "keyboard" (0 qwerty, 1 qwerty-jis, 2 azerty,
// 3 qwertz) and "keyboardLength" (0 the basic key set, 1 the extended one). A name the set's qwerty
// list does not hold (device functions, the JIS-only keys) is its own label. An empty label means
// the button is not shown: the layout has no such key, or either parameter is missing or out of
// range (the "_" key of qwerty-jis excepted, which is always "_" there).
QString keyButtonLabel(const QString &name, std::optional<int> keyboard, std::optional<int> keyboardLength);

// The same, with both values read from a parameter map (a missing entry counts as none).
QString keyButtonLabel(const QString &name, const ParamMap &params);
