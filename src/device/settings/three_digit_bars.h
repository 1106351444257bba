#pragma once

#include "device/settings/settings_area.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DropdownItem;
class PanelFrame;
class SettingScreen;
class TN;

// The two bars of drop-downs above the keys of the Varrin, Corvel and Pellin screens: the LED
// condition and the keyboard layout; the bank (channel), the mode, the bank's LED colour and the
// scroll speed. A model shows only the settings it has.
class ThreeDigitBars : public SettingsArea {
    Q_OBJECT
public:
    explicit ThreeDigitBars(SettingScreen &page);

    void refresh() override;

private:
    struct Setting {
        TN *label;
        std::function<QString()> caption;  // looked up again at each drawing (the language may change)
        DropdownItem *dropdown;
        std::function<QString()> param;    // the entry of params it shows
    };
    PanelFrame *bar(const QList<Setting> &settings);

    SettingScreen &_page;
    QList<PanelFrame *> _bars;
    QList<Setting> _settings;
};
