#include "core/channelListLogic.h"

#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "common/func/workerThread.h"
#include "core/processList.h"
#include "device/device_registry.h"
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
    QPointer<ChannelListLogic> self(this);
    _writer.write(encodeChannelFile(ChannelFile{enabled, processes}), [self](const FileWriteResult &result) {
        if (result.ok())
            return;
        consoleLine(QStringLiteral("Error saving channel data: ") + result.error);
        if (self)
            emit self->statusMessage(texts().autoChannel.saveFailed);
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
    processes.append(ChannelRow{name, 1});
    emit rowChanged(int(processes.size() - 1));
    _saveChannelData();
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
    processes[index].channel = channel;
    emit rowChanged(index);
    _saveChannelData();
}

void ChannelListLogic::setAutoChannelEnabled(bool on)
{
    if (!editable)
        return;
    enabled = on;
    emit changed();
    _saveChannelData();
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
