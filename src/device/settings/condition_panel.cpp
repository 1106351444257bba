/*
 * Builds the condition panel of a settings screen from two framed boxes, and implements LedDot,
 * the circle that shows the LED colour. The first box holds the channel dropdown, the mode
 * dropdown when the model can write "mode", the mouse-setting button and an LED column of three
 * colour sliders under a heading with the dot. The second holds the keyboard layout dropdown and
 * the preference button. The constructor wires the widgets to the screen's SettingsLogic; refresh,
 * called from outside, fills every text and value from the screen's state, so labels stay empty
 * until it runs.
 */
#include "device/settings/condition_panel.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appTheme.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/filledButton.h"
#include "common/widget/laidOut.h"
#include "common/widget/sliderTrack.h"
#include "common/widget/tn.h"
#include "device/core/led_dot.h"
#include "device/settings/core/model_description.h"
#include "device/settings/core/mode_panels.h"
#include "device/settings/core/shown_item.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/panel_frame.h"
#include "device/screenPages.h"
#include "device/settings/setting_dropdown.h"
#include "device/settings/setting_screen.h"
#include "i18n/localeSettings.h"
#include "input/core/panelKey.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Both boxes get this fixed height.
constexpr int boxHeight = 110;
constexpr QSize sliderSize(150, 24);
constexpr QSize buttonSize(150, 34);

// The colour at 20% opacity, for example red faded for the second colour of the red slider.
QColor faded(QRgb colour)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlphaF(0.2);
    return c;
}

// Labels start empty; refresh sets their text.
TN *label() { return new TN(QString(), 14, 500, ThemeColors::mainText()); }

}  // namespace

LedDot::LedDot(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ledDot"));
    setFixedSize(20, 20);
}

void LedDot::setColor(QRgb color)
{
    // The same colour skips the repaint.
    if (color == _color)
        return;
    _color = color;
    update();
}

void LedDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    // fromRgba keeps the QRgb's own alpha as the fill's opacity.
    painter.setBrush(QColor::fromRgba(_color));
    // A 16 by 16 circle centred in the 20 by 20 widget: left = 20 / 2.0 - 8 = 2.
    painter.drawEllipse(QRectF(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16));
}

ConditionPanel::ConditionPanel(SettingScreen &page)
    : _page(page), _first(box()), _second(box()), _channelLabel(label()), _ledLabel(label()), _dot(new LedDot),
      _keyboardLabel(label())
{
    setObjectName(QStringLiteral("conditionPanel"));
    SettingsLogic &logic = page.logic();
    const ModelDescription &d = page.description();

    auto *settings = new QVBoxLayout;
    settings->setSpacing(4);
    auto *choices = new QHBoxLayout;
    choices->setSpacing(10);
    // The channel dropdown always exists; its items are the description's unit labels, and a
    // choice goes to changeChannel.
    _channel = settingDropdown(logic, QStringLiteral("channel"), d.unitLabels, &SettingsLogic::changeChannel);
    choices->addWidget(_channelLabel);
    choices->addWidget(_channel);
    // The mode follows the channel on its row, or starts the row below, beside Mouse Setting.
    const bool modeBelow = d.page.modeBelowChannel;
    // With the mode below, a new row is made; otherwise the mode is appended to the channel's row.
    QHBoxLayout *modeRow = modeBelow ? new QHBoxLayout : choices;
    modeRow->setSpacing(10);
    // _modeLabel and _mode stay null when the model cannot write "mode", and refresh checks _mode
    // before touching them.
    if (d.write(QStringLiteral("mode"))) {
        _modeLabel = label();
        _mode = settingDropdown(logic, QStringLiteral("mode"), d.labelsOf(QStringLiteral("mode")),
                                &SettingsLogic::changeMode);
        // The extra gap separates the mode from the channel only when both share a row.
        if (!modeBelow)
            choices->addSpacing(10);
        modeRow->addWidget(_modeLabel);
        modeRow->addWidget(_mode);
    }
    choices->addStretch(1);
    settings->addLayout(choices);
    _mouse = new FilledButton(QString(), AppTheme::primaryButtonColor(), buttonSize);
    _mouse->setObjectName(QStringLiteral("mouseSettingButton"));
    // The page is captured by reference, and pageParamsOf runs at click time, so the new page gets
    // the screen's map as it is then.
    connect(_mouse, &QPushButton::clicked, this, [&page] {
        openMouseCursorSetting(page.widget(), page.address, pageParamsOf(page.logic()), page.deviceName);
    });
    // Below, the mouse button follows the mode on that row; otherwise it stands alone under the
    // channel row. With the mode below but not writable, the new row still carries the mouse
    // button.
    if (modeBelow) {
        modeRow->addSpacing(10);
        modeRow->addWidget(_mouse);
        modeRow->addStretch(1);
        settings->addLayout(modeRow);
    } else {
        settings->addWidget(_mouse);
    }

    // Settings on the left, LED column on the right, 24 px apart.
    auto *first = new QHBoxLayout(_first);
    first->setContentsMargins(12, 4, 12, 4);
    first->setSpacing(24);
    first->addLayout(settings);
    first->addWidget(ledColumn());

    auto *second = new QVBoxLayout(_second);
    second->setContentsMargins(12, 4, 12, 4);
    second->setSpacing(4);
    auto *layoutRow = new QHBoxLayout;
    layoutRow->setSpacing(10);
    // The keyboard dropdown's choices go to keyboardUpdate.
    _keyboard = settingDropdown(logic, QStringLiteral("keyboard"), d.labelsOf(QStringLiteral("keyboard")),
                                &SettingsLogic::keyboardUpdate);
    layoutRow->addWidget(_keyboardLabel);
    layoutRow->addWidget(_keyboard);
    layoutRow->addStretch(1);
    second->addLayout(layoutRow);
    _other = new FilledButton(QString(), AppTheme::primaryButtonColor(), buttonSize);
    _other->setObjectName(QStringLiteral("otherSettingButton"));
    connect(_other, &QPushButton::clicked, this, [&page] {
        openPreference(page.widget(), page.address, pageParamsOf(page.logic()), page.deviceName);
    });
    second->addWidget(_other);

    // The two boxes sit side by side; the stretch keeps them to the left.
    auto *row = laidOut<QHBoxLayout>(this, 10);
    row->addWidget(_first);
    row->addWidget(_second);
    row->addStretch(1);
}

PanelFrame *ConditionPanel::box()
{
    auto *frame = new PanelFrame;
    frame->setObjectName(QStringLiteral("conditionBox"));
    frame->setFixedHeight(boxHeight);
    return frame;
}

// The heading with the dot, then one slider per component. A slider shows its own position while it
// is dragged; the value is written once, when it is let go.
QWidget *ConditionPanel::ledColumn()
{
    auto *column = new QWidget;
    auto *layout = laidOut<QVBoxLayout>(column);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(_ledLabel);
    heading->addWidget(_dot);
    heading->addStretch(1);
    layout->addLayout(heading);
    SettingsLogic &logic = _page.logic();
    // Parameter name and slider colour of each LED component.
    const std::pair<const char *, QRgb> components[] = {
        {"ledR", KeyColour::red}, {"ledG", KeyColour::green}, {"ledB", KeyColour::blue}};
    for (const auto &[name, colour] : components) {
        const QString param = QString::fromLatin1(name);
        auto *slider = new SliderTrack;
        slider->setObjectName(param + QStringLiteral("Slider"));
        slider->setFixedSize(sliderSize);
        // A stop per value; the stored value is the stop rounded, so every value can be reached.
        const int highest = _page.description().ledHighest;
        // Zero to the model's highest LED value; with ledHighest 15 this gives 16 stops, one per
        // value.
        slider->setRange(0, highest, highest + 1);
        slider->setColors(QColor::fromRgba(colour), faded(colour));
        auto *number = new TN(QString(), 13, 400, ThemeColors::mainText());
        number->setObjectName(param + QStringLiteral("Value"));
        number->setMinimumWidth(30);
        // Each row is found by its parameter name and holds the slider, its number and a dragging
        // flag.
        _led[param] = {slider, number};
        // While the flag is set, refresh leaves this slider's position alone.
        connect(slider, &SliderTrack::dragStarted, this, [this, param] { _led[param].dragging = true; });
        connect(slider, &SliderTrack::moved, this, [&logic, slider, param](double value) {
            slider->setValue(value);
            // While dragging, the colour is only previewed through the logic, not written to the
            // device.
            logic.previewLedColor(param, value);
        });
        connect(slider, &SliderTrack::dragEnded, this, [this, &logic, slider, param] {
            _led[param].dragging = false;
            // The flag is cleared first, then the write for the released value is handed to
            // startWithoutWaiting rather than awaited.
            startWithoutWaiting(logic.ledColorUpdate(param, slider->value()));
        });
        auto *line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(slider);
        line->addWidget(number);
        line->addStretch(1);
        layout->addLayout(line);
    }
    return column;
}

// Rewrites every caption in the current language and every value from the screen's state; it can
// run at any time after construction.
void ConditionPanel::refresh()
{
    const auto &t = texts();
    const SettingsState &st = _page.state();
    const QColor text = ThemeColors::mainText();
    _channelLabel->setFields(t.main2.channel, 14, 500, text);
    _channel->setValue(itemFor(_channel->fields().items, st.params, QStringLiteral("channel")));
    if (_mode) {
        _modeLabel->setFields(_page.description().captionOf(QStringLiteral("mode"), t), 14, 500, text);
        _mode->setValue(itemFor(_mode->fields().items, st.params, QStringLiteral("mode")));
    }
    _mouse->setText(t.main2.mouseRelatedSetting);
    _ledLabel->setFields(t.main2.ledColor, 14, 500, text);
    // The dot's colour is derived from the stored parameters and the description's dot factor, not
    // from the sliders' positions.
    _dot->setColor(ledDotColor(st.params, _page.description().ledDotFactor()));
    for (auto &[param, row] : _led) {
        const int value = st.params.value(param);
        // During a drag the slider keeps the user's position, while the number beside it still
        // shows the stored value until the release is written.
        if (!row.dragging)
            row.slider->setValue(value);
        row.number->setFields(QString::number(value), 13, 400, text);
    }
    _keyboardLabel->setFields(_page.description().captionOf(QStringLiteral("keyboard"), t), 14, 500, text);
    _keyboard->setValue(shownItemFor(_keyboard->fields().items, st, QStringLiteral("keyboard")));
    _other->setText(t.main2.preference);
    // The background is set again on each refresh, so a changed theme colour reaches both buttons.
    for (FilledButton *b : {_mouse, _other})
        b->setBackground(AppTheme::primaryButtonColor());
    // Transparent fill with the theme's divider colour, reapplied each time for the same reason.
    for (PanelFrame *box : {_first, _second})
        box->setColors(Qt::transparent, AppTheme::dividerColor());
}
