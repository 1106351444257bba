#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Runs the event loop until the condition holds or the time is up; true when it held.
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    return true;
}

// A shown, active top-level window of a fixed size, standing in for the main window.
inline std::unique_ptr<QWidget> shownWindow(QSize size = {800, 600})
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get());
    return window;
}

// The colour a widget shows at a point of its own, as drawn now.
inline QRgb pixelAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixel(point * widget->devicePixelRatioF());
}
