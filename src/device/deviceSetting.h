#pragma once

// STAND-IN until the device-setting host page of the other half of this change lands; replace it
// with that page's own header when merging.

#include <QString>
#include <QWidget>

class DeviceSetting : public QWidget {
    Q_OBJECT
public:
    DeviceSetting(QString deviceName, QString direction, QString address, QWidget *parent = nullptr)
        : QWidget(parent), deviceName(std::move(deviceName)), direction(std::move(direction)), address(std::move(address))
    {
    }
    const QString deviceName;
    const QString direction;
    const QString address;
};
