#include "platform/core/secondWindow.h"

#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// The process is this program's child so that its end can be seen; once it has come up it is left
// to run: its object stays, owned by nobody, until the process ends, and this program's end does
// not end it.
QCoro::Task<bool> startWithSystem(QString program, QStringList arguments)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        co_return false;
    }
    OneShotWait watch(scaledMs(windowStartWatchMs));
    QObject::connect(process, &QProcess::finished, process, watch.waker());
    co_await watch;
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        co_return true;
    }
    const bool cameUp = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    co_return cameUp;
}

ProcessStarter &installedStarter()
{
    static ProcessStarter starter = startWithSystem;
    return starter;
}

}  // namespace

ProcessStarter setProcessStarter(ProcessStarter starter)
{
    if (!starter)
        starter = startWithSystem;
    return std::exchange(installedStarter(), std::move(starter));
}

QStringList secondWindowArguments(int windowId, const QString &argumentText)
{
    return {QStringLiteral("multi_window"), QString::number(windowId), argumentText};
}

QCoro::Task<bool> openSecondWindow(QString argumentText)
{
    static int lastId = 0;
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        co_return false;
    const QStringList arguments = secondWindowArguments(++lastId, argumentText);
    // A copy: the starter's own state lives in it until the start is known, whatever is installed
    // meanwhile.
    const ProcessStarter starter = installedStarter();
    const bool started = co_await starter(program, arguments);
    co_return started;
}
