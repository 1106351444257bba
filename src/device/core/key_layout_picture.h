#pragma once

#include <QString>
#include <QStringList>

// The key-layout picture of a device and the second window that shows it enlarged.

// "asset/" + model + "/img/Key" + Dir + ".png": the model is the device name less its first
// "zorv-"; Dir is the direction with its first letter in capitals when it is longer than two
// letters ("Std", "Flip"), else the whole direction in capitals ("RH", "LH").
QString keyLayoutPicturePath(const QString &deviceName, const QString &direction);

// The device name and the direction in capitals, joined by " - " (such as "ZORV-CORVEL - STD").
QString imageWindowTitle(const QString &deviceName, const QString &direction);

// The JSON object handed to the second window, its members in this order: "viewPath",
// "deviceName", "direction".
QString imageWindowArgumentText(const QString &viewPath, const QString &deviceName, const QString &direction);
