#pragma once

#include "common/widget/tn.h"

// A page's status line: one line of red text. Each message replaces the last one and starts its own
// clearing timer; no timer is cancelled, so an earlier message's timer can clear a later message
// before that one's own time. Timers die with the line, so a closed page is never touched.
class StatusLine : public TN {
    Q_OBJECT
public:
    static constexpr QRgb red = 0xFFF44336;

    explicit StatusLine(qreal fontSize = 14, int fontWeight = 400, const QColor &color = QColor::fromRgba(red),
                        QWidget *parent = nullptr);

    void textUpdate(const QString &message, int seconds = 5);
};
