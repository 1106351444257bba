/*
 * Joins the selected translated text with its surrounding words, or gives an empty string when no
 * text is selected.
 */
#include "device/core/setting_caption.h"

QString SettingCaption::in(const Translations &t) const
{
    return words ? before + t.main2.*words + after : QString();
}
