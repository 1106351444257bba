// A tool that prints 32 MB without a single line end, read as dfu-util's output is: the reads must
// cost the same however long the unfinished segment has grown. Prints the run's time and the longest
// gap between two turns of the event loop.
#include "benchTiming.h"

#include "common/func/console.h"
#include "common/func/dfuProgress.h"
#include "common/func/toolProcess.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    constexpr double runLimitMs = 2000;
    constexpr double stallLimitMs = 50;

    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("endless-line"));
    {
        QFile script(tool);
        if (!script.open(QIODevice::WriteOnly))
            return 1;
        script.write("#!/bin/sh\nhead -c 33554432 /dev/zero | tr '\\000' x\nprintf '\\n100%%\\n'\n");
    }
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    int percentages = 0;
    StallProbe stalls;
    QElapsedTimer clock;
    clock.start();
    const int code = QCoro::waitFor(terminalProcessWithProgress(tool, {}, [&](double) { ++percentages; },
                                                                makeDfuProgressParser()));
    const double took = double(clock.nsecsElapsed()) / 1e6;
    const bool fast = took < runLimitMs && stalls.longestMs() < stallLimitMs;
    std::printf("32 MB without line ends: %.0f ms (limit %.0f), longest event-loop stall %.1f ms (limit %.0f) %s\n",
                took, runLimitMs, stalls.longestMs(), stallLimitMs, fast ? "" : "(over)");
    return code == 0 && percentages == 1 && fast ? 0 : 1;
}
