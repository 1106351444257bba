#pragma once

#include "common/widget/sliderDebounce.h"

#include <QString>

#include <functional>

class QCheckBox;
class QWidget;
class TN;

// One setting of an editor page as a row: its label, then a debounced slider with its value label,
// or a checkbox. The controls are named after the setting (the value label with "Value" added),
// the row with "Row" added.
struct SettingRow {
    QWidget *row = nullptr;
    TN *label = nullptr;
    SliderDebounce *slider = nullptr;
    TN *value = nullptr;
    QCheckBox *box = nullptr;

    struct Widths {
        int label = 0;  // 0: as wide as its text
        int slider = 0;
        int value = 0;
    };
    static SettingRow withSlider(const QString &name, double min, double max, int divisions, bool stepButtons,
                                 SliderDebounce::SendOperation send, Widths widths);
    // The box reports the user's clicks only, never a redraw.
    static SettingRow withBox(const QString &name, std::function<void(bool checked)> clicked, int labelWidth = 0);

    // Redraws the row from the value its page holds: a refused change goes back to it.
    void drawSlider(const QString &labelText, double shown, const QString &valueText) const;
    void setSliderMax(int max) const;  // one step per value
    void drawBox(const QString &labelText, bool checked) const;
};
