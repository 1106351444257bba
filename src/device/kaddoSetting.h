#pragma once

#include "device/rp2354_setting_mixin.h"

class ModeSensePanels;

// The Kaddo settings screen: fourteen numbered keys in four rows (mirrored for a device whose
// direction is not "std"), and below them the current mode's keys and settings beside the wheel keys.
class KaddoView : public Rp2354SettingPage {
    Q_OBJECT
public:
    KaddoView(QString deviceName, QString direction, QString address, QWidget *parent = nullptr);

protected:
    void refreshKeyArea() override;

private:
    QWidget *_buildKeyLayout();

    ModeSensePanels *_panels;
};
