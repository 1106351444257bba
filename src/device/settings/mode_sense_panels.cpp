#include "device/settings/mode_sense_panels.h"

#include "common/func/picture.h"
#include "common/theme/appTheme.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/laidOut.h"
#include "common/widget/sliderDebounce.h"
#include "common/widget/tn.h"
#include "device/settings/panel_frame.h"
#include "device/settings/core/shown_item.h"
#include "device/settings/core/model_description.h"
#include "device/settings/setting_dropdown.h"
#include "device/settings/setting_screen.h"
#include "i18n/localeSettings.h"
#include "input/core/panelKey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QStringList padAxes{"X ", "Y ", "Z ", "Rz"};
const QStringList mouseAxes{"X", "Y"};
constexpr QSize stickPicture(120, 75);
// The Work and Game key columns: their keys are 40 and 35 high, keyColumnGap apart. The drop-downs
// beside them are lower than the keys, so that a heading fits between two of them in the Game
// panel (Fwd2's drop-down, then the heading of the four directions) and each drop-down can still
// stand level with its key.
constexpr int workKeyHeight = 40;
constexpr int gameKeyHeight = 35;
constexpr int workChoiceHeight = 32;
constexpr int gameChoiceHeight = 19;
// The Mouse and Pad sensitivities stand beside axis labels, not keys.
constexpr int axisChoiceHeight = 35;
constexpr int axisChoiceGap = 4;
constexpr int panelTopMargin = 6;
constexpr int panelBottomMargin = 8;

// The three-digit models' panels have their family's sizes.
constexpr QSize threeDigitMouse(140, 200);
constexpr QSize threeDigitPad(150, 200);
constexpr QSize threeDigitSenseGame(126, 250);
constexpr QSize threeDigitSenseWork(126, 210);
constexpr QSize threeDigitSenseMouse(138, 200);
constexpr QSize threeDigitSensePad(125, 200);

// The slider may send after its screen is gone: the guard tells. Once the send has ended the
// screen draws again, so that a refused value's thumb goes back to the stored one (while a send
// runs the slider keeps its own position).
QCoro::Task<> sendMouseSpeed(QPointer<SettingsLogic> logic, double value)
{
    if (!logic)
        co_return;
    co_await logic->changeMouseVelocity(value);
    if (logic)
        QTimer::singleShot(0, logic.data(), [logic] { emit logic->redraw(); });
}

QWidget *container()
{
    auto *w = new QWidget;
    laidOut<QVBoxLayout>(w);
    return w;
}

}  // namespace

ModeSensePanels::ModeSensePanels(SettingScreen &page, const QString &panelKey)
    : QObject(page.widget()), _page(page), _panelKey(panelKey), _rules(page.description().page.modes),
      _modeArea(container()), _senseArea(container())
{
    _modeArea->setObjectName(QStringLiteral("modeArea"));
    _senseArea->setObjectName(QStringLiteral("senseArea"));
    const std::pair<ModePanel, QWidget *> modes[] = {
        {ModePanel::Work, modeWork()}, {ModePanel::Game, modeGame()},
        {ModePanel::Mouse, modeMouse()}, {ModePanel::Pad, modePad()}};
    for (const auto &[kind, panel] : modes) {
        _modePanels[kind] = panel;
        _modeArea->layout()->addWidget(panel);
    }
    const std::pair<ModePanel, PanelFrame *> senses[] = {
        {ModePanel::Work, senseWork()}, {ModePanel::Game, senseGame()}, {ModePanel::Pad, sensePad()},
        {ModePanel::Mouse, _rules.threeDigitPanels ? senseMouse() : nullptr}};
    for (const auto &[kind, panel] : senses) {
        if (!panel)
            continue;
        _sensePanels[kind] = panel;
        _senseArea->layout()->addWidget(panel);
    }
}

QWidget *ModeSensePanels::modeWork()
{
    QWidget *panel = _page.keyColumn({_panelKey, "Fwd", "Left", "Bwd", "Right"}, {KeyColour::orange, 150, workKeyHeight});
    panel->setObjectName(QStringLiteral("modeWork"));
    return panel;
}

QWidget *ModeSensePanels::modeGame()
{
    QWidget *panel =
        _page.keyColumn({_panelKey, "Fwd2", "Fwd", "Left", "Bwd", "Right"}, {KeyColour::orange, 150, gameKeyHeight});
    panel->setObjectName(QStringLiteral("modeGame"));
    return panel;
}

QWidget *ModeSensePanels::modeMouse()
{
    if (!_rules.threeDigitPanels) {
        QWidget *panel = _page.keyColumn({_panelKey}, {KeyColour::orange, 140, 35});
        panel->setObjectName(QStringLiteral("modeMouse"));
        return panel;
    }
    // The mouse speed, sent once the slider rests, above the panel key.
    PanelFrame *panel = tinted(QStringLiteral("modeMouse"), Tint::Orange);
    panel->setFixedSize(threeDigitMouse);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(heading(Heading::MouseSpeed));
    // A stop per value of the setting's range.
    const ModelSetting *row = _page.description().write(QStringLiteral("mouseVel"));
    const int highest = row ? row->choices->highest : 0;
    SliderDebounce::Fields speed;
    speed.max = highest;
    speed.divisions = highest;
    speed.activeColor = QColor::fromRgba(KeyColour::orange);
    speed.inactiveColor = QColor::fromRgba(KeyColour::orange);
    speed.inactiveColor.setAlphaF(0.2);
    speed.onChanged = [logic = QPointer<SettingsLogic>(&_page.logic())](double value) {
        return sendMouseSpeed(logic, value);
    };
    _mouseSpeed = new SliderDebounce(speed);
    _mouseSpeed->setObjectName(QStringLiteral("mouseSpeedSlider"));
    layout->addWidget(_mouseSpeed);
    layout->addSpacing(10);
    layout->addWidget(_page.keyButton(_panelKey, {KeyColour::orange, 130, 35}));
    layout->addStretch(1);
    return panel;
}

// The stick emulation choice and the panel key, with the stick picture where the model has room.
QWidget *ModeSensePanels::modePad()
{
    PanelFrame *panel = tinted(QStringLiteral("modePad"), Tint::Pink);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(heading(Heading::StickEmulation));
    layout->addWidget(dropdown(QStringLiteral("stick"), QStringLiteral("stickMode"), &SettingsLogic::changeStick));
    layout->addSpacing(15);
    layout->addWidget(_page.keyButton(_panelKey, {KeyColour::pink, 140, 35}));
    if (_rules.threeDigitPanels) {
        panel->setFixedSize(threeDigitPad);
        layout->addStretch(1);
        return panel;
    }
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("stickPicture"));
    picture->setFixedSize(stickPicture);
    picture->setPixmap(fittedPicture(QStringLiteral(":/asset/img/stick-view.png"), stickPicture));
    layout->addWidget(picture);
    return panel;
}

PanelFrame *ModeSensePanels::senseWork()
{
    PanelFrame *panel = levelledPanel(QStringLiteral("senseWork"), workKeyHeight, workChoiceHeight, false);
    if (_rules.threeDigitPanels)
        familySize(panel, threeDigitSenseWork);
    return panel;
}

PanelFrame *ModeSensePanels::senseGame()
{
    PanelFrame *panel = levelledPanel(QStringLiteral("senseGame"), gameKeyHeight, gameChoiceHeight, true);
    if (_rules.threeDigitPanels)
        familySize(panel, threeDigitSenseGame);
    return panel;
}

PanelFrame *ModeSensePanels::senseMouse()
{
    PanelFrame *panel = axisPanel(QStringLiteral("senseMouse"), Tint::Orange, mouseAxes);
    panel->setFixedSize(threeDigitSenseMouse);
    return panel;
}

PanelFrame *ModeSensePanels::sensePad()
{
    PanelFrame *panel = axisPanel(QStringLiteral("sensePad"), Tint::Pink, padAxes);
    if (_rules.threeDigitPanels)
        panel->setFixedSize(threeDigitSensePad);
    return panel;
}

// The family's size, or taller where the drop-downs, level with their keys, need more room.
void ModeSensePanels::familySize(PanelFrame *panel, QSize size)
{
    panel->setFixedSize(size.width(), std::max(size.height(), panel->layout()->minimumSize().height()));
}

// Beside the Work or Game key column, whose top it shares: the Game panel's Fwd2 choice first, then
// the heading and the direction drop-downs, each drop-down's middle at the middle of its key (the
// panel key's row holds none). A heading takes the room above the drop-down it heads, its text at
// the room's foot, next to what it names.
PanelFrame *ModeSensePanels::levelledPanel(const QString &objectName, int keyHeight, int choiceHeight, bool withFwd2)
{
    PanelFrame *panel = tinted(objectName, Tint::Orange);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->setContentsMargins(6, panelTopMargin, 6, SettingScreen::keyColumnGap);
    const int pitch = keyHeight + SettingScreen::keyColumnGap;
    int reached = panelTopMargin;  // from the panel's top, which is the key column's top
    int row = 1;
    const auto place = [&](TN *title, DropdownItem *choice) {
        const int top = row++ * pitch + (keyHeight - choiceHeight) / 2;
        if (title) {
            title->setFixedHeight(top - reached);
            title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            layout->addWidget(title);
        } else {
            layout->addSpacing(top - reached);
        }
        choice->setFixedHeight(choiceHeight);
        layout->addWidget(choice);
        reached = top + choiceHeight;
    };
    if (withFwd2)
        place(heading(Heading::Fwd2Sensitivity),
              dropdown(QStringLiteral("senseFwd2"), QStringLiteral("senseFwd2"), &SettingsLogic::changeFwd2Sense));
    const QStringList &directions = senseDirections();
    for (qsizetype i = 0; i < directions.size(); ++i)
        place(i == 0 ? heading(Heading::Sensitivity) : nullptr,
              dropdown(directions[i], directions[i], &SettingsLogic::changeSense));
    layout->addStretch(1);  // a panel of the family's size keeps them at its top
    return panel;
}

// The Mouse and Pad sensitivities: the heading, then each drop-down after its axis label.
PanelFrame *ModeSensePanels::axisPanel(const QString &objectName, Tint tint, const QStringList &axisLabels)
{
    PanelFrame *panel = tinted(objectName, tint);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(heading(Heading::Sensitivity));
    const QStringList &directions = senseDirections();
    for (qsizetype i = 0; i < axisLabels.size(); ++i) {
        DropdownItem *d = dropdown(directions[i], directions[i], &SettingsLogic::changeSense);
        d->setFixedHeight(axisChoiceHeight);
        if (i > 0)
            layout->addSpacing(axisChoiceGap);
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        auto *axis = new TN(axisLabels[i], 14, 500, ThemeColors::mainText());
        axis->setFixedWidth(24);
        _axisLabels.append(axis);
        row->addWidget(axis);
        row->addWidget(d);
        row->addStretch(1);
        layout->addLayout(row);
    }
    layout->addStretch(1);  // a panel taller than its choices keeps them at its top
    return panel;
}

PanelFrame *ModeSensePanels::tinted(const QString &objectName, Tint tint)
{
    auto *frame = new PanelFrame;
    frame->setObjectName(objectName);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, panelTopMargin, 6, panelBottomMargin);  // a 140 wide key fits a 150 wide panel
    layout->setSpacing(0);
    _tinted.append({frame, tint});
    return frame;
}

TN *ModeSensePanels::heading(Heading kind)
{
    auto *tn = new TN(QString(), 14, 500, ThemeColors::mainText());
    _headings.append({tn, kind});
    return tn;
}

DropdownItem *ModeSensePanels::dropdown(const QString &key, const QString &param,
                                        QCoro::Task<> (SettingsLogic::*operation)(QString, QString))
{
    DropdownItem *d = settingDropdown(_page.logic(), key, _page.description().labelsOf(param), operation);
    _choices.append({d, param});
    return d;
}

void ModeSensePanels::refresh()
{
    const SettingsState &st = _page.state();
    _shown = modePanelFor(_page.description().labelsOf(QStringLiteral("mode")), st.params, _rules);
    for (const auto &[kind, panel] : _modePanels)
        panel->setVisible(kind == _shown);
    for (const auto &[kind, panel] : _sensePanels)
        panel->setVisible(kind == _shown);
    _senseArea->setVisible(_sensePanels.count(_shown) > 0);
    if (_mouseSpeed)
        _mouseSpeed->setValue(st.params.value(QStringLiteral("mouseVel")));

    for (const Choice &c : std::as_const(_choices))
        c.dropdown->setValue(itemFor(c.dropdown->fields().items, st.params, c.param));

    const ModelDescription &d = _page.description();
    const Translations &t = texts();
    const QColor text = ThemeColors::mainText();
    for (const auto &[tn, kind] : std::as_const(_headings)) {
        // A heading of one setting has that setting's words; the four directions share theirs.
        const QString caption = kind == Heading::Sensitivity       ? t.main2.sensitivity
                                : kind == Heading::Fwd2Sensitivity ? d.captionOf(QStringLiteral("senseFwd2"), t)
                                : kind == Heading::MouseSpeed      ? d.captionOf(QStringLiteral("mouseVel"), t)
                                                                   : d.captionOf(QStringLiteral("stickMode"), t);
        tn->setFields(caption, 14, 500, text);
    }
    for (TN *axis : std::as_const(_axisLabels))
        axis->setColor(text);
    // Lighter tints in the light mode, darker ones in the dark mode.
    for (const auto &[frame, tint] : std::as_const(_tinted)) {
        const QColor fill = tint == Tint::Orange ? ThemeColors::byMode(0xFF5A3A12, 0xFFFFE0B2)
                                                 : ThemeColors::byMode(0xFF5A2035, 0xFFF8BBD0);
        frame->setColors(fill, Qt::transparent);
    }
}
