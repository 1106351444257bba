#pragma once

#include "common/func/newestMessage.h"
#include "common/widget/tn.h"

// A page's status line: red text. Each message replaces the last one and keeps the line for its
// own full time from its own start: an earlier message's timer never clears a later message. A
// long message wraps within the width its page gives the line, and the line never asks for more
// width than that, so a message neither widens its page nor pushes a control aside. Timers die
// with the line, so a closed page is never touched.
class StatusLine : public TN {
    Q_OBJECT
public:
    static constexpr QRgb red = 0xFFF44336;

    explicit StatusLine(qreal fontSize = 14, int fontWeight = 400, const QColor &color = QColor::fromRgba(red),
                        QWidget *parent = nullptr);

    void textUpdate(const QString &message, int seconds = statusMessageSeconds);
    // Keeps the room of that many lines, so that what stands under the line stays where it is for
    // any message of up to that many lines.
    void keepRoomFor(int lines);

private:
    NewestMessage _newestMessage;
};
