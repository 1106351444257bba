#pragma once

#include "common/func/latestFileWriter.h"
#include "core/channelFile.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The state and operations of the automatic-channel page of one serial port: the applications
// running now, and the port's channel file with its rows, edited and saved at once. Widget-free: the
// page draws from these fields whenever changed() is emitted, and an edit of the rows tells which row
// it touched, so that a page of thousands of rows draws only that one again.
class ChannelListLogic : public QObject {
    Q_OBJECT
public:
    ChannelListLogic(QString address, QString deviceName, QObject *parent = nullptr);

    const QString address;
    const QString deviceName;

    QStringList runningProcesses;  // sorted by character code, duplicates removed
    QList<ChannelRow> processes;   // the file's rows, in file order; row 0 is "Default"
    std::optional<QString> selectedProcess;
    bool enabled = true;
    bool loading = false;
    int channelCount = 0;
    // The file has been read (or found missing) and may be edited. Until then an edit would be
    // overwritten by the load that ends after it, so edits are refused.
    bool editable = false;

    // Set-up, once: the channel count, then both loads, waiting for neither.
    void start();

    QCoro::Task<> _loadProcessList();  // also the "Reload" button
    QCoro::Task<> _loadChannelData();
    void _saveChannelData();           // starts a save of the whole file from the fields as they are now

    void _addToListB(const QString &name);
    void _removeFromListB(int index);
    void _updateChannel(int index, int channel);
    void setAutoChannelEnabled(bool on);
    void selectProcess(const QString &name);

    // The channel drop-down's items: "CH1" to "CH" + channelCount, then "NC", with their values.
    QList<QPair<QString, int>> channelChoices() const;

    QString filePath() const { return _writer.path(); }
    bool saving() const { return _writer.busy(); }

signals:
    void changed();
    // Row `index` was given another channel, or was added (at the end); nothing else changed.
    void rowChanged(int index);
    // Row `index` went; the rows after it moved up by one; nothing else changed.
    void rowRemoved(int index);
    void statusMessage(const QString &text);

private:
    bool keepUnreadableFile();
    std::optional<QByteArray> contentWithin(const ChannelFile &file);
    void write(QByteArray content);

    LatestFileWriter _writer;
};
