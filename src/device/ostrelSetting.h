#pragma once

#include "device/rp2354_setting_mixin.h"

class FilledButton;
class ModeSensePanels;
class TN;

// The Ostrel settings screen: a Keys tab (numbered keys, face keys, the current mode's keys and
// settings, the Z keys) and a Dials tab (the wheel and three dials). A device whose direction is not
// "std" shows rows and columns reversed.
class OstrelView : public Rp2354SettingPage {
    Q_OBJECT
public:
    OstrelView(QString deviceName, QString direction, QString address, QWidget *parent = nullptr);

    int tabIndex = 0;  // 0 the Keys tab, 1 the Dials tab
    void selectTab(int index);

protected:
    void refreshKeyArea() override;

private:
    QWidget *_buildKeyLayout();
    QWidget *_buildKeysTab();
    QWidget *_buildDialsTab();
    QWidget *_buildBottomKeys();
    QWidget *tabRow();

    bool _standard;
    ModeSensePanels *_panels;
    TN *_category = nullptr;
    QList<FilledButton *> _tabButtons;
    QList<TN *> _dialHeadings;
    QWidget *_keysTab = nullptr;
    QWidget *_dialsTab = nullptr;
    QWidget *_bottomKeys = nullptr;
};
