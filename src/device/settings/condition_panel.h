#pragma once

#include "device/settings/settings_area.h"

#include <QWidget>

#include <map>

class DropdownItem;
class FilledButton;
class PanelFrame;
class SettingScreen;
class SliderTrack;
class TN;

// The dot that shows the LED colour: a disc 16 across with a black outline.
class LedDot : public QWidget {
    Q_OBJECT
public:
    explicit LedDot(QWidget *parent = nullptr);
    void setColor(QRgb color);
    QRgb color() const { return _color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRgb _color = 0xFF000000;
};

// The settings strip of the RP2354 and four-digit screens: channel and mode, the mouse settings, the
// LED colour with its three sliders over the model's range, the keyboard layout and the other
// settings.
class ConditionPanel : public SettingsArea {
    Q_OBJECT
public:
    explicit ConditionPanel(SettingScreen &page);

    void refresh() override;

private:
    struct LedRow {
        SliderTrack *slider;
        TN *number;
        bool dragging = false;
    };

    PanelFrame *box();
    QWidget *ledColumn();

    SettingScreen &_page;
    PanelFrame *_first;
    PanelFrame *_second;
    TN *_channelLabel;
    DropdownItem *_channel;
    TN *_modeLabel = nullptr;
    DropdownItem *_mode = nullptr;
    FilledButton *_mouse;
    TN *_ledLabel;
    LedDot *_dot;
    std::map<QString, LedRow> _led;  // by parameter: "ledR", "ledG", "ledB"
    TN *_keyboardLabel;
    DropdownItem *_keyboard;
    FilledButton *_other;
};
