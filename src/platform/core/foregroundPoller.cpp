#include "platform/core/foregroundPoller.h"

#include "common/func/boundedFileRead.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// The number is the only thing put in front of the script: it is this program's own process id.
const char windowsPollerScript[] = R"ps(
Add-Type @"
using System;
using System.Runtime.InteropServices;
public class WindowHelper {
    [DllImport("user32.dll")]
    public static extern IntPtr GetForegroundWindow();
    [DllImport("user32.dll")]
    public static extern uint GetWindowThreadProcessId(IntPtr hWnd, out uint processId);
}
"@
while ($true) {
    try {
        $parent = Get-Process -Id $parentPid -ErrorAction Stop
        if ($null -eq $parent) {
            Write-Output "Parent process not found, exiting"
            exit
        }
    } catch {
        Write-Output "Parent process terminated, exiting"
        exit
    }
    try {
        $window = [WindowHelper]::GetForegroundWindow()
        $ownerId = 0
        [void][WindowHelper]::GetWindowThreadProcessId($window, [ref]$ownerId)
        $owner = Get-Process -Id $ownerId -ErrorAction SilentlyContinue
        if ($owner -and $owner.MainWindowHandle -ne 0) {
            Write-Output $owner.ProcessName
        }
    } catch {
    }
    Start-Sleep -Milliseconds 500
}
)ps";

const char windowsRunningAppsScript[] =
    "Get-Process | Where-Object {$_.MainWindowHandle -ne 0} | Select-Object -ExpandProperty ProcessName";

QString x11Unavailable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no X11 display (DISPLAY is not set)");
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        return QStringLiteral("xprop not found");
    return QString();
}

// A window id as xprop prints one, other than none: hexadecimal for a WINDOW property, decimal for a
// CARDINAL one, and within the 32 bits of an X id.
bool isWindowId(const QString &word)
{
    bool ok = false;
    quint64 id = 0;
    if (word.startsWith(QLatin1String("0x"))) {
        const QString digits = word.mid(2);
        static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{1,8}$"));
        if (hex.match(digits).hasMatch())
            id = digits.toULongLong(&ok, 16);
    } else {
        static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,10}$"));
        if (decimal.match(word).hasMatch())
            id = word.toULongLong(&ok, 10);
    }
    return ok && id != 0 && id <= 0xffffffffu;
}

// What follows "NAME(TYPE) = " on one of xprop's lines; empty for "NAME:  not found.".
QByteArray propertyValue(const QByteArray &line)
{
    const qsizetype equals = line.indexOf(" = ");
    return equals < 0 ? QByteArray() : line.mid(equals + 3).trimmed();
}

// The first number of a _NET_WM_PID, when it can be a process id.
std::optional<qint64> processIdIn(const QByteArray &value)
{
    const QByteArray first = value.split(',').constFirst().trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(QString::fromLatin1(first)).hasMatch())
        return std::nullopt;
    const qint64 pid = first.toLongLong();
    if (pid <= 0 || pid > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return pid;
}

// The first of the quoted texts of a WM_CLASS ("xterm", "XTerm"): its instance name. xprop writes
// a backslash before a quote or a backslash, "\n" and "\t" for those, and any other byte it cannot
// print as a backslash and three octal digits. The text is Latin-1, as the property's type says. A
// name is a short line of printable characters; anything else names nothing.
QString classInstanceIn(const QByteArray &value)
{
    constexpr qsizetype longestName = 255;
    if (!value.startsWith('"'))
        return QString();
    QByteArray name;
    for (qsizetype i = 1; i < value.size(); ++i) {
        char c = value[i];
        if (c == '"') {
            const QString text = QString::fromLatin1(name).trimmed();
            const bool printable = std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint(); });
            return printable && text.size() <= longestName ? text : QString();
        }
        if (c == '\\') {
            if (++i >= value.size())
                break;
            c = value[i];
            if (c == 'n' || c == 't') {
                c = c == 'n' ? '\n' : '\t';
            } else if (c >= '0' && c <= '7') {
                if (i + 2 >= value.size())
                    break;
                const QByteArray octal = value.mid(i, 3);
                bool ok = false;
                const int byte = octal.toInt(&ok, 8);
                if (!ok || byte > 0xff)
                    break;
                c = char(byte);
                i += 2;
            }
        }
        name.append(c);
    }
    return QString();  // no closing quote: a value cut short
}

// The process name of the process with this id, as the system reports it; empty when none runs.
QString processName(qint64 pid)
{
    // The file's size reads as 0; the bounded read reads on to its end all the same.
    const FileReadResult comm = readFileBounded(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/comm"),
                                                largestSystemFile);
    if (!comm.ok())
        return QString();
    return QString::fromUtf8(comm.data).section(QLatin1Char('\n'), 0, 0).trimmed();
}

ForegroundCommands &installedCommands()
{
    static ForegroundCommands commands;
    return commands;
}

}  // namespace

ExternalCommand x11ForegroundPollerCommand()
{
    // One xprop for the whole run, asleep until the X server reports a change of the property: it
    // prints the value at once and then at each change. No shell stands between, so the process the
    // watcher ends (and the system ends with this program) is the xprop itself.
    return {QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_ACTIVE_WINDOW")},
            x11Unavailable(),
            CommandOutput::ActiveWindowReports};
}

ExternalCommand x11RunningAppsCommand()
{
    return {QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}, x11Unavailable(),
            CommandOutput::WindowListReport};
}

std::optional<QString> x11ReportedWindow(const QString &report)
{
    // "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x4a00007": the last word names the window; a report
    // that names none ends in a word that is no window id ("0x0", "found.").
    const QString window = report.section(QLatin1Char(' '), -1);
    if (!isWindowId(window))
        return std::nullopt;
    return window;
}

QStringList x11ListedWindows(const QString &report)
{
    // "_NET_CLIENT_LIST(WINDOW): window id # 0x1, 0x2" (or "... = 1, 2" as CARDINALs).
    static const QRegularExpression valuesStart(QStringLiteral("[#=]"));
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const qsizetype values = report.indexOf(valuesStart);
    QStringList windows;
    if (values < 0)
        return windows;
    for (const QString &word : report.mid(values + 1).split(separators, Qt::SkipEmptyParts)) {
        if (isWindowId(word))
            windows.append(word);
    }
    return windows;
}

ExternalCommand x11WindowNamingCommand(const QString &window)
{
    // Run only once the poller or the listing has run: the desktop has been asked already.
    return {QStringLiteral("xprop"),
            {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_PID"), QStringLiteral("WM_CLASS")},
            QString()};
}

QString x11WindowName(const QByteArray &properties)
{
    std::optional<qint64> pid;
    QString instance;
    for (const QByteArray &line : properties.split('\n')) {
        if (line.startsWith("_NET_WM_PID("))
            pid = processIdIn(propertyValue(line));
        else if (line.startsWith("WM_CLASS("))
            instance = classInstanceIn(propertyValue(line));
    }
    if (pid) {
        const QString name = processName(*pid);
        if (!name.isEmpty())
            return name;
    }
    return instance;
}

ExternalCommand windowsForegroundPollerCommand(qint64 parentPid)
{
    return {QStringLiteral("powershell"),
            {QStringLiteral("-Command"),
             QStringLiteral("$parentPid = ") + QString::number(parentPid) + QString::fromLatin1(windowsPollerScript)},
            QString()};
}

ExternalCommand windowsRunningAppsCommand()
{
    return {QStringLiteral("powershell"), {QStringLiteral("-Command"), QString::fromLatin1(windowsRunningAppsScript)},
            QString()};
}

ExternalCommand foregroundPollerCommand(qint64 parentPid)
{
    if (installedCommands().poller)
        return installedCommands().poller(parentPid);
#ifdef Q_OS_WIN
    return windowsForegroundPollerCommand(parentPid);
#else
    Q_UNUSED(parentPid);  // the system ends xprop with this program (see processGroup.h)
    return x11ForegroundPollerCommand();
#endif
}

ExternalCommand runningAppsCommand()
{
    if (installedCommands().runningApps)
        return installedCommands().runningApps();
#ifdef Q_OS_WIN
    return windowsRunningAppsCommand();
#else
    return x11RunningAppsCommand();
#endif
}

QString killProcessById(qint64 pid)
{
    if (pid <= 0)
        return QStringLiteral("no process id");
#ifdef Q_OS_WIN
    QProcess taskkill;
    taskkill.start(QStringLiteral("taskkill"), {QStringLiteral("/F"), QStringLiteral("/PID"), QString::number(pid)});
    if (!taskkill.waitForStarted())
        return taskkill.errorString();
    taskkill.waitForFinished();
    if (taskkill.exitStatus() != QProcess::NormalExit || taskkill.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(taskkill.readAllStandardError()).trimmed();
        return said.isEmpty() ? QStringLiteral("taskkill exit code ") + QString::number(taskkill.exitCode()) : said;
    }
    return QString();
#else
    // A process that leads a group of its own (see processGroup.h) goes with everything it started.
    const pid_t target = ::getpgid(pid_t(pid)) == pid_t(pid) ? -pid_t(pid) : pid_t(pid);
    if (::kill(target, SIGKILL) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
#endif
}

ForegroundCommands setForegroundCommands(ForegroundCommands commands)
{
    ForegroundCommands previous = installedCommands();
    installedCommands() = std::move(commands);
    return previous;
}
