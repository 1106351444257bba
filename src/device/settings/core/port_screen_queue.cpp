#include "device/settings/core/port_screen_queue.h"

#include <QHash>

OperationQueue screenQueueOf(const QString &portName)
{
    // All on the user-interface thread; a port's queue stays for the run (a handful of ports).
    static QHash<QString, OperationQueue> queues;
    return queues[portName];  // shares the port's queue
}
