/*
 * Writes a failure that escaped an unawaited step to the log.
 */
#include "common/func/backgroundStep.h"

void backgroundStep::logBackgroundFailure(const char *what)
{
    AppLogger::log(QStringLiteral("Unexpected failure in a background step: ") + QString::fromUtf8(what));
}
