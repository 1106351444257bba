/*
 * Fake command-line tools as shell scripts in a temporary folder put first on PATH. write prefixes
 * each body with code that appends every argument on its own line, then "--end--", to
 * <tool>.calls, which calls parses back into one list per call. The dfu-util script answers -l
 * from list-before or list-after depending on the reset file, so setDfuListings and markReset
 * steer it; clear removes the marker and logs.
 */
#include "support/fakeTools.h"
#include "support/testFiles.h"

#include <QDir>
#include <QFile>

FakeTools::FakeTools() : _previousPath(qgetenv("PATH"))
{
    // Prepending makes these scripts win over installed tools of the same name; the destructor
    // puts back the exact saved value.
    qputenv("PATH", QFile::encodeName(_dir.path()) + ':' + _previousPath);
}

FakeTools::~FakeTools() { qputenv("PATH", _previousPath); }

void FakeTools::writeFile(const QString &name, const QByteArray &content) const { putFile(_dir.filePath(name), content); }

void FakeTools::write(const QString &tool, const QByteArray &body)
{
    // The folder path is single-quoted into $dir, and the arguments are logged before the body
    // runs, so a body that exits early is still recorded.
    const QByteArray script = "#!/bin/sh\n"
                              "dir='" + QFile::encodeName(_dir.path()) + "'\n"
                              "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo '--end--'; } >> \"$dir/"
                              + tool.toUtf8() + ".calls\"\n" + body + "\n";
    writeFile(tool, script);
    QFile(_dir.filePath(tool)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FakeTools::writeDfuUtil(const QByteArray &flashBody, int exitCode)
{
    write(QStringLiteral("dfu-util"), "if [ \"$1\" = -l ]; then\n"
                                      "  if [ -e \"$dir/reset\" ]; then cat \"$dir/list-after\"; else cat \"$dir/list-before\"; fi\n"
                                      "  exit 0\n"
                                      "fi\n" + flashBody + "\nexit " + QByteArray::number(exitCode));
}

void FakeTools::writeAvrdude(int exitCode)
{
    write(QStringLiteral("avrdude"), "echo 'avrdude: AVR device initialized and ready to accept instructions'\n"
                                     "printf 'Writing | ################ | 100%% 0.50s\\n' >&2\n"
                                     "echo 'avrdude done.  Thank you.' >&2\n"
                                     "exit " + QByteArray::number(exitCode));
}

void FakeTools::setDfuListings(const QByteArray &before, const QByteArray &after)
{
    writeFile(QStringLiteral("list-before"), before);
    writeFile(QStringLiteral("list-after"), after);
}

void FakeTools::markReset() { writeFile(QStringLiteral("reset"), QByteArray()); }

void FakeTools::clear()
{
    QDir dir(_dir.path());
    dir.remove(QStringLiteral("reset"));
    for (const QString &log : dir.entryList({QStringLiteral("*.calls")}, QDir::Files))
        dir.remove(log);
}

QList<QStringList> FakeTools::calls(const QString &tool) const
{
    QFile file(_dir.filePath(tool + QStringLiteral(".calls")));
    QList<QStringList> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    QStringList current;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Empty lines are skipped, so an empty argument leaves no entry, and a call whose
        // "--end--" has not been written yet is left out.
        if (line == "--end--") {
            calls.append(current);
            current.clear();
        } else if (!line.isEmpty()) {
            current.append(QString::fromUtf8(line));
        }
    }
    return calls;
}

QByteArray FakeTools::hangingChild(const QString &name, bool inBackground) const
{
    // The child writes its own id and then becomes the program that never returns; it keeps the id.
    const QByteArray file = "'" + QFile::encodeName(_dir.filePath(name)) + "'";
    // $0 is the quoted file name: the id is written to a .tmp file and moved into place, so
    // hangingChildPid never reads a half-written number, and exec keeps that id for sleep.
    const QByteArray child = "sh -c 'echo $$ > \"$0.tmp\" && mv \"$0.tmp\" \"$0\" && exec sleep 300' " + file;
    if (!inBackground)
        return child + "\n";
    // Goes on only once the child is there to be left behind.
    return child + " >/dev/null 2>&1 &\nwhile [ ! -e " + file + " ]; do sleep 0.01; done\n";
}

qint64 FakeTools::hangingChildPid(const QString &name) const
{
    return fileContent(_dir.filePath(name)).trimmed().toLongLong();
}

bool FakeTools::isRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    // "PID (NAME) STATE ...": the name may hold anything, so the state is found after its last ")".
    const QByteArray stat = fileContent(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    const qsizetype close = stat.lastIndexOf(')');
    // Z and X are the zombie and dead states; a missing /proc entry has no ")" and counts as not
    // running.
    return close >= 0 && close + 2 < stat.size() && stat[close + 2] != 'Z' && stat[close + 2] != 'X';
}
