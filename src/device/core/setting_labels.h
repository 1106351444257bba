#pragma once

#include "i18n/translations.h"

#include <QString>

// The words of the settings screens for a setting, by the setting's name in the parameter map and
// in the preset files ("senseBwd"): the page's captions of one setting take them from here, and a
// message that names a setting of a file gives them beside the file's name for it. A direction of
// the sensitivities is named by the key its drop-down stands beside ("Bwd Sensitivity"), as the Fwd2
// one is by its heading; an LED component by the colour's heading and its letter; the rotation,
// which no page shows, by the screens' own word for it. "" for a setting the settings screens have
// no words of their own for (those of the mouse and other pages name theirs there).
QString settingLabel(const QString &param, const Translations &t);
