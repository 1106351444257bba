#include "platform/core/secondWindow.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

bool startWithSystem(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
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

bool openSecondWindow(const QString &argumentText)
{
    static int lastId = 0;
    const QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        return false;
    return installedStarter()(program, secondWindowArguments(++lastId, argumentText));
}
