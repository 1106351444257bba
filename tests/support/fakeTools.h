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

    // The argument lists of every call of the tool so far, in order.
    QList<QStringList> calls(const QString &tool) const;
    QString path() const { return _dir.path(); }

private:
    void writeFile(const QString &name, const QByteArray &content) const;

    QTemporaryDir _dir;
    QByteArray _previousPath;
};
