#include "device/settings/setting_page.h"

#include "common/func/backgroundStep.h"
#include "common/widget/dialogs.h"
#include "common/widget/laidOut.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/statusLinePlace.h"
#include "device/settings/core/model_description.h"
#include "device/settings/condition_panel.h"
#include "device/settings/key_area.h"
#include "device/settings/left_panel.h"
#include "device/settings/three_digit_bars.h"
#include "keySelection.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

SettingPage::SettingPage(const ModelDescription &description_, QString direction_, QString address_, QWidget *parent)
    : QWidget(parent), SettingScreen(description_.deviceName, std::move(direction_), std::move(address_)),
      _description(description_), _logic(new SettingsLogic(description_, direction, address, this))
{
    setObjectName(QStringLiteral("settingScreen"));
    // The dialogs belong to this page; a question asked after it closed gets no answer.
    QPointer<SettingPage> self(this);
    _logic->setDialogs(
        [self](QString label, QString initial) -> QCoro::Task<std::optional<QString>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await DialogUtils::showEditingDialog(self, label, initial);
        },
        [self](QString message) -> QCoro::Task<std::optional<bool>> {
            if (!self)
                co_return std::nullopt;
            co_return co_await DialogUtilsGeneral::showEditingDialog(self, message);
        });
    connect(_logic, &SettingsLogic::redraw, this, &SettingPage::refresh);
    buildSettingPage();
}

SettingPage::~SettingPage() = default;

const DeviceProfile &SettingPage::profile() const { return _description.profile; }

void SettingPage::buildSettingPage()
{
    _left = new LeftPanel(*this);
    if (_description.page.settings == SettingsLayout::Bars)
        _condition = new ThreeDigitBars(*this);
    else
        _condition = new ConditionPanel(*this);
    _keyArea = new KeyArea(*this, _description.keyLayout(direction), _description.page.keyPartGap);
    _status = new StatusLine(16);
    _status->setObjectName(QStringLiteral("statusLine"));
    // A long message (what a preset load left out) wraps within the key area's width.
    _status->setWordWrap(true);

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(_condition, 0, Qt::AlignLeft);
    right->addWidget(_keyArea, 0, Qt::AlignLeft);
    // Under the key area, or at the foot of the window where a tall key area pushes it out of view.
    right->addWidget(new StatusLinePlace(_status));
    right->addStretch(1);

    // Margins kept small: the widest key areas need all of the start size's 1200 across.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 10, 6, 10);
    row->setSpacing(12);
    row->addWidget(_left, 0, Qt::AlignTop);
    // The column takes the rest of the page's width: its panels stand at its left, and the status
    // line wraps a long message at the page's right edge.
    row->addLayout(right, 1);

    // Below the host page's title bar: its back button stays usable while an operation runs.
    _overlay = new OverlayLoading(this, OverlayLoading::Cover::BelowTitleBar);
    refresh();
}

SettingKeyButton *SettingPage::keyButton(const QString &key, KeyLook look)
{
    auto *button = new SettingKeyButton(key, QColor::fromRgba(look.color), QSize(look.width, look.height));
    if (_description.page.plainKeyLabels)
        button->usePlainLabel();
    connect(button, &QPushButton::clicked, this, [this, key] { startWithoutWaiting(pickKey(key)); });
    _keyButtons.append(button);
    return button;
}

QWidget *SettingPage::keyColumn(const QStringList &keys, KeyLook look)
{
    auto *column = new QWidget;
    auto *layout = laidOut<QVBoxLayout>(column, keyColumnGap);
    for (const QString &key : keys)
        layout->addWidget(keyButton(key, look));
    return column;
}

// The key picker is awaited; its choice is written without waiting, under the busy layer.
QCoro::Task<> SettingPage::pickKey(QString key)
{
    QPointer<SettingPage> self(this);
    const SettingsState &st = state();
    const std::optional<QString> chosen =
        co_await KeySelection::open(this, st.keys.value(key), st.keyList, st.params, deviceName, 0);
    if (!self || !chosen)
        co_return;
    startWithoutWaiting(self->logic().updateKey(key, *chosen, true));
}

void SettingPage::refresh()
{
    if (!_left)
        return;  // not laid out yet
    const SettingsState &st = state();
    _left->refresh();
    _condition->refresh();
    for (SettingKeyButton *button : std::as_const(_keyButtons))
        button->showKeyString(st.keys.value(button->key));
    _keyArea->refresh();
    _status->setText(st.statusText);
    OverlayLoading::Fields busy;
    busy.visible = st.loading;
    if (busy.visible != _overlay->fields().visible)
        _overlay->setFields(busy);
}

void SettingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_started)
        return;
    _started = true;
    _logic->initSetting();
    refresh();
}
