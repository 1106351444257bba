/*
 * Creates each page a settings screen opens and pushes it with openPage from the calling widget.
 * pageParamsOf packages the screen's parameter map with a check the pages can call later, and
 * deviceView gives the model's picture for the screen's left panel.
 */
#include "device/screenPages.h"

#include "common/widget/navigationStack.h"
#include "core/screenParams.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "device/settings/core/settings_logic.h"
#include "device/view.h"
#include "firmUpdate.h"
#include "macroEditor.h"
#include "stkAdjust.h"

#include <QPointer>

ScreenParams pageParamsOf(SettingsLogic &screen)
{
    // A QPointer becomes null once the SettingsLogic is destroyed, so the check below cannot reach
    // a deleted screen.
    const QPointer<SettingsLogic> logic(&screen);
    // The check is true once the screen is gone, since !logic holds; otherwise it returns the
    // screen's own deviceOnPortIsRead().
    return ScreenParams(&screen, screen.params(), [logic] { return !logic || logic->deviceOnPortIsRead(); });
}

void openFirmUpdate(QWidget *from, const QString &address, const QString &deviceName)
{
    openPage(from, new FirmUpdate(address, deviceName));
}

void openStickAdjust(QWidget *from, const QString &address, const QString &deviceName, ScreenParams params)
{
    openPage(from, new StickAdjust(address, deviceName, std::move(params)));
}

void openMacroEditor(QWidget *from, const QString &address, const QString &deviceName, const QStringList &keyList,
                     ScreenParams params, DeviceKeyNamesSource deviceKeyNames)
{
    openPage(from, new MacroEditor(address, deviceName, keyList, std::move(params), nullptr,
                                   std::move(deviceKeyNames)));
}

void openMouseCursorSetting(QWidget *from, const QString &address, ScreenParams params, const QString &deviceName)
{
    openPage(from, new MouseCursorSetting(address, std::move(params), deviceName));
}

void openPreference(QWidget *from, const QString &address, ScreenParams params, const QString &deviceName)
{
    openPage(from, new Preference(address, std::move(params), deviceName));
}

QWidget *deviceView(const QString &deviceName, const QString &direction, QWidget *parent)
{
    return new DeviceView(deviceName, direction, parent);
}
