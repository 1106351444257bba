#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// One entry of the tray icon's context menu; an entry without a label is a separator.
struct TrayMenuItem {
    QString label;
    std::function<void()> action;
};

// The notification-area icon as the operating system offers it. One backend object is one icon;
// destroying it takes the icon away. Tests put a fake in its place.
class TrayBackend {
public:
    virtual ~TrayBackend() = default;
    // Puts the icon up (iconFile is an asset path such as "asset/app_icon.ico"); false when the
    // desktop has no notification area or the icon cannot be made.
    virtual bool init(const QString &title, const QString &tooltip, const QString &iconFile) = 0;
    // The icon's events, as the texts "click", "double-click" and "right-click".
    virtual void onEvent(std::function<void(const QString &event)> handler) = 0;
    virtual void setContextMenu(const QList<TrayMenuItem> &items) = 0;
    virtual void popUpContextMenu() = 0;
    virtual void remove() = 0;
};

using TrayBackendFactory = std::function<std::unique_ptr<TrayBackend>()>;

// The desktop's own tray (the default).
std::unique_ptr<TrayBackend> makeSystemTrayBackend();
