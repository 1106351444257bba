#include "platform/ui/mainWindowHost.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QRect toDevicePixels(const QRect &r, double ratio)
{
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                 qRound(r.height() * ratio));
}

}  // namespace

MainWindowHost::MainWindowHost(QWidget *window) : _window(window) {}

void MainWindowHost::setTitle(const QString &title)
{
    if (_window)
        _window->setWindowTitle(title);
}

void MainWindowHost::setMinimumSize(QSize size)
{
    if (_window)
        _window->setMinimumSize(size);
}

void MainWindowHost::setMaximumSize(QSize size)
{
    if (_window)
        _window->setMaximumSize(size);
}

void MainWindowHost::setFrame(QRect frame)
{
    if (!_window)
        return;
    const double ratio = _window->screen() ? _window->screen()->devicePixelRatio() : 1.0;
    _window->resize(qRound(frame.width() / ratio), qRound(frame.height() / ratio));
    _window->move(qRound(frame.x() / ratio), qRound(frame.y() / ratio));
}

QCoro::Task<std::optional<ScreenDescription>> MainWindowHost::currentScreen()
{
    QScreen *screen = _window && _window->screen() ? _window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        co_return std::nullopt;
    const double ratio = screen->devicePixelRatio();
    co_return ScreenDescription{toDevicePixels(screen->geometry(), ratio),
                                toDevicePixels(screen->availableGeometry(), ratio), ratio};
}

QCoro::Task<QString> MainWindowHost::invokeTrayChannel(QString method, std::optional<bool> argument)
{
    if (method == QLatin1String("setTrayMode")) {
        if (!argument)
            co_return QStringLiteral("setTrayMode needs a bool");
        _trayMode = *argument;
        co_return QString();
    }
    if (!_window)
        co_return QStringLiteral("the window is gone");
    if (method == QLatin1String("showWindow")) {
        _window->showNormal();
        _window->raise();
        _window->activateWindow();
        co_return QString();
    }
    if (method == QLatin1String("hideWindow"))
        co_return hideWindow();
    if (method == QLatin1String("closeWindow")) {
        _window->close();
        co_return QString();
    }
    co_return QStringLiteral("unknown method ") + method;
}

// Hidden, the window is reachable only through the tray icon; without tray mode there may be no
// icon, so the window is only minimised.
QString MainWindowHost::hideWindow()
{
    if (_trayMode)
        _window->hide();
    else
        _window->showMinimized();
    return QString();
}
