#pragma once

#include "common/func/toolProcess.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QProcess;
class X11ActiveWindow;

// The watcher: turns what the desktop says about the application in front into a stream of changed
// process names. On X11 the program reads the desktop itself (X11ActiveWindow): no process is
// started. Elsewhere it runs the foreground poller (a separate process) and reads its output. The
// stream stays open when the poller's output or the display's connection ends; it closes when the
// watcher ends (or could not start), which also ends the poller by its process id.
class ActiveWindowWatcher : public QObject {
    Q_OBJECT
public:
    explicit ActiveWindowWatcher(QObject *parent = nullptr);
    ~ActiveWindowWatcher() override;  // the watcher ends: the poller is ended with it

    // Starts watching; once per watcher.
    void watchActiveWindow();
    // Ends the poller by its id (when one is running) or the display's connection, and closes the stream.
    void _killActiveWindowProcess();

    qint64 pollerPid() const { return _pid; }
    bool isClosed() const { return _closed; }
    std::optional<QString> lastReportedName;

signals:
    void processNameChanged(const QString &name);
    void closed();

private:
    void watchX11Desktop();
    void pollerStarted();
    void readOutput();
    void reportName(const QString &name);
    void outputEnded(int exitCode, bool crashed);
    void cannotWatch(const QString &error);
    void cleanUp();

    bool _started = false;
    bool _closed = false;
    std::unique_ptr<X11ActiveWindow> _desktop;
    std::unique_ptr<QProcess> _process;
    qint64 _pid = 0;
    OutputSegments _lines;
    bool _printedAnything = false;
    bool _readFailed = false;
    QByteArray _errorOutput;  // what the poller said on its standard error (the start of it)
};
