#include "core/processList.h"

#include "common/func/console.h"
#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"
#include "platform/core/foregroundPoller.h"

#include <QProcess>

#include <memory>

namespace {
// A listing takes well under a second; one that hangs (a display that stopped answering) is cut off.
constexpr int listingLimitMs = 10000;
}

QStringList processNamesFrom(const QString &output)
{
    QStringList names;
    for (const QString &piece : output.split(QLatin1Char('\n'))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QCoro::Task<QStringList> getProcessList()
{
    const ExternalCommand command = runningAppsCommand();
    if (!command.unavailable.isEmpty()) {
        consoleLine(QStringLiteral("Error getting process list: ") + command.unavailable);
        co_return QStringList();
    }
    // The process and the wait belong to this step alone, so the step resumes once and nothing it
    // awaits can go away under it.
    QString startError;
    auto process = std::make_unique<QProcess>();
    OneShotWait ended(scaledMs(listingLimitMs));
    QObject::connect(process.get(), &QProcess::finished, process.get(), ended.waker());
    QObject::connect(process.get(), &QProcess::errorOccurred, process.get(),
                     [&startError, &process, wake = ended.waker()](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         startError = process->errorString();
                         wake();
                     });
    process->start(command.program, command.arguments, QIODevice::ReadOnly);
    co_await ended;
    if (!startError.isEmpty()) {
        consoleLine(QStringLiteral("Error getting process list: ") + startError);
        co_return QStringList();
    }
    if (ended.timedOut()) {
        process->disconnect();
        process->kill();
        process->waitForFinished(3000);
        consoleLine(QStringLiteral("Error getting process list: no answer within ")
                    + QString::number(listingLimitMs / 1000) + QStringLiteral(" s"));
        co_return QStringList();
    }
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        co_return QStringList();
    co_return processNamesFrom(QString::fromLocal8Bit(process->readAllStandardOutput()));
}
