/*
 * Builds the rows of a settings page. rowLayout makes the row widget with its label, and
 * withSlider or withBox add the control and a closing stretch that keeps everything at the left.
 * The draw methods take the theme colour anew on each call, so a redraw follows a changed theme.
 */
#include "common/widget/settingRow.h"

#include "common/theme/appTheme.h"
#include "common/widget/tn.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {

QColor sliderActive() { return QColor::fromRgba(0xFF2196F3); }
QColor sliderInactive() { return QColor::fromRgba(0x552196F3); }

QHBoxLayout *rowLayout(SettingRow &row, const QString &name, int labelWidth)
{
    // The row widget has no parent; the page that places it takes it over.
    row.row = new QWidget;
    row.row->setObjectName(name + QStringLiteral("Row"));
    auto *line = new QHBoxLayout(row.row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    row.label = new TN(QString(), 14, 400, ThemeColors::mainText());
    // A label width above 0 fixes the width and wraps longer text onto more lines.
    if (labelWidth > 0) {
        row.label->setFixedWidth(labelWidth);
        row.label->setWordWrap(true);
    }
    line->addWidget(row.label);
    return line;
}

}  // namespace

SettingRow SettingRow::withSlider(const QString &name, double min, double max, int divisions, bool stepButtons,
                                  SliderDebounce::SendOperation send, Widths widths)
{
    SettingRow row;
    QHBoxLayout *line = rowLayout(row, name, widths.label);
    row.slider = new SliderDebounce(
        SliderDebounce::Fields{min, min, max, divisions, sliderActive(), sliderInactive(), std::move(send), stepButtons});
    row.slider->setObjectName(name);
    if (widths.slider > 0)
        row.slider->setFixedWidth(widths.slider);
    row.value = new TN(QString(), 14, 500, ThemeColors::mainText());
    row.value->setObjectName(name + QStringLiteral("Value"));
    if (widths.value > 0)
        row.value->setFixedWidth(widths.value);
    line->addWidget(row.slider);
    line->addWidget(row.value);
    line->addStretch(1);
    return row;
}

SettingRow SettingRow::withBox(const QString &name, std::function<void(bool)> clicked, int labelWidth)
{
    SettingRow row;
    QHBoxLayout *line = rowLayout(row, name, labelWidth);
    row.box = new QCheckBox;
    row.box->setObjectName(name);
    QObject::connect(row.box, &QCheckBox::clicked, row.box, std::move(clicked));
    line->addWidget(row.box);
    line->addStretch(1);
    return row;
}

void SettingRow::drawSlider(const QString &labelText, double shown, const QString &valueText) const
{
    label->setText(labelText);
    label->setColor(ThemeColors::mainText());
    // Starting from the slider's own fields keeps its range, divisions and send operation. The
    // slider takes the shown value only while no drag, pause or send is under way.
    SliderDebounce::Fields fields = slider->fields();
    fields.value = shown;
    fields.activeColor = sliderActive();
    fields.inactiveColor = sliderInactive();
    slider->setFields(std::move(fields));
    value->setText(valueText);
    value->setColor(ThemeColors::mainText());
}

void SettingRow::setSliderMax(int max) const
{
    SliderDebounce::Fields fields = slider->fields();
    // An unchanged max returns early and leaves the slider's fields alone. With divisions equal to
    // max, a min of 0 gives one step per whole value.
    if (fields.max == max)
        return;
    fields.max = max;
    fields.divisions = max;
    slider->setFields(std::move(fields));
}

void SettingRow::drawBox(const QString &labelText, bool checked) const
{
    label->setText(labelText);
    label->setColor(ThemeColors::mainText());
    // Blocking the box's signals for this scope keeps setChecked's toggled and stateChanged
    // signals from reaching any listener.
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}
