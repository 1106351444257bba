/*
 * A coroutine that completes at once without doing any work.
 */
#include "common/func/nothingToDo.h"

QCoro::Task<> nothing() { co_return; }
