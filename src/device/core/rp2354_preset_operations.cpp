/*
 * Handles the preset files of an RP2354 screen and the preset load, all through the shared session
 * state. Listing derives the folder from the current folder and the lower-cased device name, and
 * keeps the selection only while its name is still listed. Saving writes the image of the shown
 * channel, and deleting removes the selected file once the user confirms. Loading uploads the
 * selected file, sends "setPreset;", waits for the restarted device and then reads the channel
 * again. Each operation takes the queue's turn before it touches files or the device, so it runs
 * after any load queued before it.
 */
#include "device/core/rp2354_preset_operations.h"

#include "common/func/backgroundStep.h"
#include "common/func/fileUpload.h"
#include "common/func/listSelection.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "common/func/webAccess.h"
#include "device/core/preset_folder.h"
#include "device/core/rp2354_channel_operations.h"
#include "device/core/rp2354_preset_image.h"
#include "i18n/localeSettings.h"

#include <QDir>

namespace {

// The ready wait pauses 500 ms, then makes up to 6 "curCh" queries with 150 ms after each
// unanswered one, so it gives up after at least 1400 ms of pauses.
constexpr int readyFirstPauseMs = 500;
constexpr int readyTries = 6;
constexpr int readyPauseMs = 150;

// The device-side path the upload writes the file to before "setPreset;" is sent.
const QString remotePresetPath = QStringLiteral("/remote/preset.dat");

QString selectedPath(const Rp2354SettingsState &st)
{
    return QDir(st.presetFolder).filePath(st.selectedFileName);
}

// Writes the shown channel's image under a name of the folder, and lists the folder again.
void writePreset(const Rp2354SessionPtr &s, const QString &name)
{
    const Rp2354SettingsState &st = s->state;
    // An empty folder path writes nothing and reports the write error.
    const bool written = !st.presetFolder.isEmpty() && writeFileAtomically(QDir(st.presetFolder).filePath(name), imageOf(st).toUtf8());
    textUpdate(s, written ? texts().main2.presetSaved : texts().main2.writeError);
    // The selection keeps its old name, so a file saved under a new name is listed but not
    // selected.
    listFiles(*s);
}

// After a preset load the device restarts; it counts as ready once it answers "curCh;" again.
QCoro::Task<bool> waitDeviceReady(Rp2354SessionPtr s)
{
    co_await linkDelay(readyFirstPauseMs);
    const std::shared_ptr<SerialPort> port = lookupPort(s->state.address);
    for (int attempt = 0; attempt < readyTries; ++attempt) {
        // Any answer counts as ready, whatever its value.
        if (co_await paramUpdate(port, QStringLiteral("curCh")) != noAnswer)
            co_return true;
        co_await linkDelay(readyPauseMs);
    }
    co_return false;
}

}  // namespace

void listFiles(Rp2354Session &s)
{
    Rp2354SettingsState &st = s.state;
    st.presetFolder = presetFolderPath(getCurrentFolder(), st.deviceName.toLower());
    st.fileList = listPresetFiles(st.presetFolder);
    // The index is -1 when nothing is selected or the name has left the folder, and the name is
    // then cleared so that both agree.
    st.selectedFileIndex = st.selectedFileName.isEmpty() ? -1 : int(st.fileList.indexOf(st.selectedFileName));
    if (st.selectedFileIndex < 0)
        st.selectedFileName.clear();
    s.redraw();
}

QString imageOf(const Rp2354SettingsState &st)
{
    return saveDataMake(*st.profile, st.deviceName, st.params, st.keys, st.keyList, st.keyCodeExt);
}

QCoro::Task<> savePreset(Rp2354SessionPtr s)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0)
        textUpdate(s, texts().main2.errFileSelect);
    else if (!s->state.channelRead)
        textUpdate(s, texts().main2.readError);
    else
        writePreset(s, s->state.selectedFileName);
}

QCoro::Task<> savePresetAs(Rp2354SessionPtr s)
{
    if (!s->state.profile)
        co_return;
    if (!s->state.channelRead) {
        textUpdate(s, texts().main2.readError);
        co_return;
    }
    // Both checks run before the dialog so no name is asked for when nothing could be saved.
    if (!s->askText)
        co_return;
    const std::optional<QString> name = co_await s->askText(texts().main2.inputFileName, QString());
    if (!name || name->isEmpty())
        co_return;
    if (!isPlainFileName(*name)) {
        textUpdate(s, texts().main2.errFileName);
        co_return;
    }
    OperationQueue::Turn turn = co_await s->queue.turn();
    // Checked again because a load that began while the dialog was open sets channelRead to false.
    if (!s->state.channelRead)
        textUpdate(s, texts().main2.readError);
    else
        writePreset(s, *name);
}

QCoro::Task<> deletePreset(Rp2354SessionPtr s)
{
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    // The file the question was about, whatever is selected by the time the answer comes.
    const QString name = s->state.selectedFileName;
    if (!s->askQuestion || co_await s->askQuestion(texts().dialogDelete) != std::optional<bool>(true))
        co_return;
    OperationQueue::Turn turn = co_await s->queue.turn();
    Rp2354SettingsState &st = s->state;
    const int index = int(st.fileList.indexOf(name));
    // The name may have left the list, or the file may not be removable; either way the folder is
    // listed again.
    if (index < 0 || !removePresetFile(QDir(st.presetFolder).filePath(name))) {
        textUpdate(s, texts().main2.writeError);
        listFiles(*s);
        co_return;
    }
    // The name is set before listing so that listFiles resolves its index. For example, deleting
    // "b" from [a, b, c] selects "c", and deleting "c" selects "b".
    st.selectedFileName = selectionAfterRemoving(st.fileList, index);
    textUpdate(s, texts().main2.presetDeleted);
    listFiles(*s);
}

QCoro::Task<> loadPreset(Rp2354SessionPtr s)
{
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    // The overlay shows while the operation is still waiting for its turn.
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const Rp2354SettingsState &st = s->state;
    const QString path = selectedPath(st);
    // A file for another model, or no image at all, is never sent.
    if (st.selectedFileIndex < 0 || !isPresetFileFor(path, st.deviceName)) {
        textUpdate(s, texts().main2.errDevice);
        co_return;
    }
    if (!co_await uploadFile(st.address, path, remotePresetPath)
        || !co_await writeChecked(s, QStringLiteral("setPreset;"))) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    // The read runs even when the device never answered.
    co_await waitDeviceReady(s);
    // The load queues behind this operation's turn, so "presetLoaded" shows first and the load's
    // own status replaces it later.
    startWithoutWaiting(loadChannel(s, s->channel()));
    textUpdate(s, texts().main2.presetLoaded);
}

