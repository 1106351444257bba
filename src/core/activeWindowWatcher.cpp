#include "core/activeWindowWatcher.h"

#include "common/func/console.h"
#include "platform/core/foregroundPoller.h"
#include "platform/core/processGroup.h"
#include "platform/core/x11ActiveWindow.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
constexpr qsizetype errorOutputLimit = 4096;
}

// Lines come decoded as UTF-8 (a character split between two reads kept whole), trimmed, and
// without the empty ones.
ActiveWindowWatcher::ActiveWindowWatcher(QObject *parent)
    : QObject(parent), _lines([this](const QString &line) {
          _printedAnything = true;
          reportName(line);
      })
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
    const std::optional<ExternalCommand> command = foregroundPollerCommand(QCoreApplication::applicationPid());
    if (!command) {
        watchX11Desktop();
        return;
    }
    if (!command->unavailable.isEmpty()) {
        cannotWatch(command->unavailable);
        return;
    }
    _process = std::make_unique<QProcess>();
    _process->setProgram(command->program);
    _process->setArguments(command->arguments);
    // What the poller starts goes with it.
    startInOwnProcessGroup(*_process);
    connect(_process.get(), &QProcess::started, this, &ActiveWindowWatcher::pollerStarted);
    connect(_process.get(), &QProcess::readyReadStandardOutput, this, &ActiveWindowWatcher::readOutput);
    connect(_process.get(), &QProcess::readyReadStandardError, this, [this] {
        const QByteArray said = _process->readAllStandardError();
        _errorOutput += said.left(errorOutputLimit - _errorOutput.size());
    });
    // The process is not ended from inside one of its own signals: the step after comes from the loop.
    connect(_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            // It never ran, and once reaped its id may name another process.
            _pid = 0;
            QMetaObject::invokeMethod(this, [this, text = _process->errorString()] { cannotWatch(text); },
                                      Qt::QueuedConnection);
        } else if (error == QProcess::ReadError && !_readFailed) {
            _readFailed = true;
            consoleLine(QStringLiteral("Error in stdout stream: ") + _process->errorString());
            // A failed read would only be tried again at once, and no name can come through it: the
            // poller goes, and its output ends as any other.
            _process->kill();
        }
    });
    connect(_process.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // Whatever the poller left running goes with it, now, while its group still holds the id.
        // The poller is reaped: from here on its id may name another process, and is never used.
        if (_pid > 0)
            endProcessGroup(_pid);
        _pid = 0;
        QMetaObject::invokeMethod(
            this, [this, exitCode, crashed = status == QProcess::CrashExit] { outputEnded(exitCode, crashed); },
            Qt::QueuedConnection);
    });
    _process->start(QIODevice::ReadOnly);
    // The id is known from the moment the process exists, well before the loop hears that it runs:
    // a watcher that ends in between ends the poller and what it started by that id all the same.
    if (_process->state() != QProcess::NotRunning)
        _pid = _process->processId();
}

void ActiveWindowWatcher::watchX11Desktop()
{
    _desktop = std::make_unique<X11ActiveWindow>();
    connect(_desktop.get(), &X11ActiveWindow::watching, this, [this] {
        consoleLine(QStringLiteral("Watching the active window of X11 display ") + _desktop->displayName());
    });
    connect(_desktop.get(), &X11ActiveWindow::named, this, &ActiveWindowWatcher::reportName);
    // Not from inside the desktop's own signal: the desktop goes with the clean-up.
    connect(_desktop.get(), &X11ActiveWindow::cannotWatch, this, &ActiveWindowWatcher::cannotWatch,
            Qt::QueuedConnection);
    connect(_desktop.get(), &X11ActiveWindow::connectionEnded, this, [this] {
        // The stream stays open; no more names come in this run.
        consoleLine(QStringLiteral("X11 display connection closed"));
    });
    _desktop->start();
}

void ActiveWindowWatcher::pollerStarted()
{
    consoleLine(QStringLiteral("PowerShell process started with PID: ") + QString::number(_process->processId())
                + QStringLiteral(", Parent PID: ") + QString::number(QCoreApplication::applicationPid()));
}

void ActiveWindowWatcher::readOutput()
{
    if (!_process)
        return;
    _lines.feed(_process->readAllStandardOutput());
}

void ActiveWindowWatcher::reportName(const QString &name)
{
    if (name == lastReportedName)
        return;
    lastReportedName = name;
    consoleLine(QStringLiteral("Active window process: ") + name);
    emit processNameChanged(name);
}

void ActiveWindowWatcher::outputEnded(int exitCode, bool crashed)
{
    if (_closed || !_process)
        return;
    readOutput();
    _lines.finish();
    if (!crashed && exitCode != 0 && !_printedAnything) {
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
    _desktop.reset();
    if (_process) {
        _process->disconnect(this);
        // Reaps the killed poller before the object goes.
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
