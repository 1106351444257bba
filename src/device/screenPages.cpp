#include "device/screenPages.h"

#include "common/widget/navigationStack.h"
#include "core/screenParams.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "device/view.h"
#include "firmUpdate.h"
#include "macroEditor.h"
#include "stkAdjust.h"

void openFirmUpdate(QWidget *from, const QString &address, const QString &deviceName)
{
    openPage(from, new FirmUpdate(address, deviceName));
}

void openStickAdjust(QWidget *from, const QString &address, const QString &deviceName, QObject *screen,
                     ParamMap &params)
{
    openPage(from, new StickAdjust(address, deviceName, ScreenParams(screen, params)));
}

void openMacroEditor(QWidget *from, const QString &address, const QString &deviceName, const QStringList &keyList,
                     QObject *screen, ParamMap &params, DeviceKeyNamesSource deviceKeyNames)
{
    openPage(from, new MacroEditor(address, deviceName, keyList, ScreenParams(screen, params), nullptr,
                                   std::move(deviceKeyNames)));
}

void openMouseCursorSetting(QWidget *from, const QString &address, QObject *screen, ParamMap &params,
                            const QString &deviceName)
{
    openPage(from, new MouseCursorSetting(address, ScreenParams(screen, params), deviceName));
}

void openPreference(QWidget *from, const QString &address, QObject *screen, ParamMap &params,
                    const QString &deviceName)
{
    openPage(from, new Preference(address, ScreenParams(screen, params), deviceName));
}

QWidget *deviceView(const QString &deviceName, const QString &direction, QWidget *parent)
{
    return new DeviceView(deviceName, direction, parent);
}
