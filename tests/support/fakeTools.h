#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Stand-ins for the flashing tools: small shell scripts, written into a folder of their own that is
// put first on PATH for the life of the object. Every call records its arguments, so a test sees
// exactly what the program started.
class FakeTools {
public:
    FakeTools();
    ~FakeTools();
    FakeTools(const FakeTools &) = delete;
    FakeTools &operator=(const FakeTools &) = delete;

    // A tool whose body (POSIX shell) runs after its arguments are recorded; "$dir" is this folder.
    void write(const QString &tool, const QByteArray &body);
    // dfu-util: "-l" lists the file "list-before", or "list-after" once the marker "reset" exists;
    // any other call runs `flashBody` and exits with `exitCode`.
    void writeDfuUtil(const QByteArray &flashBody, int exitCode);
    // avrdude: prints a few lines on both streams and exits with `exitCode`.
    void writeAvrdude(int exitCode);
    void setDfuListings(const QByteArray &before, const QByteArray &after);
    void markReset();  // the board has restarted into its boot loader
    void clear();      // no reset marked and no call recorded

    // Shell text that starts a child which never returns, as an xprop does whose display stopped
    // answering, and waits for it (`inBackground`: leaves it running and goes on once it runs). The
    // child's process id is written to the file `name` in this folder first.
    QByteArray hangingChild(const QString &name, bool inBackground = false) const;
    // The id a hanging child wrote, once it has (0 until then).
    qint64 hangingChildPid(const QString &name) const;
    // True while the process runs; one that ended and waits to be reaped by whoever took it over no
    // longer does.
    static bool isRunning(qint64 pid);

    // The argument lists of every call of the tool so far, in order.
    QList<QStringList> calls(const QString &tool) const;
    QString path() const { return _dir.path(); }

private:
    void writeFile(const QString &name, const QByteArray &content) const;

    QTemporaryDir _dir;
    QByteArray _previousPath;
};
