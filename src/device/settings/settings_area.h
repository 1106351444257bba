#pragma once

#include <QWidget>

// The settings above a screen's keys (the strip of the RP2354 and four-digit screens, the bars of
// the three-digit ones): built once, drawn again from the screen's state.
class SettingsArea : public QWidget {
public:
    using QWidget::QWidget;
    virtual void refresh() = 0;
};
