#pragma once

#include "keySelection.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

// What a key picker panel offers, read from its widgets.

// The reported strings of the key buttons that are shown (a KB with an empty label is not), in
// reading order: top to bottom, then left to right.
inline QStringList shownKeys(const QWidget *panel)
{
    QList<KeyButton *> buttons;
    for (KeyButton *button : panel->findChildren<KeyButton *>()) {
        if (button->isVisibleTo(panel))
            buttons.append(button);
    }
    auto place = [panel](const QWidget *w) { return w->mapTo(panel, QPoint(0, 0)); };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const QWidget *a, const QWidget *b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList keys;
    for (const KeyButton *button : buttons)
        keys.append(button->reported());
    return keys;
}

// The shown key buttons whose top edge lines up with the button reporting `key`, left to right.
inline QStringList shownLineOf(const QWidget *panel, const QString &key)
{
    int y = -1;
    for (const KeyButton *button : panel->findChildren<KeyButton *>()) {
        if (button->isVisibleTo(panel) && button->reported() == key)
            y = button->mapTo(panel, QPoint(0, 0)).y();
    }
    QList<const KeyButton *> line;
    for (const KeyButton *button : panel->findChildren<KeyButton *>()) {
        if (button->isVisibleTo(panel) && button->mapTo(panel, QPoint(0, 0)).y() == y)
            line.append(button);
    }
    std::sort(line.begin(), line.end(), [panel](const QWidget *a, const QWidget *b) {
        return a->mapTo(panel, QPoint(0, 0)).x() < b->mapTo(panel, QPoint(0, 0)).x();
    });
    QStringList keys;
    for (const KeyButton *button : line)
        keys.append(button->reported());
    return keys;
}

// Shows a panel as a window of its own, so its layouts place every button.
inline void layOut(QWidget *panel)
{
    panel->show();
    (void)QTest::qWaitForWindowExposed(panel);
    QCoreApplication::sendPostedEvents();
}
