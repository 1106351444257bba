#pragma once

#include "common/func/operationQueue.h"
#include "common/func/statusMessageTime.h"

#include <QObject>
#include <QString>

// The widget-free side of a page: it holds the page's state and runs its device operations, one at
// a time in the order they were started; the page draws it again on changed() and shows each status
// message for its seconds. A page's logic is owned by the page, so it goes when the page closes; its
// operations check for that after every pause and touch nothing of it afterwards.
class PageLogic : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A message for the status line; each replaces the last and is cleared after its own time.
    void textUpdate(const QString &message, int seconds = statusMessageSeconds) { emit statusMessage(message, seconds); }

    OperationQueue queue;

signals:
    void changed();
    void statusMessage(const QString &message, int seconds);
};
