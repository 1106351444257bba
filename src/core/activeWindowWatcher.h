#pragma once

#include "common/func/toolProcess.h"
#include "platform/core/foregroundPoller.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QProcess;

// The watcher: runs the foreground poller (a separate process) and turns its output into a stream of
// changed process names. The stream stays open when the poller's output ends; it closes when the
// watcher ends (or could not start), which also ends the poller by its process id. An X11 poller
// reports the active window rather than its program: the watcher names the window of each report,
// at most once every 500 ms (nominal), the last reported window waiting for its turn.
class ActiveWindowWatcher : public QObject {
    Q_OBJECT
public:
    explicit ActiveWindowWatcher(QObject *parent = nullptr);
    ~ActiveWindowWatcher() override;  // the watcher ends: the poller is ended with it

    // Starts the poller; once per watcher.
    void watchActiveWindow();
    // Ends the poller by its id (when one is running) and closes the stream.
    void _killActiveWindowProcess();

    qint64 pollerPid() const { return _pid; }
    bool isClosed() const { return _closed; }
    std::optional<QString> lastReportedName;

signals:
    void processNameChanged(const QString &name);
    void closed();

private:
    void pollerStarted();
    void readOutput();
    void takeLine(const QString &line);
    void reportName(const QString &name);
    void lookUpWhenDue();
    QCoro::Task<> lookUpName(QString window);
    void outputEnded(int exitCode, bool crashed);
    void cannotWatch(const QString &error);
    void cleanUp();

    bool _started = false;
    bool _closed = false;
    std::unique_ptr<QProcess> _process;
    qint64 _pid = 0;
    CommandOutput _kind = CommandOutput::ProcessNames;
    OutputSegments _lines;
    bool _printedAnything = false;
    bool _readFailed = false;
    // The look-ups of the windows that the X11 poller reports.
    std::optional<QString> _waitingWindow;  // the latest reported window not looked up yet
    bool _lookingUp = false;
    std::optional<qint64> _lastLookUpMs;  // when the last look-up started (monotonicMs)
    QTimer _lookUpTimer;
    QByteArray _errorOutput;  // what the poller said on its standard error (the start of it)
};
