/*
 * Starts a private Xvfb server for a test and points DISPLAY and XAUTHORITY at it, restoring both
 * variables on destruction. The constructor first writes a wildcard authority entry holding a
 * random 16-byte cookie and renames that file to the server's file. It then starts Xvfb with
 * -displayfd, so the server prints the display number it picked on standard output. Last, it
 * writes a host-and-number entry as the client's authority file. A failing step returns early and
 * leaves _name empty, which started() reports, and pause and resume send SIGSTOP and SIGCONT to
 * the server.
 */
#include "support/virtualDisplay.h"

#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

#include <signal.h>
#include <sys/prctl.h>

namespace {

// X authority address families: the local one names this host, the wild one matches any address.
constexpr quint16 familyLocal = 256;
constexpr quint16 familyWild = 65535;
// A server under a machine loaded far beyond its cores still starts in this time.
constexpr int startLimitMs = 60000;

// An entry is the family followed by four fields, each prefixed by its 16-bit length: the address,
// the display number, the authorization name and the cookie.
void putEntry(QDataStream &out, quint16 family, const QByteArray &address, const QByteArray &number,
              const QByteArray &cookie)
{
    const QByteArray name = "MIT-MAGIC-COOKIE-1";
    out << family;
    for (const QByteArray &part : {address, number, name, cookie}) {
        out << quint16(part.size());
        out.writeRawData(part.constData(), int(part.size()));
    }
}

}  // namespace

bool VirtualDisplay::installed() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

VirtualDisplay::VirtualDisplay()
{
    _hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    _previousDisplay = qgetenv("DISPLAY");
    _hadAuthority = qEnvironmentVariableIsSet("XAUTHORITY");
    _previousAuthority = qgetenv("XAUTHORITY");
    if (!installed() || !_dir.isValid())
        return;
    for (int i = 0; i < 16; ++i)
        _cookie.append(char(QRandomGenerator::global()->bounded(256)));
    // The server's file: the cookie for whatever number it takes.
    if (!writeAuthority(_cookie, QByteArray()))
        return;
    QFile::rename(_dir.filePath(QStringLiteral("authority")), _dir.filePath(QStringLiteral("server")));
    _server.setProgram(QStringLiteral("Xvfb"));
    _server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-auth"), _dir.filePath(QStringLiteral("server")), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("64x64x24")});
    _server.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that crashes leaves no server behind.
    _server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _server.setStandardErrorFile(QProcess::nullDevice());
    _server.start(QIODevice::ReadOnly);
    if (!_server.waitForStarted(startLimitMs))
        return;
    QByteArray said;
    // Reads until the server has printed a whole line holding the number, with each wait bounded
    // by startLimitMs.
    while (!said.contains('\n') && _server.waitForReadyRead(startLimitMs))
        said += _server.readAllStandardOutput();
    const QByteArray number = said.trimmed();
    bool ok = false;
    number.toInt(&ok);
    // The client's file names the display as the X libraries look it up: this machine, its number.
    if (!ok || !writeAuthority(_cookie, number))
        return;
    _name = ':' + number;
    qputenv("DISPLAY", _name);
    qputenv("XAUTHORITY", QFile::encodeName(_dir.filePath(QStringLiteral("authority"))));
}

VirtualDisplay::~VirtualDisplay()
{
    if (_server.state() != QProcess::NotRunning) {
        resume();
        _server.kill();
        _server.waitForFinished(startLimitMs);
    }
    // Both variables come back as they were before, unset when they had been unset, even when the
    // server never started.
    _hadDisplay ? qputenv("DISPLAY", _previousDisplay) : qunsetenv("DISPLAY");
    _hadAuthority ? qputenv("XAUTHORITY", _previousAuthority) : qunsetenv("XAUTHORITY");
}

void VirtualDisplay::pause() { ::kill(pid_t(pid()), SIGSTOP); }
void VirtualDisplay::resume() { ::kill(pid_t(pid()), SIGCONT); }

void VirtualDisplay::spoilCookie()
{
    QByteArray wrong = _cookie;
    // Flipping bits of the first byte gives a cookie of the same length that differs. It is
    // written for the current number, so it replaces the client's file and leaves the server's
    // file alone.
    wrong[0] = char(wrong[0] ^ 0x55);
    writeAuthority(wrong, _name.mid(1));
}

bool VirtualDisplay::writeAuthority(const QByteArray &cookie, const QByteArray &number)
{
    QFile file(_dir.filePath(QStringLiteral("authority")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::BigEndian);
    if (number.isEmpty())
        putEntry(out, familyWild, QByteArray(), QByteArray(), cookie);
    else
        putEntry(out, familyLocal, QSysInfo::machineHostName().toLocal8Bit(), number, cookie);
    return out.status() == QDataStream::Ok && file.flush();
}
