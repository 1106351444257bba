/*
 * Builds the "Other Setting" page: an iMode checkbox with a note below it, then five timing rows,
 * each bound to a TimingSetting looked up by name. The constructor draws the page once and then
 * starts the logic's setKey without waiting for it. refresh redraws visibility, values, labels and
 * the busy indicator from the logic. iMode writes through changeiMode, other checkboxes through
 * writeSetting, and sliders through a coroutine that skips the write once the logic is gone.
 */
#include "device/preference.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QVBoxLayout>

namespace {

constexpr int settingLabelWidth = 220;
constexpr int sliderWidth = 300;
constexpr int settingValueWidth = 90;

// A slider's value flushed as the page goes still reaches a logic that is there at the call.
QCoro::Task<> writeIfOpen(QPointer<PreferenceLogic> pageLogic, QString name, int value)
{
    // The QPointer is null after the logic is deleted, and then nothing is written.
    if (pageLogic)
        co_await pageLogic->writeSetting(name, value);
}

}  // namespace

Preference::Preference(QString address, ScreenParams params, QString deviceName, QWidget *parent)
    : LogicPage(new PreferenceLogic(std::move(address), std::move(params), std::move(deviceName)), parent),
      _logic(static_cast<PreferenceLogic *>(logic()))
{
    setObjectName(QStringLiteral("preference"));
    setUp(texts().main2.preference, buildBody());
    refresh();
    // The page is drawn before setKey starts, so its first view comes from the logic's state at
    // construction.
    startWithoutWaiting(_logic->setKey());
}

Preference::~Preference()
{
    // The controls go first, so a slider's waiting value can still begin its write.
    delete frame();
}

QWidget *Preference::settingRow(const char *name)
{
    // The setting is dereferenced without a check, so every name passed here must exist.
    const TimingSetting *setting = timingSetting(QLatin1String(name));
    const QString key = setting->name;
    SettingRow parts;
    if (setting->checkbox) {
        // Only the row named "iMode" takes the changeiMode path, and every other checkbox writes 1
        // or 0 directly.
        const bool iMode = key == QLatin1String("iMode");
        parts = SettingRow::withBox(key, [this, iMode, key](bool on) {
            startWithoutWaiting(iMode ? _logic->changeiMode(on ? 1 : 0) : _logic->writeSetting(key, on ? 1 : 0));
        }, settingLabelWidth);
    } else {
        QPointer<PreferenceLogic> pageLogic(_logic);
        // The slider uses the setting's own min, max and divisions, and the callback holds a
        // QPointer so a late flush checks the logic first.
        parts = SettingRow::withSlider(key, setting->min, setting->max, setting->divisions, false,
                                       [pageLogic, key](double value) { return writeIfOpen(pageLogic, key, int(value)); },
                                       {settingLabelWidth, sliderWidth, settingValueWidth});
    }
    _rows.append(Row{setting, parts});
    return parts.row;
}

QWidget *Preference::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(32, 24, 32, 24);
    column->setSpacing(14);
    column->addWidget(settingRow("iMode"));
    _iModeNote = note(QStringLiteral("iModeNote"));
    _iModeNote->setFields(QString(), 12, 400, ThemeColors::secondaryText());
    column->addWidget(_iModeNote);
    for (const char *name : {"debounceTime", "releaseWait", "tapHoldThreshold", "doubleTapThreshold", "neutralOverShootGuard"})
        column->addWidget(settingRow(name));
    column->addWidget(statusLine());
    column->addStretch(1);
    return body;
}

void Preference::refresh()
{
    const Translations &t = texts();
    frame()->setTitle(t.main2.preference);
    _iModeNote->setText(t.setting.iModeEx);
    // The note is shown only while the logic shows the timing rows.
    _iModeNote->setVisible(_logic->showsTimingRows());
    for (const Row &r : std::as_const(_rows)) {
        const TimingSetting &setting = *r.setting;
        r.parts.row->setVisible(_logic->showsRow(setting));
        const int value = _logic->shownValue(setting);
        // Checkbox values are ticked only when equal to 1, and slider values go through the
        // setting's valueLabel.
        if (setting.checkbox)
            r.parts.drawBox(setting.rowLabel(t), value == 1);
        else
            r.parts.drawSlider(setting.rowLabel(t), value, setting.valueLabel(value));
    }
    showBusy(_logic->loading);
}
