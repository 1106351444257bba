#include "platform/core/x11ProgramName.h"

#include "common/func/boundedFileRead.h"

#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The protocol's own atoms, which every server knows by these numbers.
constexpr quint32 cardinalType = 6;

constexpr qsizetype longestProgramName = 255;

// The process id a _NET_WM_PID holds, when it holds one: a 32-bit CARDINAL, 1 up to the largest id.
std::optional<qint64> processIdIn(const X11Property &property)
{
    if (property.type != cardinalType || property.format != 32 || property.value.size() < 4)
        return std::nullopt;
    quint32 id = 0;
    std::memcpy(&id, property.value.constData(), sizeof id);  // the server sends in this machine's order
    if (id == 0 || id > quint32(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(id);
}

// The text up to the first NUL of an 8-bit property: Latin-1, as the protocol's STRING is.
std::optional<QString> firstTextIn(const X11Property &property)
{
    if (property.type == 0 || property.format != 8)
        return std::nullopt;
    const qsizetype end = property.value.indexOf('\0');
    if (end < 0 && property.cutShort)
        return std::nullopt;  // longer than was read: longer than any name
    return QString::fromLatin1(end < 0 ? property.value : property.value.left(end));
}

QString classInstanceIn(const X11Property &property)
{
    const std::optional<QString> text = firstTextIn(property);
    if (!text)
        return QString();
    const QString name = text->trimmed();
    const bool printable = std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
    return printable && name.size() <= longestProgramName ? name : QString();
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

// A window that says nothing of its machine is taken for one of this machine, as before the
// property was looked at; one that says something unreadable is not.
bool ownedHere(const X11Property &clientMachine)
{
    if (clientMachine.type == 0)
        return true;
    const std::optional<QString> machine = firstTextIn(clientMachine);
    static const QString hostName = QSysInfo::machineHostName();
    return machine && isThisMachine(*machine, hostName);
}

}  // namespace

bool isThisMachine(const QString &clientMachine, const QString &hostName)
{
    if (clientMachine.isEmpty() || hostName.isEmpty())
        return false;
    if (clientMachine.compare(hostName, Qt::CaseInsensitive) == 0)
        return true;
    // "box" and "box.example.org" are one machine; "box.a" and "box.b" are two.
    const auto shortName = [](const QString &name) { return name.section(QLatin1Char('.'), 0, 0); };
    const bool oneIsShort = !clientMachine.contains(QLatin1Char('.')) || !hostName.contains(QLatin1Char('.'));
    return oneIsShort && shortName(clientMachine).compare(shortName(hostName), Qt::CaseInsensitive) == 0;
}

QString x11ProgramName(const X11WindowProperties &window)
{
    if (ownedHere(window.clientMachine)) {
        if (const std::optional<qint64> pid = processIdIn(window.processId)) {
            const QString name = processName(*pid);
            if (!name.isEmpty())
                return name;
        }
    }
    return classInstanceIn(window.windowClass);
}
