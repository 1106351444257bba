#pragma once

#include "support/waitUntil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

// Whether the widget is on show and wholly inside the visible part of the scrolling page around it
// (the viewport of the nearest scroll area): the user sees it without scrolling. The reason when not.
inline std::string outOfView(const QWidget *widget)
{
    if (!widget)
        return "no such widget";
    if (!widget->isVisible())
        return widget->objectName().toStdString() + " is not on show";
    // The view of the nearest scroll area, or the scroll area itself for what stands beside its
    // view (in a strip at its foot).
    const QWidget *visible = nullptr;
    for (const QWidget *w = widget->parentWidget(); w && !visible; w = w->parentWidget()) {
        if (const auto *scroll = qobject_cast<const QScrollArea *>(w))
            visible = scroll->viewport()->isAncestorOf(widget) ? scroll->viewport() : static_cast<const QWidget *>(scroll);
    }
    if (!visible)
        visible = widget->window();
    const QRect shown(widget->mapTo(visible, QPoint(0, 0)), widget->size());
    if (visible->rect().contains(shown))
        return {};
    return widget->objectName().toStdString() + " at (" + std::to_string(shown.x()) + ", " + std::to_string(shown.y())
           + ") " + std::to_string(shown.width()) + " x " + std::to_string(shown.height()) + " outside "
           + std::to_string(visible->width()) + " x " + std::to_string(visible->height());
}


// Where a widget shows in its window: its rectangle cut to every widget around it (the viewport of
// a scroll area among them). Empty when it is not on show.
inline QRect shownRect(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return {};
    const QWidget *window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return shown;
}

// What keeps a status line from showing its whole message within the visible page without
// covering a control; "" when nothing does. The line stands wholly in view, tall enough for its
// wrapped text, and its shown part overlaps no control on show under `root` (button, drop-down,
// list, field or slider).
inline std::string statusLineTrouble(const QLabel *line, const QWidget *root)
{
    if (std::string out = outOfView(line); !out.empty())
        return out;
    if (line->height() < line->heightForWidth(line->width()))
        return "the message needs " + std::to_string(line->heightForWidth(line->width())) + " px, the line has "
               + std::to_string(line->height());
    const QRect shown = shownRect(line);
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        const bool control = w->inherits("QAbstractButton") || w->inherits("QComboBox")
                             || w->inherits("QAbstractItemView") || w->inherits("QLineEdit")
                             || w->inherits("QAbstractSlider") || w->inherits("SliderTrack");
        if (!control || w == line || w->isAncestorOf(line))
            continue;
        const QRect r = shownRect(w);
        if (r.intersects(shown))
            return "covers " + std::string(w->metaObject()->className()) + " " + w->objectName().toStdString()
                   + " at (" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
    }
    return {};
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

// How far apart two opaque colours stand for the eye: the ratio of their relative luminances (each
// plus 0.05), from 1 (the same) to 21 (black on white). 3 is the least for parts that must be seen.
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The drawn tick of a check box, not the colours asked for: the box is drawn ticked and clear, and
// the count is of the pixels that the tick changed and that stand out (3:1) against the clear box.
// The box's state is left as it was.
inline int tickPixelsStandingOut(QCheckBox *box)
{
    const bool wasChecked = box->isChecked();
    QStyleOptionButton option;
    option.initFrom(box);
    const qreal ratio = box->devicePixelRatioF();
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QRect pixels(QPointF(indicator.topLeft() * ratio).toPoint(), QPointF(indicator.bottomRight() * ratio).toPoint());
    box->setChecked(false);
    const QImage clear = box->grab().toImage();
    box->setChecked(true);
    const QImage ticked = box->grab().toImage();
    box->setChecked(wasChecked);
    const QColor boxColour = clear.pixelColor(pixels.center());
    int standingOut = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (ticked.pixel(x, y) != clear.pixel(x, y) && contrastRatio(ticked.pixelColor(x, y), boxColour) >= 3.0)
                ++standingOut;
        }
    }
    return standingOut;
}
