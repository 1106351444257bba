/*
 * Adapts one top-level widget to the WindowHost interface; the widget is held through a QPointer,
 * so each call first checks that it still exists. setFrame and currentScreen convert between the
 * screen's device pixels and the toolkit's logical pixels using the screen's devicePixelRatio.
 * invokeTrayChannel dispatches tray commands by name and returns an empty QString on success or an
 * error text. The event filter installed in the constructor turns the window's Close into a hide
 * while tray mode is on, unless closeWindow has set _closing for its own close.
 */
#include "platform/ui/mainWindowHost.h"

#include <QEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Each value is scaled and rounded on its own, e.g. ratio 1.5 turns 1920,0 2880x1620 logical into
// 2880,0 4320x2430 device pixels.
QRect toDevicePixels(const QRect &r, double ratio)
{
    return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                 qRound(r.height() * ratio));
}

}  // namespace

MainWindowHost::MainWindowHost(QWidget *window, std::function<void()> endProgram)
    : _window(window), _endProgram(std::move(endProgram))
{
    // With no callback given, ending the program quits the application's event loop.
    if (!_endProgram)
        _endProgram = [] { QCoreApplication::quit(); };
    // Without this filter eventFilter would never see the window's Close events.
    if (_window)
        _window->installEventFilter(this);
}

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
    // With no screen the frame is taken as already logical; at ratio 1.5 a frame 2460,270
    // 1800x1080 becomes size 1200x720 at 1640,180.
    const double ratio = _window->screen() ? _window->screen()->devicePixelRatio() : 1.0;
    _window->resize(qRound(frame.width() / ratio), qRound(frame.height() / ratio));
    _window->move(qRound(frame.x() / ratio), qRound(frame.y() / ratio));
}

QCoro::Task<std::optional<ScreenDescription>> MainWindowHost::currentScreen()
{
    // Falls back to the primary screen when the window is gone or not yet on a screen; with no
    // screen at all the answer is nullopt.
    QScreen *screen = _window && _window->screen() ? _window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        co_return std::nullopt;
    const double ratio = screen->devicePixelRatio();
    co_return ScreenDescription{toDevicePixels(screen->geometry(), ratio),
                                 toDevicePixels(screen->availableGeometry(), ratio), ratio};
}

QCoro::Task<QString> MainWindowHost::invokeTrayChannel(QString method, std::optional<bool> argument)
{
    // Checked before the window test, so tray mode is recorded even after the window is gone; a
    // missing bool leaves the mode unchanged.
    if (method == QLatin1String("setTrayMode")) {
        if (!argument)
            co_return QStringLiteral("setTrayMode needs a bool");
        _trayMode = *argument;
        co_return QString();
    }
    // Every other method acts on the window, so a destroyed window answers each of them with this
    // text.
    if (!_window)
        co_return QStringLiteral("the window is gone");
    if (method == QLatin1String("showWindow")) {
        // showNormal restores a hidden or minimised window; raise and activateWindow bring it to
        // the front with focus.
        _window->showNormal();
        _window->raise();
        _window->activateWindow();
        co_return QString();
    }
    if (method == QLatin1String("hideWindow"))
        co_return hideWindow();
    if (method == QLatin1String("closeWindow"))
        co_return closeWindow();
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

// A hidden window's close is not the last window closing, which would end the event loop by
// itself: the program is ended here, once the window has taken its close.
QString MainWindowHost::closeWindow()
{
    // The flag lets eventFilter pass this Close through in tray mode; close() delivers the event
    // before returning, so the flag is reset straight after.
    _closing = true;
    const bool closed = _window->close();
    _closing = false;
    // A close refused by a handler leaves the program running and reports the refusal.
    if (!closed)
        return QStringLiteral("the window refused to close");
    _endProgram();
    return QString();
}

bool MainWindowHost::eventFilter(QObject *watched, QEvent *event)
{
    // Only the watched window's Close, only in tray mode, and never the one closeWindow sends;
    // ignore() makes close() report false, and returning true stops the event here.
    if (watched == _window && event->type() == QEvent::Close && _trayMode && !_closing) {
        event->ignore();
        _window->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
