/*
 * Builds the Pellin2 page around one key block: keys 1 to 9 in a three-by-three grid named
 * keyArea, with a 10-pixel right margin.
 */
#include "device/pellin2Setting.h"

#include <QVBoxLayout>

Pellin2View::Pellin2View(QString deviceName, QString direction, QString address, QWidget *parent)
    : Rp2354SettingPage(std::move(deviceName), std::move(direction), std::move(address), parent)
{
    buildSettingPage(_buildKeysTab());
}

QWidget *Pellin2View::_buildKeysTab()
{
    QWidget *grid = keyBlock({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    grid->setObjectName(QStringLiteral("keyArea"));
    grid->layout()->setContentsMargins(0, 0, 10, 0);
    return grid;
}
