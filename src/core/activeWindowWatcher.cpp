#include "core/activeWindowWatcher.h"

#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "core/processList.h"
#include "platform/core/processGroup.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include <utility>

namespace {
constexpr qsizetype errorOutputLimit = 4096;
// The window in front is named at most this often (nominal): a desktop that changes its active
// window in a quick run costs two look-ups a second, the last one for the window that stayed in front.
constexpr int lookUpIntervalMs = 500;
// A look-up takes milliseconds; one that hangs (a display that stopped answering) is cut off.
constexpr int lookUpLimitMs = 10000;
}

ActiveWindowWatcher::ActiveWindowWatcher(QObject *parent)
    : QObject(parent), _lines([this](const QString &line) { takeLine(line); })
{
    _lookUpTimer.setSingleShot(true);
    connect(&_lookUpTimer, &QTimer::timeout, this, &ActiveWindowWatcher::lookUpWhenDue);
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
    _kind = command.output;
    _process = std::make_unique<QProcess>();
    _process->setProgram(command.program);
    _process->setArguments(command.arguments);
    // What the poller starts goes with it; and as xprop waits for the display's reports without
    // looking whether this program still runs, the system ends it with this program.
    startInOwnProcessGroupEndingWithThisProgram(*_process);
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

// Lines come decoded as UTF-8 (a character split between two reads kept whole), trimmed, and
// without the empty ones.
void ActiveWindowWatcher::takeLine(const QString &line)
{
    _printedAnything = true;
    if (_kind == CommandOutput::ProcessNames) {
        reportName(line);
        return;
    }
    // A report that no window is in front leaves nothing to look up, not even a window before it.
    _waitingWindow = x11ReportedWindow(line);
    lookUpWhenDue();
}

void ActiveWindowWatcher::reportName(const QString &name)
{
    if (name == lastReportedName)
        return;
    lastReportedName = name;
    consoleLine(QStringLiteral("Active window process: ") + name);
    emit processNameChanged(name);
}

// One look-up at a time, the next no sooner than the interval after the one before; a report that
// comes meanwhile replaces the one that waits.
void ActiveWindowWatcher::lookUpWhenDue()
{
    if (_closed || !_waitingWindow || _lookingUp || _lookUpTimer.isActive())
        return;
    const qint64 now = monotonicMs();
    const qint64 due = _lastLookUpMs ? *_lastLookUpMs + scaledMs(lookUpIntervalMs) : now;
    if (due > now) {
        _lookUpTimer.start(int(due - now));
        return;
    }
    _lastLookUpMs = now;
    _lookingUp = true;
    startWithoutWaiting(lookUpName(*std::exchange(_waitingWindow, std::nullopt)));
}

QCoro::Task<> ActiveWindowWatcher::lookUpName(QString window)
{
    QPointer<ActiveWindowWatcher> self(this);
    const QString name = co_await nameOfX11Window(window, lookUpLimitMs);
    if (!self || _closed)
        co_return;
    _lookingUp = false;
    if (!name.isEmpty())
        reportName(name);
    lookUpWhenDue();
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
    _lookUpTimer.stop();
    _waitingWindow.reset();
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
