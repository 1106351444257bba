#include "device/preference.h"

#include "common/func/startWithoutWaiting.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int labelWidth = 220;
constexpr int sliderWidth = 300;
constexpr int valueWidth = 90;

QColor sliderActive() { return QColor::fromRgba(0xFF2196F3); }
QColor sliderInactive() { return QColor::fromRgba(0x552196F3); }

// A slider's value flushed as the page goes still reaches a logic that is there at the call.
QCoro::Task<> writeIfOpen(QPointer<PreferenceCore> core, QString name, int value)
{
    if (core)
        co_await core->writeSetting(name, value);
}

}  // namespace

Preference::Preference(QString address, ScreenParams params, QString deviceName, QWidget *parent)
    : LogicPage(new PreferenceCore(std::move(address), std::move(params), std::move(deviceName)), parent),
      _core(static_cast<PreferenceCore *>(logic()))
{
    setObjectName(QStringLiteral("preference"));
    setUp(texts().main2.preference, buildBody());
    refresh();
    startWithoutWaiting(_core->setKey());
}

Preference::~Preference()
{
    // The controls go first, so a slider's waiting value can still begin its write.
    delete frame();
}

QWidget *Preference::settingRow(const char *name)
{
    const TimingSetting *setting = timingSetting(QLatin1String(name));
    auto *row = new QWidget;
    row->setObjectName(setting->name + QStringLiteral("Row"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    auto *label = new TN(QString(), 14, 400, ThemeColors::mainText());
    label->setFixedWidth(labelWidth);
    line->addWidget(label);
    Row entry{setting, row, label};
    if (setting->checkbox) {
        entry.box = new QCheckBox;
        entry.box->setObjectName(setting->name);
        const bool iMode = setting->name == QLatin1String("iMode");
        connect(entry.box, &QCheckBox::clicked, this, [this, iMode, name = setting->name](bool on) {
            startWithoutWaiting(iMode ? _core->changeiMode(on ? 1 : 0) : _core->writeSetting(name, on ? 1 : 0));
        });
        line->addWidget(entry.box);
    } else {
        QPointer<PreferenceCore> core(_core);
        entry.slider = new SliderDebounce(SliderDebounce::Fields{
            double(setting->min), double(setting->min), double(setting->max), setting->divisions, sliderActive(),
            sliderInactive(), [core, name = setting->name](double value) { return writeIfOpen(core, name, int(value)); },
            false});
        entry.slider->setObjectName(setting->name);
        entry.slider->setFixedWidth(sliderWidth);
        entry.value = new TN(QString(), 14, 500, ThemeColors::mainText());
        entry.value->setObjectName(setting->name + QStringLiteral("Value"));
        entry.value->setFixedWidth(valueWidth);
        line->addWidget(entry.slider);
        line->addWidget(entry.value);
    }
    line->addStretch(1);
    _rows.append(entry);
    return row;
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
    _iModeNote->setVisible(_core->showsTimingRows());
    for (const Row &r : std::as_const(_rows)) {
        const TimingSetting &s = *r.setting;
        r.row->setVisible(_core->showsRow(s));
        r.label->setText(s.rowLabel(t));
        r.label->setColor(ThemeColors::mainText());
        const int value = _core->shownValue(s);
        if (r.box) {
            const QSignalBlocker quiet(r.box);
            r.box->setChecked(value == 1);  // a refused change goes back to the map's value
            continue;
        }
        SliderDebounce::Fields fields = r.slider->fields();
        fields.value = value;
        fields.activeColor = sliderActive();
        fields.inactiveColor = sliderInactive();
        r.slider->setFields(std::move(fields));
        r.value->setText(s.valueLabel(value));
        r.value->setColor(ThemeColors::mainText());
    }
    showBusy(_core->loading);
}
