#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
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

// A click at a point of a top-level window, delivered to whatever lies there as a user's click is.
inline void clickAt(QWidget *window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

// A button on the page under a layer or dialog, counting the clicks that reach it.
inline QPushButton *countingButton(QWidget *parent, QRect geometry, int *clicks)
{
    auto *button = new QPushButton(QStringLiteral("under"), parent);
    button->setGeometry(geometry);
    button->show();
    QObject::connect(button, &QPushButton::clicked, [clicks] { ++*clicks; });
    return button;
}

// Opens a drop-down's menu and clicks the item of that row, as a user does; false when the menu
// did not open or close.
inline bool chooseDropdownRow(QComboBox *dropdown, int row)
{
    dropdown->showPopup();
    QAbstractItemView *view = dropdown->view();
    if (!waitUntil([view] { return view->isVisible(); }))
        return false;
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    return waitUntil([view] { return !view->isVisible(); });
}
