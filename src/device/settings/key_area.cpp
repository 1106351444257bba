/*
 * Builds the key area once from a KeyLayout: an optional tab row, then one widget per tab, each a
 * stack of rows whose parts are key groups or the places of the mode and sense panels. While
 * building, it records what refresh() must change later: the tab widgets, the buttons of keys that
 * need a firmware version, the stick pictures, the headings and the tab buttons. refresh() then
 * shows only the open tab, refreshes the shared ModeSensePanels, hides keys newer than the
 * device's version and sets the theme's colours again.
 */
#include "device/settings/key_area.h"

#include "common/func/picture.h"
#include "common/theme/appTheme.h"
#include "common/widget/filledButton.h"
#include "common/widget/laidOut.h"
#include "common/widget/tn.h"
#include "device/settings/mode_sense_panels.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/core/model_description.h"
#include "device/settings/setting_screen.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int keyGap = 4;
constexpr int rowGap = 10;  // between the rows of a tab
constexpr int rightMargin = 10;
constexpr QSize tabButtonSize(100, 34);
constexpr QSize stickPictureBelow(133, 83);
constexpr int stickPictureGap = 30;

// A row that is one line of keys side by side: consecutive ones stand as close as the keys within
// them, as one block.
bool isKeyLine(const KeyRow &row)
{
    // True only for a single part of keys laid side by side; a column part, a row with more than
    // one part, or a panel part counts as its own block.
    return row.parts.size() == 1 && row.parts.first().kind == KeyPartKind::Keys && !row.parts.first().column;
}

}  // namespace

// Every tab is added to the column and none is hidden here, so all tabs show stacked until
// refresh() runs.
KeyArea::KeyArea(SettingScreen &page, const KeyLayout &layout, int partGap)
    : _page(page), _partGap(partGap)
{
    setObjectName(QStringLiteral("keyArea"));
    auto *column = laidOut<QVBoxLayout>(this, rowGap);
    // A layout with one tab gets no tab row, so _category stays null and _tabButtons stays empty,
    // and refresh() skips both.
    if (layout.tabs.size() > 1)
        column->addWidget(tabRow(layout), 0, Qt::AlignLeft);
    for (const KeyTab &t : layout.tabs) {
        QWidget *shown = tab(t);
        _tabs.append(shown);
        column->addWidget(shown, 0, Qt::AlignLeft);
    }
}

void KeyArea::selectTab(int index)
{
    // Only the index is stored here; which tab shows is decided in refresh(), so the page is asked
    // to refresh.
    _tabIndex = index;
    _page.refresh();
}

// The heading and one button per tab, alike whichever tab is open.
QWidget *KeyArea::tabRow(const KeyLayout &layout)
{
    auto *tabs = new QWidget;
    auto *line = laidOut<QHBoxLayout>(tabs, 8);
    _category = new TN(QString(), 16, 500, ThemeColors::mainText());
    line->addWidget(_category);
    for (int i = 0; i < layout.tabs.size(); ++i) {
        const QString &title = layout.tabs[i].title;
        auto *button = new FilledButton(title, AppTheme::primaryButtonColor(), tabButtonSize);
        button->setObjectName(QStringLiteral("tab") + title);
        // Each button captures its own index, so tab i's button selects tab i.
        connect(button, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        line->addWidget(button);
        _tabButtons.append(button);
    }
    return tabs;
}

QWidget *KeyArea::tab(const KeyTab &t)
{
    auto *shown = new QWidget;
    shown->setObjectName(t.title.isEmpty() ? QStringLiteral("keysTab") : t.title.toLower() + QStringLiteral("Tab"));
    auto *rows = laidOut<QVBoxLayout>(shown);
    rows->setContentsMargins(0, 0, rightMargin, 0);
    const KeyRow *previous = nullptr;
    for (const KeyRow &r : t.rows) {
        if (previous)
            rows->addSpacing(isKeyLine(*previous) && isKeyLine(r) ? keyGap : rowGap);
        rows->addWidget(row(r), 0, r.alignRight ? Qt::AlignRight : Qt::AlignLeft);
        previous = &r;
    }
    return shown;
}

QWidget *KeyArea::row(const KeyRow &r)
{
    auto *shown = new QWidget;
    auto *parts = laidOut<QHBoxLayout>(shown, _partGap);
    for (const KeyPart &p : r.parts)
        parts->addWidget(part(p), 0, Qt::AlignTop);
    return shown;
}

QWidget *KeyArea::part(const KeyPart &p)
{
    if (p.kind != KeyPartKind::Keys) {
        // The two places of the current mode, whose panels are headed by the layout's panel key.
        if (!_panels)
            _panels = new ModeSensePanels(_page, p.buttons.isEmpty() ? QString() : p.buttons.first().name);
        QWidget *area = p.kind == KeyPartKind::ModePanel ? _panels->modeArea() : _panels->senseArea();
        // As wide as the layout gives the place, whichever mode's panel it shows (the three-digit
        // panels have their own sizes).
        if (!_page.description().page.modes.threeDigitPanels)
            area->setFixedWidth(p.buttonSize.width());
        return area;
    }
    auto *shown = new QWidget;
    auto *column = laidOut<QVBoxLayout>(shown, keyGap);
    column->setContentsMargins(0, p.topOffset, 0, 0);
    if (!p.heading.isEmpty()) {
        auto *heading = new TN(p.heading, 14, 500, ThemeColors::mainText());
        _headings.append(heading);
        column->addWidget(heading);
    }
    QBoxLayout *buttons = column;
    // A part that is not a column lays its keys side by side in a nested row; a column part puts
    // them straight into the vertical column, under the heading.
    if (!p.column) {
        buttons = new QHBoxLayout;
        buttons->setSpacing(keyGap);
        column->addLayout(buttons);
    }
    for (const KeyButtonPlace &place : p.buttons) {
        QWidget *button = _page.keyButton(place.name, {place.colour, p.buttonSize.width(), p.buttonSize.height()});
        buttons->addWidget(button);
        // A key with no version (0) always shows; the others are recorded so that refresh() can
        // hide them.
        if (place.fromVersion > 0)
            _fromVersion.append({button, place.fromVersion});
    }
    if (p.stickPictureBelow) {
        auto *picture = new QLabel;
        picture->setObjectName(QStringLiteral("stickPicture"));
        picture->setFixedSize(stickPictureBelow);
        picture->setPixmap(fittedPicture(QStringLiteral(":/asset/img/stick-view.png"), stickPictureBelow));
        column->addSpacing(stickPictureGap);
        column->addWidget(picture);
        _padPictures.append(picture);
    }
    return shown;
}

void KeyArea::refresh()
{
    for (int i = 0; i < _tabs.size(); ++i)
        _tabs[i]->setVisible(i == _tabIndex || (_tabIndex >= _tabs.size() && i == 0));
    if (_panels)
        _panels->refresh();
    // Until the device's version is read it counts as 0: no key of newer firmware shows.
    const int version = _page.state().params.value(QStringLiteral("version"));
    for (const auto &[button, from] : std::as_const(_fromVersion))
        button->setVisible(version >= from);
    // Stick pictures show only when the panels exist and the current mode's panel is Pad.
    const bool pad = _panels && _panels->shown() == ModePanel::Pad;
    for (QWidget *picture : std::as_const(_padPictures))
        picture->setVisible(pad);
    // Colours are set again on every refresh, so a theme change reaches the category caption, the
    // headings and the tab buttons.
    const QColor text = ThemeColors::mainText();
    if (_category)
        _category->setFields(texts().main2.category, 16, 500, text);
    for (TN *heading : std::as_const(_headings))
        heading->setColor(text);
    for (FilledButton *button : std::as_const(_tabButtons))
        button->setBackground(AppTheme::primaryButtonColor());
}
