#pragma once

#include "i18n/translations.h"

#include <QString>

// The words of the settings screens for one setting, carried by the setting's row (and by the
// preset row made from it): the page's captions of that setting take them from there, and a
// message that names a setting of a file gives them beside the file's name for it. A setting of a
// group is named by a text of the tables with words around it: a direction of the sensitivities by
// the key its drop-down stands beside ("Bwd Sensitivity"), an LED component by the colour's heading
// and its letter ("LED Color R"). None for a setting the settings screens have no words of their
// own for (those of the mouse and other pages name theirs there).
struct SettingCaption {
    QString StringsMain2::*words = nullptr;
    QString before;  // "Bwd "
    QString after;   // " R"

    bool isEmpty() const { return words == nullptr; }
    // The caption in the given texts' language; "" for none.
    QString in(const Translations &t) const;
    bool operator==(const SettingCaption &) const = default;
};
