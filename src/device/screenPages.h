#pragma once

#include "core/screenParams.h"
#include "device/settings/core/device_key_names.h"

class SettingsLogic;

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The pages a settings screen opens from its buttons, one function each: pushed on the navigation
// stack that holds `from`, not waited for. The editor pages get the screen's own parameter map,
// usable only while the screen lives, and change it in place while the device on the port is the
// one the screen read.
// The screen's map as its pages hold it, with the screen's check of the device on the port.
ScreenParams pageParamsOf(SettingsLogic &screen);

void openFirmUpdate(QWidget *from, const QString &address, const QString &deviceName);
void openStickAdjust(QWidget *from, const QString &address, const QString &deviceName, ScreenParams params);
// The macro editor's transfers take their key codes from deviceKeyNames (the screen's device layout).
void openMacroEditor(QWidget *from, const QString &address, const QString &deviceName, const QStringList &keyList,
                     ScreenParams params, DeviceKeyNamesSource deviceKeyNames);
void openMouseCursorSetting(QWidget *from, const QString &address, ScreenParams params, const QString &deviceName);
void openPreference(QWidget *from, const QString &address, ScreenParams params, const QString &deviceName);

// The model's key-layout picture for a screen's left panel, 300 x 250; a click opens it in a window
// of its own.
QWidget *deviceView(const QString &deviceName, const QString &direction, QWidget *parent);
