#pragma once

#include "platform/core/foregroundPoller.h"

// Puts programs of the test's own in place of the foreground poller and the running-apps listing for
// the life of a test: small sh scripts, run as real processes. An empty script leaves that command
// as the desktop has it.
class ForegroundCommandsScope {
public:
    explicit ForegroundCommandsScope(QString pollerScript, QString runningAppsScript = QString())
    {
        ForegroundCommands commands;
        if (!pollerScript.isEmpty())
            commands.poller = [pollerScript](qint64 parentPid) { return shell(pollerScript, QString::number(parentPid)); };
        if (!runningAppsScript.isEmpty())
            commands.runningApps = [runningAppsScript] { return shell(runningAppsScript, QString()); };
        _previous = setForegroundCommands(std::move(commands));
    }
    explicit ForegroundCommandsScope(ForegroundCommands commands) : _previous(setForegroundCommands(std::move(commands))) {}
    ~ForegroundCommandsScope() { setForegroundCommands(_previous); }
    ForegroundCommandsScope(const ForegroundCommandsScope &) = delete;
    ForegroundCommandsScope &operator=(const ForegroundCommandsScope &) = delete;

    // "sh -c SCRIPT fake ARGUMENT": the script sees the argument as $1.
    static ExternalCommand shell(const QString &script, const QString &argument)
    {
        QStringList arguments{QStringLiteral("-c"), script, QStringLiteral("fake")};
        if (!argument.isEmpty())
            arguments.append(argument);
        return {QStringLiteral("/bin/sh"), arguments, QString()};
    }

private:
    ForegroundCommands _previous;
};
