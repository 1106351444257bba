/*
 * Helpers of the link fixture: log text without its prefix, scaled elapsed time, and letting port
 * work end.
 */
#include "support/linkFixture.h"

#include "support/portSteps.h"

#include "common/func/timeSource.h"

QStringList LinkFixture::logMessages() const
{
    QStringList messages;
    for (const QString &entry : AppLogger::logs())
        messages.append(entry.mid(entry.indexOf(QStringLiteral("] ")) + 2));
    return messages;
}

// With scale 0.1, 50 real milliseconds read as 500 nominal ones.
double LinkFixture::nominalSince(qint64 startMs) { return double(monotonicMs() - startMs) / scale; }

void LinkFixture::letPortStepsEnd() { letStepsOnPortsEnd(ports().portNames()); }
