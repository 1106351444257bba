#include "device/ostrelSetting.h"

#include "common/theme/appTheme.h"
#include "common/widget/filledButton.h"
#include "common/widget/laidOut.h"
#include "common/widget/tn.h"
#include "device/modeSensePanels.h"
#include "i18n/localeSettings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

struct Dial {
    const char *name;  // the same in both languages
    QStringList keys;  // top to bottom, in both directions
    KeyLook look;
};

const Dial dials[] = {
    {"Wheel", {"P3", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}, {KeyColour::purple, 150, 35}},
    {"Dial 1", {"P4", "D1Left1", "D1Right1", "D1Left2", "D1Right2", "D1Left3", "D1Right3"}, {KeyColour::green, 170, 35}},
    {"Dial 2", {"P5", "D2Left1", "D2Right1", "D2Left2", "D2Right2", "D2Left3", "D2Right3"}, {KeyColour::lightBlue, 170, 35}},
    {"Dial 3", {"P6", "D3Left1", "D3Right1", "D3Left2", "D3Right2", "D3Left3", "D3Right3"}, {KeyColour::brown, 170, 35}},
};

template <typename List>
List inOrder(List list, bool standard)
{
    if (!standard)
        std::reverse(list.begin(), list.end());
    return list;
}

}  // namespace

OstrelView::OstrelView(QString deviceName, QString direction, QString address, QWidget *parent)
    : Rp2354SettingPage(std::move(deviceName), std::move(direction), std::move(address), parent),
      _standard(this->direction == QLatin1String("std")), _panels(new ModeSensePanels(*this, QStringLiteral("P2")))
{
    buildSettingPage(_buildKeyLayout());
}

void OstrelView::selectTab(int index)
{
    tabIndex = index;
    refresh();
}

QWidget *OstrelView::_buildKeyLayout()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("keyArea"));
    auto *column = laidOut<QVBoxLayout>(area, 10);
    column->addWidget(tabRow(), 0, Qt::AlignLeft);
    _keysTab = _buildKeysTab();
    _dialsTab = _buildDialsTab();
    _bottomKeys = _buildBottomKeys();
    column->addWidget(_keysTab, 0, Qt::AlignLeft);
    column->addWidget(_dialsTab, 0, Qt::AlignLeft);
    column->addWidget(_bottomKeys, 0, Qt::AlignLeft);
    return area;
}

// The heading and two buttons that look alike whichever tab is open; a press sends nothing.
QWidget *OstrelView::tabRow()
{
    auto *row = new QWidget;
    auto *layout = laidOut<QHBoxLayout>(row, 8);
    _category = new TN(QString(), 16, 500, ThemeColors::mainText());
    layout->addWidget(_category);
    const char *names[] = {"Keys", "Dials"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new FilledButton(QString::fromLatin1(names[i]), AppTheme::primaryButtonColor(), QSize(100, 34));
        button->setObjectName(QStringLiteral("tab") + QString::fromLatin1(names[i]));
        connect(button, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        layout->addWidget(button);
        _tabButtons.append(button);
    }
    return row;
}

QWidget *OstrelView::_buildKeysTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("keysTab"));
    auto *column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 10, 0);
    column->setSpacing(10);
    column->addWidget(keyBlock({{"1", "2", "3", "4", "5", "6"}, {"7", "8", "9", "10", "11"}, {"12", "13", "14", "15", "16"}},
                               {}, !_standard));
    auto *lower = new QHBoxLayout;
    lower->setSpacing(10);
    QWidget *face = keyColumn({"P1", "A", "B", "X", "Y"}, {KeyColour::green, 140, 35});
    // The mode panel stays left of the sensitivity panel in both directions.
    const QList<QWidget *> parts = _standard ? QList<QWidget *>{face, _panels->modeArea(), _panels->senseArea()}
                                             : QList<QWidget *>{_panels->modeArea(), _panels->senseArea(), face};
    for (QWidget *part : parts)
        lower->addWidget(part, 0, Qt::AlignTop);
    lower->addStretch(1);
    column->addLayout(lower);
    return tab;
}

QWidget *OstrelView::_buildDialsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("dialsTab"));
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(0, 0, 10, 0);
    row->setSpacing(10);
    for (const Dial &dial : inOrder(QList<Dial>(std::begin(dials), std::end(dials)), _standard)) {
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        auto *heading = new TN(QString::fromLatin1(dial.name), 14, 500, ThemeColors::mainText());
        _dialHeadings.append(heading);
        column->addWidget(heading);
        column->addWidget(keyColumn(dial.keys, dial.look));
        column->addStretch(1);
        row->addLayout(column);
    }
    return tab;
}

QWidget *OstrelView::_buildBottomKeys()
{
    QWidget *row = keyRow(inOrder(QStringList{"Z1", "Z2", "Z3", "Z4"}, _standard), {KeyColour::blueGrey, 140, 35});
    row->setObjectName(QStringLiteral("bottomKeys"));
    return row;
}

void OstrelView::refreshKeyArea()
{
    _keysTab->setVisible(tabIndex == 0);
    _bottomKeys->setVisible(tabIndex == 0);
    _dialsTab->setVisible(tabIndex != 0);
    _panels->refresh();
    const QColor text = ThemeColors::mainText();
    _category->setFields(texts().main2.category, 16, 500, text);
    for (TN *heading : std::as_const(_dialHeadings))
        heading->setColor(text);
    for (FilledButton *button : std::as_const(_tabButtons))
        button->setBackground(AppTheme::primaryButtonColor());
}
