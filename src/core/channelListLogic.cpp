#include "core/channelListLogic.h"

#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "common/func/workerThread.h"
#include "core/processList.h"
#include "device/device_registry.h"
#include "i18n/channelFileTexts.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

ChannelListLogic::ChannelListLogic(QString address_, QString deviceName_, QObject *parent)
    : QObject(parent), address(std::move(address_)), deviceName(std::move(deviceName_)),
      _writer(channelFilePath(address))
{
}

void ChannelListLogic::start()
{
    const DeviceProfile *profile = DeviceRegistry::get(deviceName);
    channelCount = profile ? profile->channelCount : 0;
    startWithoutWaiting(_loadProcessList());  // both started, neither awaited
    startWithoutWaiting(_loadChannelData());
}

QCoro::Task<> ChannelListLogic::_loadProcessList()
{
    QPointer<ChannelListLogic> self(this);
    loading = true;
    emit changed();
    QStringList names = co_await getProcessList();
    if (!self)
        co_return;
    names.removeDuplicates();
    std::sort(names.begin(), names.end());  // by character code: capitals first
    runningProcesses = names;
    loading = false;
    emit changed();
}

QCoro::Task<> ChannelListLogic::_loadChannelData()
{
    QPointer<ChannelListLogic> self(this);
    const QString path = filePath();
    // A named function: g++ 12 destroys a temporary made inside a co_await expression twice.
    const std::function<ChannelFileRead()> readFile = [path] { return readChannelFile(path); };
    const ChannelFileRead read = co_await runOnWorker(readFile);
    if (!self)
        co_return;
    if (read.file) {
        enabled = read.file->enabled;
        processes = read.file->processes;
    } else if (read.exists) {
        consoleLine(QStringLiteral("Error loading channel data: ") + read.error);
        if (!keepUnreadableFile()) {
            emit changed();
            co_return;  // left in place: the page stays read-only and saves nothing over it
        }
    }
    editable = true;
    if (processes.isEmpty() || processes.first().process != defaultProcessName) {
        processes.prepend(ChannelRow{defaultProcessName, noChannelChange});
        _saveChannelData();
    }
    emit changed();
}

// A file that is not a channel file is the user's, not ours to replace: it moves aside as
// <name>.dat.bad (replacing an older one) and the page starts as for a missing file.
bool ChannelListLogic::keepUnreadableFile()
{
    const QString path = filePath();
    const QString kept = path + QStringLiteral(".bad");
    if (QFileInfo(kept).isFile() || QFileInfo(kept).isSymLink())
        QFile::remove(kept);
    if (QFile::rename(path, kept)) {
        emit statusMessage(texts().autoChannel.unreadableKept(QFileInfo(kept).fileName()));
        return true;
    }
    consoleLine(QStringLiteral("Error loading channel data: ") + path + QStringLiteral(" could not be moved to ") + kept);
    emit statusMessage(texts().autoChannel.unreadableLeft);
    return false;
}

void ChannelListLogic::_saveChannelData()
{
    if (const std::optional<QByteArray> content = contentWithin(ChannelFile{enabled, processes}))
        write(*content);
}

// The file as it would be, or nothing when it would be larger than the page and the foreground watcher
// read: such an edit is refused, with its reason, and the file is kept as it is (written, the next
// opening would put it aside as unreadable, and the watcher would never read it).
std::optional<QByteArray> ChannelListLogic::contentWithin(const ChannelFile &file)
{
    QByteArray content = encodeChannelFile(file);
    if (content.size() <= largestChannelFile)
        return content;
    consoleLine(QStringLiteral("Error saving channel data: ") + filePath() + QStringLiteral(" would be ")
                + QString::number(content.size()) + QStringLiteral(" bytes, more than the ")
                + QString::number(largestChannelFile) + QStringLiteral(" a channel file may hold; the change was not made"));
    emit statusMessage(fillIn(channelFileTexts().editTooLarge, {{"size", QString::number(largestChannelFile / 1024)}}));
    return std::nullopt;
}

void ChannelListLogic::write(QByteArray content)
{
    QPointer<ChannelListLogic> self(this);
    _writer.write(std::move(content), [self](const FileWriteResult &result) {
        if (result.ok())
            return;
        consoleLine(QStringLiteral("Error saving channel data: ") + result.error);
        if (self)
            emit self->statusMessage(fillIn(texts().autoChannel.saveFailed, {{"reason", fileFaultText(result.fault, fileTexts())}}));
    });
}

void ChannelListLogic::_addToListB(const QString &name)
{
    if (!editable)
        return;
    const bool registered = std::any_of(processes.cbegin(), processes.cend(),
                                        [&](const ChannelRow &row) { return row.process == name; });
    if (registered)
        return;
    QList<ChannelRow> rows = processes;
    rows.append(ChannelRow{name, 1});
    const std::optional<QByteArray> content = contentWithin(ChannelFile{enabled, rows});
    if (!content)
        return;
    processes = std::move(rows);
    emit rowChanged(int(processes.size() - 1));
    write(*content);
}

void ChannelListLogic::_removeFromListB(int index)
{
    if (!editable || index <= 0 || index >= processes.size())
        return;
    processes.removeAt(index);
    emit rowRemoved(index);
    _saveChannelData();
}

void ChannelListLogic::_updateChannel(int index, int channel)
{
    if (!editable || index < 0 || index >= processes.size())
        return;
    QList<ChannelRow> rows = processes;
    rows[index].channel = channel;
    const std::optional<QByteArray> content = contentWithin(ChannelFile{enabled, rows});
    if (!content) {
        emit rowChanged(index);  // the drop-down shows the channel kept
        return;
    }
    processes = std::move(rows);
    emit rowChanged(index);
    write(*content);
}

void ChannelListLogic::setAutoChannelEnabled(bool on)
{
    if (!editable)
        return;
    const std::optional<QByteArray> content = contentWithin(ChannelFile{on, processes});
    if (content)
        enabled = on;
    emit changed();  // unticked again when refused
    if (content)
        write(*content);
}

void ChannelListLogic::selectProcess(const QString &name)
{
    selectedProcess = name;
    emit changed();
}

QList<QPair<QString, int>> ChannelListLogic::channelChoices() const
{
    QList<QPair<QString, int>> choices;
    for (int n = 1; n <= channelCount; ++n)
        choices.append({QStringLiteral("CH") + QString::number(n), n});
    choices.append({QStringLiteral("NC"), noChannelChange});
    return choices;
}
