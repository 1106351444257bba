/*
 * Builds every mode-dependent panel of a settings page up front and lets refresh() choose which of
 * them are visible. The mode area gets one key column for each of Work, Game, Mouse and Pad. The
 * sense area gets sensitivity panels for Work, Game and Pad only. While the panels are built, each
 * drop-down, heading, axis label and tinted frame is recorded in a list. refresh() walks those
 * lists to set values from the page state, write captions in the current language and apply the
 * theme's colours. Nothing is shown correctly until the first refresh().
 */
#include "device/modeSensePanels.h"

#include "common/const/choiceLists.h"
#include "common/func/backgroundStep.h"
#include "common/func/picture.h"
#include "common/theme/appTheme.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/laidOut.h"
#include "common/widget/tn.h"
#include "device/device_profile.h"
#include "device/panelFrame.h"
#include "device/settingScreen.h"
#include "i18n/localeSettings.h"
#include "input/core/panelKey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each entry is both the drop-down's key and the parameter it shows. The same index picks the Pad
// axis label, so senseFwd goes with "X " and senseRight with "Rz".
const QStringList directions{"senseFwd", "senseLeft", "senseBwd", "senseRight"};
const QStringList axes{"X ", "Y ", "Z ", "Rz"};
constexpr QSize stickPicture(120, 75);

QWidget *container()
{
    auto *w = new QWidget;
    laidOut<QVBoxLayout>(w);
    return w;
}

}  // namespace

ModeSensePanels::ModeSensePanels(SettingScreen &page, const QString &panelKey)
    : QObject(page.widget()), _page(page), _panelKey(panelKey), _modeArea(container()), _senseArea(container())
{
    _modeArea->setObjectName(QStringLiteral("modeArea"));
    _senseArea->setObjectName(QStringLiteral("senseArea"));
    // Array order is layout order, so the mode panels stack as Work, Game, Mouse, Pad.
    const std::pair<ModePanel, QWidget *> modes[] = {
        {ModePanel::Work, modeWork()}, {ModePanel::Game, modeGame()},
        {ModePanel::Mouse, modeMouse()}, {ModePanel::Pad, modePad()}};
    for (const auto &[kind, panel] : modes) {
        _modePanels[kind] = panel;
        _modeArea->layout()->addWidget(panel);
    }
    // Mouse has no sensitivity panel; refresh() hides the whole sense area in that mode.
    const std::pair<ModePanel, PanelFrame *> senses[] = {
        {ModePanel::Work, senseWork()}, {ModePanel::Game, senseGame()}, {ModePanel::Pad, sensePad()}};
    for (const auto &[kind, panel] : senses) {
        _sensePanels[kind] = panel;
        _senseArea->layout()->addWidget(panel);
    }
}

QWidget *ModeSensePanels::modeWork()
{
    // Each mode column begins with the page's panel key, for example "P1" on the Kaddo.
    QWidget *panel = _page.keyColumn({_panelKey, "Fwd", "Left", "Bwd", "Right"}, {KeyColour::orange, 150, 40});
    panel->setObjectName(QStringLiteral("modeWork"));
    return panel;
}

QWidget *ModeSensePanels::modeGame()
{
    QWidget *panel = _page.keyColumn({_panelKey, "Fwd2", "Fwd", "Left", "Bwd", "Right"}, {KeyColour::orange, 150, 35});
    panel->setObjectName(QStringLiteral("modeGame"));
    return panel;
}

QWidget *ModeSensePanels::modeMouse()
{
    QWidget *panel = _page.keyColumn({_panelKey}, {KeyColour::orange, 140, 35});
    panel->setObjectName(QStringLiteral("modeMouse"));
    return panel;
}

// The stick emulation choice, the panel key and the stick picture.
QWidget *ModeSensePanels::modePad()
{
    // tinted() always installs a QVBoxLayout, which the cast on the next line relies on.
    PanelFrame *panel = tinted(QStringLiteral("modePad"), Tint::Pink);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    layout->addWidget(heading(Heading::StickEmulation));
    // The key "stick" names the drop-down and goes to the callback, while "stickMode" is the state
    // parameter that refresh() reads.
    layout->addWidget(dropdown(QStringLiteral("stick"), QStringLiteral("stickMode"), _page.profile().stickModeLabels,
                               &Rp2354SettingMixin::changeStick));
    layout->addSpacing(15);
    layout->addWidget(_page.keyButton(_panelKey, {KeyColour::pink, 140, 35}));
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("stickPicture"));
    picture->setFixedSize(stickPicture);
    // The stick picture is fitted into the same 120 x 75 box as the label.
    picture->setPixmap(fittedPicture(QStringLiteral(":/asset/img/stick-view.png"), stickPicture));
    layout->addWidget(picture);
    return panel;
}

// The last two flags add the Fwd2 choice (Game only) and the axis labels (Pad only).
PanelFrame *ModeSensePanels::senseWork() { return sensitivityPanel(QStringLiteral("senseWork"), Tint::Orange, false, false); }

PanelFrame *ModeSensePanels::senseGame() { return sensitivityPanel(QStringLiteral("senseGame"), Tint::Orange, true, false); }

PanelFrame *ModeSensePanels::sensePad() { return sensitivityPanel(QStringLiteral("sensePad"), Tint::Pink, false, true); }

// The Game panel's Fwd2 choice first, then the heading and the four direction drop-downs in the
// order of the mode panel's keys; on the Pad panel each after its axis label.
PanelFrame *ModeSensePanels::sensitivityPanel(const QString &objectName, Tint tint, bool withFwd2, bool withAxes)
{
    PanelFrame *panel = tinted(objectName, tint);
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());
    if (withFwd2) {
        layout->addWidget(heading(Heading::Fwd2Sensitivity));
        layout->addWidget(dropdown(QStringLiteral("senseFwd2"), QStringLiteral("senseFwd2"), arrayFwd2Sensitivity(),
                                   &Rp2354SettingMixin::changeFwd2Sense));
    }
    layout->addWidget(heading(Heading::Sensitivity));
    // i indexes both directions and axes, so the two lists must stay the same length and in the
    // same order.
    for (int i = 0; i < directions.size(); ++i) {
        DropdownItem *d = dropdown(directions[i], directions[i], arraySensitivity(), &Rp2354SettingMixin::changeSense);
        if (!withAxes) {
            layout->addWidget(d);
            continue;
        }
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        auto *axis = new TN(axes[i], 14, 500, ThemeColors::mainText());
        axis->setFixedWidth(24);
        // The axis labels are kept so that refresh() can recolour them when the theme changes.
        _axisLabels.append(axis);
        row->addWidget(axis);
        row->addWidget(d);
        row->addStretch(1);
        layout->addLayout(row);
    }
    return panel;
}

PanelFrame *ModeSensePanels::tinted(const QString &objectName, Tint tint)
{
    auto *frame = new PanelFrame;
    frame->setObjectName(objectName);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->setSpacing(0);
    // Only the tint kind is recorded here; the fill colour is set in refresh(), so a frame has no
    // tint before the first refresh().
    _tinted.append({frame, tint});
    return frame;
}

TN *ModeSensePanels::heading(Heading kind)
{
    // The heading starts empty; refresh() gives it the caption for its kind in the current
    // language.
    auto *tn = new TN(QString(), 14, 500, ThemeColors::mainText());
    _headings.append({tn, kind});
    return tn;
}

DropdownItem *ModeSensePanels::dropdown(const QString &key, const QString &param, const QStringList &items,
                                        QCoro::Task<> (Rp2354SettingMixin::*operation)(QString, QString))
{
    Rp2354SettingMixin &logic = _page.logic();
    // The lambda holds a reference to the page's logic, so that object must outlive the drop-down.
    // It starts the coroutine with the key and chosen label and returns at once, without waiting
    // for the write.
    auto *d = new DropdownItem({[&logic, operation](const QString &k, const QString &label) { startWithoutWaiting((logic.*operation)(k, label)); },
                                key, items, std::nullopt, true});
    d->setObjectName(key + QStringLiteral("Dropdown"));
    // The parameter name, not the key, is what refresh() looks up in the state.
    _choices.append({d, param});
    return d;
}

// Call this after any change to the state, language or theme, because values, captions and colours
// are set only here.
void ModeSensePanels::refresh()
{
    const Rp2354SettingsState &st = _page.state();
    // The mode parameter, read through the profile's mode labels, picks the one kind whose panels
    // stay visible.
    _shown = modePanelFor(_page.profile().modeLabels, st.params);
    for (const auto &[kind, panel] : _modePanels)
        panel->setVisible(kind == _shown);
    for (const auto &[kind, panel] : _sensePanels)
        panel->setVisible(kind == _shown);
    // When the mode is Mouse, no sense panel matches, and the empty area is hidden as well.
    _senseArea->setVisible(_shown != ModePanel::Mouse);

    for (const Choice &c : std::as_const(_choices))
        c.dropdown->setValue(itemFor(c.dropdown->fields().items, st.params, c.param));

    const auto &t = texts().main2;
    const QColor text = ThemeColors::mainText();
    for (const auto &[tn, kind] : std::as_const(_headings)) {
        // The Fwd2 caption is the plain sensitivity text with a prefix, so "Sensitivity" becomes
        // "Fwd2 Sensitivity".
        const QString caption = kind == Heading::Sensitivity       ? t.sensitivity
                                : kind == Heading::Fwd2Sensitivity ? QStringLiteral("Fwd2 ") + t.sensitivity
                                                                   : t.stickEmulation;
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
