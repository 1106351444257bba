#include "platform/ui/appTray.h"

#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "platform/core/trayChannel.h"
#include "platform/core/windowHost.h"
#include "platform/ui/mainWindowHost.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

AppTray &AppTray::instance()
{
    static AppTray tray;
    return tray;
}

AppTray::AppTray() : _factory(makeSystemTrayBackend)
{
    // The icon and its menu are the toolkit's: they go while the toolkit is still there.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] {
            _tray.reset();
            _leaving.clear();
        });
}

TrayBackendFactory AppTray::setBackendFactory(TrayBackendFactory factory)
{
    return std::exchange(_factory, std::move(factory));
}

bool AppTray::setTrayMode(bool on, QWidget *window)
{
    if (window && !hasWindowHost())
        setWindowHost(std::make_shared<MainWindowHost>(window->window()));
    if (!on) {
        destroySystemTray();
        return true;
    }
    if (!showIcon())
        return false;
    startWithoutWaiting(initSystemTrayIcon());  // nothing here waits for the host's answer
    return true;
}

QCoro::Task<> AppTray::initSystemTrayIcon()
{
    // A second start (the stored setting read while the user ticks the box) keeps the one icon.
    if (!showIcon())
        co_return;
    co_await setNativeTrayMode(true);
}

bool AppTray::showIcon()
{
    if (_tray)
        return true;
    std::unique_ptr<TrayBackend> tray = _factory();
    if (!tray || !tray->init(QStringLiteral("Tovrelin"), QStringLiteral("Tovrelin"),
                             QStringLiteral("asset/app_icon.ico"))) {
        consoleLine(QStringLiteral("initSystemTrayIcon error: no notification area for the tray icon"));
        return false;
    }
    tray->onEvent([this](const QString &event) { handleEvent(event); });
    tray->setContextMenu(menuItems());
    _tray = std::move(tray);
    return true;
}

void AppTray::destroySystemTray()
{
    startWithoutWaiting(setNativeTrayMode(false));
    if (!_tray)
        return;
    _tray->remove();
    // The quit item gets here from inside the icon's own menu: the icon object is let go on the
    // next turn of the event loop, once that menu has finished with it (or when the program ends).
    _leaving.push_back(std::move(_tray));
    QTimer::singleShot(0, [this] { _leaving.clear(); });
}

void AppTray::handleEvent(const QString &event)
{
    if (event == QLatin1String("right-click")) {
        if (_tray)
            _tray->popUpContextMenu();
    } else if (event == QLatin1String("click") || event == QLatin1String("double-click")) {
        startWithoutWaiting(nativeShowWindow());
    }
}

QList<TrayMenuItem> AppTray::menuItems()
{
    return {
        {QStringLiteral("表示"), [] { startWithoutWaiting(nativeShowWindow()); }},
        {QStringLiteral("非表示"), [] { startWithoutWaiting(nativeHideWindow()); }},
        {QString(), {}},
        {QStringLiteral("終了"),
         [this] {
             destroySystemTray();
             startWithoutWaiting(nativeCloseWindow());
         }},
    };
}
