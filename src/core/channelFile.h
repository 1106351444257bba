#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The automatic-channel file of one serial port: user/channel/<port>.dat in the working folder, one
// JSON object {"enabled":...,"processes":[{"process":...,"channel":...},...]} written without spaces
// and with its keys in that order. The foreground watcher and the automatic-channel page share it.

constexpr int noChannelChange = 255;  // "NC": leave the device's channel as it is
inline const QString defaultProcessName = QStringLiteral("Default");

struct ChannelRow {
    QString process;  // a process name as the system reports it, or "Default"
    int channel = 1;  // 1 up to the model's channel count, or noChannelChange
    bool operator==(const ChannelRow &) const = default;
};

struct ChannelFile {
    bool enabled = true;
    QList<ChannelRow> processes;
    bool operator==(const ChannelFile &) const = default;
};

// user/channel under the working folder.
QString channelFolder();
// The port's file name: every "/" of the port name becomes "_" (so "/dev/ttyACM0" gives
// "_dev_ttyACM0.dat").
QString channelFileName(const QString &portName);
QString channelFilePath(const QString &portName);

// The file's exact bytes.
QByteArray encodeChannelFile(const ChannelFile &file);

// The file's content, or the reason it is not a channel file in *error. "enabled" absent or null is
// true; a row must have a text "process" and a whole-number "channel".
std::optional<ChannelFile> decodeChannelFile(const QByteArray &bytes, QString *error);

// What reading a channel file found: no file, a channel file, or a file that is not one (error says
// why, such as a read failure or a decoding fault).
struct ChannelFileRead {
    bool exists = false;
    std::optional<ChannelFile> file;
    QString error;
};
// A channel file is a few KiB; anything past this is not one.
constexpr qint64 largestChannelFile = qint64(1) << 20;
// Only a regular file of at most largestChannelFile bytes is read, without blocking; anything else
// is a file that is not a channel file.
ChannelFileRead readChannelFile(const QString &path);

// A channel the device can be told to take: 1 to 99, the two digits the command has room for.
bool isSendableChannel(int channel);
// "chlchg" + the channel in two digits + ";", such as "chlchg03;"; only for a sendable channel.
QString channelChangeCommand(int channel);
