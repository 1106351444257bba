/*
 * Builds the Kaddo key area: a block of numbered keys above a row that holds the mode-dependent
 * panels and the wheel column. ModeSensePanels owns the panels that change with the device's mode,
 * and refreshKeyArea hands every refresh on to it.
 */
#include "device/kaddoSetting.h"

#include "device/modeSensePanels.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

KaddoView::KaddoView(QString deviceName, QString direction, QString address, QWidget *parent)
    : Rp2354SettingPage(std::move(deviceName), std::move(direction), std::move(address), parent),
      _panels(new ModeSensePanels(*this, QStringLiteral("P1")))
{
    buildSettingPage(_buildKeyLayout());
}

QWidget *KaddoView::_buildKeyLayout()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("keyArea"));
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 10, 0);
    column->setSpacing(10);
    // Any direction other than exactly "std" passes true as the last keyBlock argument.
    const bool standard = direction == QLatin1String("std");
    column->addWidget(keyBlock({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "10", "11", "12"}, {"13", "14"}}, {},
                               !standard),
                      0, Qt::AlignLeft);
    // The same order for both directions.
    auto *lower = new QHBoxLayout;
    lower->setSpacing(10);
    lower->addWidget(_panels->modeArea(), 0, Qt::AlignTop);
    lower->addWidget(_panels->senseArea(), 0, Qt::AlignTop);
    // The wheel column starts with P2 and uses purple keys of 140 x 35.
    lower->addWidget(keyColumn({"P2", "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}, {KeyColour::purple, 140, 35}), 0,
                     Qt::AlignTop);
    lower->addStretch(1);
    column->addLayout(lower);
    return area;
}

void KaddoView::refreshKeyArea() { _panels->refresh(); }
