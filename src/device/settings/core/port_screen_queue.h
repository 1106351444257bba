#pragma once

#include "common/func/operationQueue.h"

#include <QString>

// The settings screens' device operations on one port, whichever screen started them: one at a
// time, in the order they were started. A screen opened while an earlier screen's preset load still
// writes to the device thus reads the device only once that load has ended, and shows what it left.
// The link's own turns stay below: an operation takes this turn first, then a turn of the link for
// each routine it runs, and no routine of the link waits for this one.
OperationQueue screenQueueOf(const QString &portName);
