#include "platform/ui/trayBackend.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace {

QString eventName(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return QStringLiteral("click");
    case QSystemTrayIcon::DoubleClick:
        return QStringLiteral("double-click");
    case QSystemTrayIcon::Context:
        return QStringLiteral("right-click");
    default:
        return QStringLiteral("other");
    }
}

class SystemTrayBackend final : public TrayBackend {
public:
    // The tray lets its backend go only outside the menu's own signals, so both go at once.
    ~SystemTrayBackend() override
    {
        delete _icon;
        delete _menu;
    }

    bool init(const QString &title, const QString &tooltip, const QString &iconFile) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        const QIcon icon(QStringLiteral(":/") + iconFile);
        if (icon.isNull())
            return false;
        _icon = new QSystemTrayIcon(icon);
        _icon->setToolTip(tooltip);
        Q_UNUSED(title)  // Qt's tray icon has no title of its own; the tooltip carries the name
        _icon->show();
        return _icon->isVisible();
    }

    void onEvent(std::function<void(const QString &)> handler) override
    {
        if (!_icon)
            return;
        QObject::connect(_icon, &QSystemTrayIcon::activated,
                         [handler](QSystemTrayIcon::ActivationReason reason) { handler(eventName(reason)); });
    }

    void setContextMenu(const QList<TrayMenuItem> &items) override
    {
        if (!_icon)
            return;
        delete _menu;
        _menu = new QMenu;
        _menu->setObjectName(QStringLiteral("trayMenu"));
        for (const TrayMenuItem &item : items) {
            if (item.label.isEmpty())
                _menu->addSeparator();
            else
                QObject::connect(_menu->addAction(item.label), &QAction::triggered, item.action);
        }
        _icon->setContextMenu(_menu);
    }

    // Qt already opens the icon's context menu on a right click; opening it again would show it twice.
    void popUpContextMenu() override {}

    void remove() override
    {
        if (_icon)
            _icon->hide();
    }

private:
    QPointer<QSystemTrayIcon> _icon;
    QPointer<QMenu> _menu;
};

}  // namespace

std::unique_ptr<TrayBackend> makeSystemTrayBackend() { return std::make_unique<SystemTrayBackend>(); }
