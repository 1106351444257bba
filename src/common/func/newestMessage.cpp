/*
 * Numbers each shown message in shared state; a message's timer clears the line only if no later
 * message has taken a higher number by then.
 */
#include "common/func/newestMessage.h"

#include "common/func/timeSource.h"

#include <QTimer>

void NewestMessage::shown(QObject *context, std::function<void()> clear, int seconds)
{
    // For example, message 3's timer firing after message 4 was shown finds 4 stored and does
    // nothing.
    const quint64 message = ++*_newest;
    QTimer::singleShot(scaledMs(seconds * 1000), context,
                       [newest = std::weak_ptr<quint64>(_newest), message, clear = std::move(clear)] {
                           // If the NewestMessage itself is gone, the lock fails and nothing is
                           // cleared.
                           const std::shared_ptr<quint64> n = newest.lock();
                           if (n && *n == message)
                               clear();
                       });
}
