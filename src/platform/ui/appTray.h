#pragma once

#include "platform/ui/trayBackend.h"

#include <QCoroTask>

#include <memory>
#include <vector>

class QWidget;

// The tray icon with its menu to show, hide and quit the main window; one per process, or none.
// The window itself is the window host's: the icon and the menu act on it through the host's
// channel "veltrana/tray_mode".
class AppTray {
public:
    static AppTray &instance();

    // Tray mode on or off as the home screen's setting says. window is the main window (or a
    // widget in it): the host acts on it when none has been installed yet. Turning it on while an
    // icon exists leaves that one icon. False when tray mode was asked for and the desktop has no
    // notification area for the icon: nothing has changed then, and the host hears nothing.
    bool setTrayMode(bool on, QWidget *window);

    // Makes the icon and its menu, then tells the host that tray mode is on. A desktop without a
    // notification area gets no icon, the host hears nothing and the window stays as it is.
    QCoro::Task<> initSystemTrayIcon();
    // Tells the host that tray mode is off and removes the icon; returns at once.
    void destroySystemTray();

    bool hasTray() const { return _tray != nullptr; }

    // Tests put a fake layer in place; returns the previous factory.
    TrayBackendFactory setBackendFactory(TrayBackendFactory factory);

private:
    AppTray();
    bool showIcon();  // the icon and its menu, when there is none yet; false without one
    void handleEvent(const QString &event);
    QList<TrayMenuItem> menuItems();

    TrayBackendFactory _factory;
    std::unique_ptr<TrayBackend> _tray;
    std::vector<std::unique_ptr<TrayBackend>> _leaving;  // removed, not yet let go
};
