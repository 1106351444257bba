#include "core/activeWindowWatcher.h"

#include "common/func/console.h"
#include "platform/core/foregroundPoller.h"
#include "platform/core/processGroup.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
constexpr qsizetype errorOutputLimit = 4096;
}

ActiveWindowWatcher::ActiveWindowWatcher(QObject *parent)
    : QObject(parent), _lines([this](const QString &line) { takeLine(line); })
{
}

ActiveWindowWatcher::~ActiveWindowWatcher()
{
    if (_started && !_closed)
        cleanUp();
}

void ActiveWindowWatcher::watchActiveWindow()
{
    if (_started)
        return;
    _started = true;
    lastReportedName.reset();
    const ExternalCommand command = foregroundPollerCommand(QCoreApplication::applicationPid());
    if (!command.unavailable.isEmpty()) {
        cannotWatch(command.unavailable);
        return;
    }
    _process = std::make_unique<QProcess>();
    _process->setProgram(command.program);
    _process->setArguments(command.arguments);
    // An xprop that never returns would otherwise outlive the poller that was ended around it.
    startInOwnProcessGroup(*_process);
    connect(_process.get(), &QProcess::started, this, &ActiveWindowWatcher::pollerStarted);
    connect(_process.get(), &QProcess::readyReadStandardOutput, this, &ActiveWindowWatcher::readOutput);
    connect(_process.get(), &QProcess::readyReadStandardError, this, [this] {
        const QByteArray said = _process->readAllStandardError();
        _errorOutput += said.left(errorOutputLimit - _errorOutput.size());
    });
    // The process is not ended from inside one of its own signals: the step after comes from the loop.
    connect(_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            QMetaObject::invokeMethod(this, [this, text = _process->errorString()] { cannotWatch(text); },
                                      Qt::QueuedConnection);
    });
    connect(_process.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // Whatever the poller left running goes with it, now, while its group still holds the id.
        if (_pid > 0)
            endProcessGroup(_pid);
        QMetaObject::invokeMethod(
            this, [this, exitCode, crashed = status == QProcess::CrashExit] { outputEnded(exitCode, crashed); },
            Qt::QueuedConnection);
    });
    _process->start(QIODevice::ReadOnly);
}

void ActiveWindowWatcher::pollerStarted()
{
    _pid = _process->processId();
    consoleLine(QStringLiteral("PowerShell process started with PID: ") + QString::number(_pid)
                + QStringLiteral(", Parent PID: ") + QString::number(QCoreApplication::applicationPid()));
}

void ActiveWindowWatcher::readOutput()
{
    if (!_process)
        return;
    _lines.feed(_process->readAllStandardOutput());
}

// Lines come decoded as UTF-8 (a character split between two reads kept whole), trimmed, and
// without the empty ones.
void ActiveWindowWatcher::takeLine(const QString &line)
{
    if (line == lastReportedName)
        return;
    lastReportedName = line;
    consoleLine(QStringLiteral("Active window process: ") + line);
    emit processNameChanged(line);
}

void ActiveWindowWatcher::outputEnded(int exitCode, bool crashed)
{
    if (_closed || !_process)
        return;
    readOutput();
    _lines.finish();
    // The poller is gone and its id may soon name another process: it is never killed by it now.
    _pid = 0;
    if (!crashed && exitCode == pollerCannotWatchExitCode) {
        cannotWatch(QString::fromLocal8Bit(_errorOutput).trimmed());
        return;
    }
    // The stream stays open; no more names come in this run.
    consoleLine(QStringLiteral("PowerShell stdout stream closed"));
}

void ActiveWindowWatcher::cannotWatch(const QString &error)
{
    if (_closed)
        return;
    consoleLine(QStringLiteral("Error watching active window: ") + error);
    cleanUp();
}

void ActiveWindowWatcher::cleanUp()
{
    consoleLine(QStringLiteral("watchActiveWindow cleanup started"));
    _killActiveWindowProcess();
}

void ActiveWindowWatcher::_killActiveWindowProcess()
{
    if (_pid > 0) {
        consoleLine(QStringLiteral("Killing PowerShell process with PID: ") + QString::number(_pid));
        const QString error = killProcessById(_pid);
        if (error.isEmpty())
            consoleLine(QStringLiteral("PowerShell process killed"));
        else
            consoleLine(QStringLiteral("Error killing PowerShell process: ") + error);
    }
    _pid = 0;
    if (_process) {
        _process->disconnect(this);
        // Reaps the killed poller (or ends one that never reported its id) before the object goes.
        if (_process->state() != QProcess::NotRunning) {
            _process->kill();
            _process->waitForFinished(3000);
        }
        _process.reset();
    }
    if (!_closed) {
        _closed = true;
        emit closed();
    }
}
