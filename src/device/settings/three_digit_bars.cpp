/*
 * Builds the bars of setting drop-downs from the model's description and draws them again from the
 * screen's state. The constructor gathers each setting as a label, a caption function, a drop-down
 * and a param function, in one list per bar. bar lays out a non-empty list in a framed row, and
 * both the frames and the settings are kept for refresh. refresh calls every caption and param
 * function again, so a language change or a switch of bank shows at the next drawing.
 */
#include "device/settings/three_digit_bars.h"

#include "common/theme/appTheme.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/laidOut.h"
#include "common/widget/tn.h"
#include "device/settings/core/mode_panels.h"
#include "device/settings/core/shown_item.h"
#include "device/settings/core/model_description.h"
#include "device/settings/panel_frame.h"
#include "device/settings/setting_dropdown.h"
#include "device/settings/setting_screen.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int barHeight = 52;  // the scroll speed's label takes two lines

// A param function that returns the same entry every time, for the settings whose entry of params
// never changes.
std::function<QString()> fixedParam(const char *name)
{
    return [param = QString::fromLatin1(name)] { return param; };
}

}  // namespace

ThreeDigitBars::ThreeDigitBars(SettingScreen &page) : _page(page)
{
    setObjectName(QStringLiteral("settingsBars"));
    SettingsLogic &logic = page.logic();
    const ModelDescription &d = page.description();
    // The label starts without text; refresh sets it from the caption each time it draws.
    auto setting = [&logic](const char *name, std::function<QString()> caption, const QString &key,
                            const QStringList &items, SettingChoice operation, std::function<QString()> param) {
        auto *label = new TN(QString(), 14, 500, ThemeColors::mainText());
        label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
        return Setting{label, std::move(caption), settingDropdown(logic, key, items, operation), std::move(param)};
    };

    // A setting's drop-down, where the model writes it, with its row's labels and its words.
    auto choice = [&](QList<Setting> &bar, const char *name, const QString &key, const char *param,
                      SettingChoice operation) {
        const QString p = QString::fromLatin1(param);
        // A setting the model does not write gets no drop-down and takes no place in its bar.
        if (d.write(p))
            bar.append(setting(name, [described = &d, p] { return described->captionOf(p, texts()); }, key,
                               d.labelsOf(p), operation, fixedParam(param)));
    };

    QList<Setting> first;
    choice(first, "ledCondition", QStringLiteral("led"), "led", &SettingsLogic::ledUpdate);
    choice(first, "keyboardLayout", QStringLiteral("keyboard"), "keyboard", &SettingsLogic::keyboardUpdate);

    QList<Setting> second;
    // The bank drop-down is added only when there are at least two banks to choose between.
    if (d.unitLabels.size() > 1)
        second.append(setting("channel", [] { return texts().main2.channel; }, QStringLiteral("channel"), d.unitLabels,
                              &SettingsLogic::changeChannel, fixedParam("channel")));
    choice(second, "mode", QStringLiteral("mode"), "mode", &SettingsLogic::changeMode);
    // The LED colour setting is added only when the model has a colour row for bank 0.
    if (const ModelSetting *bankLed = d.unitLedColour(0)) {
        // Each bank has its own LED colour: the one of the bank on show.
        const SettingsState &st = page.state();
        second.append(setting("ledColor", [] { return texts().main2.ledColor; }, QStringLiteral("ledColor"),
                              bankLed->labels, qOverload<QString, QString>(&SettingsLogic::ledColorUpdate), [&st, model = &d] {
                                  const ModelSetting *row =
                                      model->unitLedColour(st.params.value(QStringLiteral("channel")));
                                  return row ? row->param : QString();
                              }));
    }
    choice(second, "scrollSpeed", QStringLiteral("wheelVelocity"), "wheelVel", &SettingsLogic::changeWheelVelocity);

    auto *column = laidOut<QVBoxLayout>(this, 6);
    // A bar with no settings is left out. The settings are appended in bar order, first then
    // second.
    for (const QList<Setting> *settings : {&first, &second}) {
        if (settings->isEmpty())
            continue;
        column->addWidget(bar(*settings), 0, Qt::AlignLeft);
        _settings.append(*settings);
    }
}

PanelFrame *ThreeDigitBars::bar(const QList<Setting> &settings)
{
    auto *frame = new PanelFrame;
    frame->setObjectName(QStringLiteral("settingsBar"));
    frame->setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    for (qsizetype i = 0; i < settings.size(); ++i) {
        // 16 pixels more than the row's spacing of 8 set one label and drop-down pair apart from
        // the next.
        if (i > 0)
            row->addSpacing(16);
        row->addWidget(settings[i].label);
        row->addWidget(settings[i].dropdown);
    }
    _bars.append(frame);
    return frame;
}

void ThreeDigitBars::refresh()
{
    const SettingsState &st = _page.state();
    const QColor text = ThemeColors::mainText();
    for (const Setting &s : std::as_const(_settings)) {
        s.label->setFields(s.caption(), 14, 500, text);
        // A value the list has no item for shows no item, and nothing is sent until the user chooses.
        s.dropdown->setValue(shownItemFor(s.dropdown->fields().items, st, s.param()));
    }
    // The divider colour is read again at each refresh; setColors repaints only when it differs.
    for (PanelFrame *bar : std::as_const(_bars))
        bar->setColors(Qt::transparent, AppTheme::dividerColor());
}
