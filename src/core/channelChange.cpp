/*
 * Sends the channel for one foreground application to every serial port that has a channel file.
 * The port list is taken fresh on each call, and each port's file is read and decoded. applyToPort
 * then picks the rows for the name, falls back to the first Default row, and awaits each write
 * before going on.
 */
#include "core/channelChange.h"

#include "common/func/console.h"
#include "common/func/serialLink.h"
#include "core/channelFile.h"

#include <QStringList>

namespace {

QString portTag(const QString &port) { return QLatin1Char('[') + port + QStringLiteral("] "); }

QStringList currentPortNames()
{
    QStringList names;
    for (const SerialPortInfo &info : serialBackend().listPorts())
        names.append(info.name);
    // A port listed twice gets one change, not two.
    names.removeDuplicates();
    return names;
}

// A value that is not a channel would make a wrong command ("chlchg" with three digits, or a sign).
bool sendable(const QString &port, const QString &process, int channel)
{
    if (isSendableChannel(channel))
        return true;
    consoleLine(portTag(port) + QStringLiteral("Process: ") + process + QStringLiteral(" -> Channel: ")
                + QString::number(channel) + QStringLiteral(" is not a channel (1 to 99 or 255), skipped"));
    return false;
}

QCoro::Task<> changeChannel(QString port, int channel)
{
    // The write's result is not looked at: a device that misses one change gets the next.
    co_await SerialWrite(port, channelChangeCommand(channel));
}

QCoro::Task<> applyToPort(QString port, QString name, ChannelFile file)
{
    if (!file.enabled) {
        consoleLine(portTag(port) + QStringLiteral("Channel change is disabled"));
        co_return;
    }
    // A row for the name counts even when its channel is skipped as not sendable, so the Default
    // row does not apply then either.
    bool named = false;
    for (const ChannelRow &row : file.processes) {
        if (row.process != name)
            continue;
        named = true;
        // An NC row ends this port at once, even after earlier rows for the same name have already
        // written.
        if (row.channel == noChannelChange) {
            // A named application that keeps its channel also keeps the Default row from applying.
            consoleLine(portTag(port) + QStringLiteral("Process: ") + name + QStringLiteral(" -> NC (No Change)"));
            co_return;
        }
        if (!sendable(port, name, row.channel))
            continue;
        consoleLine(portTag(port) + QStringLiteral("Process: ") + name + QStringLiteral(" -> Channel: ")
                    + QString::number(row.channel));
        // Every matching row with a sendable channel writes, so two rows for one name give two
        // commands, in file order.
        co_await changeChannel(port, row.channel);
    }
    if (named)
        co_return;
    for (const ChannelRow &row : file.processes) {
        if (row.process != defaultProcessName)
            continue;
        if (row.channel == noChannelChange) {
            consoleLine(portTag(port) + QStringLiteral("Process not found, Default is NC (No Change)"));
        } else if (sendable(port, defaultProcessName, row.channel)) {
            consoleLine(portTag(port) + QStringLiteral("Process not found, using Default -> Channel: ")
                        + QString::number(row.channel));
            co_await changeChannel(port, row.channel);
        }
        co_return;  // only the first Default row counts
    }
}

}  // namespace

QCoro::Task<> _executeChannelChange(QString name)
{
    for (const QString &port : currentPortNames()) {
        const ChannelFileRead read = readChannelFile(channelFilePath(port));
        // No file means the port is not under automatic change, and nothing is logged.
        if (!read.exists)
            continue;
        // A file that exists but cannot be read or decoded skips only this port.
        if (!read.file) {
            consoleLine(QStringLiteral("Error reading channel data for ") + port + QStringLiteral(": ") + read.error);
            continue;
        }
        co_await applyToPort(port, name, *read.file);
    }
}
