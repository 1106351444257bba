#pragma once

#include "device/core/key_layout.h"

#include <QList>
#include <QWidget>

class FilledButton;
class ModeSensePanels;
class SettingScreen;
class TN;

// The key area of a settings screen (all ten models), placed from the model's key layout for the
// device's direction (the description the key-layout pictures are drawn from too): rows of key buttons, the current
// mode's panels where the layout has their places, and, on a model with tabs, a tab row that shows
// one tab at a time. Built once; refresh() shows the open tab and the current mode's panels.
class KeyArea : public QWidget {
    Q_OBJECT
public:
    // partGap: the room between the parts of a row (such as two key columns).
    KeyArea(SettingScreen &page, const KeyLayout &layout, int partGap);

    // 0 the first tab; changed only by the tab buttons. A press sends nothing to the device.
    int tabIndex() const { return _tabIndex; }
    void selectTab(int index);

    void refresh();

private:
    QWidget *tabRow(const KeyLayout &layout);
    QWidget *tab(const KeyTab &tab);
    QWidget *row(const KeyRow &row);
    QWidget *part(const KeyPart &part);

    SettingScreen &_page;
    ModeSensePanels *_panels = nullptr;
    QList<std::pair<QWidget *, int>> _fromVersion;  // buttons of keys that newer firmware has
    QList<QWidget *> _padPictures;                 // shown in the Pad mode only
    QList<QWidget *> _tabs;
    TN *_category = nullptr;
    QList<FilledButton *> _tabButtons;
    QList<TN *> _headings;
    int _tabIndex = 0;
    const int _partGap;
};
