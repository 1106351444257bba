#include "device/settings/core/preset_operations.h"

#include "common/const/keyCodeTables.h"
#include "common/func/backgroundStep.h"
#include "common/func/fileUpload.h"
#include "common/func/listSelection.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "common/func/webAccess.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/key_string_codes.h"
#include "common/func/fileNameRules.h"
#include "common/func/userFileRemoval.h"
#include "common/func/userFileWrite.h"
#include "device/core/preset_folder.h"
#include "device/settings/core/unit_operations.h"
#include "device/core/rp2354_preset_image.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"

#include <QDir>

namespace {

constexpr int readyFirstPauseMs = 500;
constexpr int readyTries = 6;
constexpr int readyPauseMs = 150;

const QString remotePresetPath = QStringLiteral("/remote/preset.dat");

QString selectedPath(const SettingsState &st)
{
    return QDir(st.presetFolder).filePath(st.selectedFileName);
}

// The shown unit as the model's preset file holds it: the RP2354 image, or the first generation's
// text rows. Nothing for a model without a text layout.
std::optional<QByteArray> presetBytes(const SettingsSession &s)
{
    if (s.description->preset == PresetKind::Rp2354Image)
        return imageOf(s.state).toUtf8();
    const FirstGenerationPresetLayout *layout = presetLayoutFor(s.state.deviceName.toLower());
    if (!layout)
        return std::nullopt;
    return writeFirstGenerationPreset(*layout, s.state.keys, s.state.params);
}

// Writes the shown channel's preset under a name of the folder, and lists the folder again.
void writePreset(const SettingsSessionPtr &s, const QString &name)
{
    const SettingsState &st = s->state;
    const std::optional<QByteArray> bytes = presetBytes(*s);
    // A file error is the file's, not the device's: the message says why it was not saved.
    const FileFault fault = !bytes || st.presetFolder.isEmpty()
                                ? FileFault::Other
                                : writeUserFile(QDir(st.presetFolder).filePath(name), *bytes);
    textUpdate(s, fault == FileFault::None ? texts().main2.presetSaved : fileSaveErrorText(fault));
    listFiles(*s);
}

// After a preset load the device restarts; it counts as ready once it answers "curCh;" again.
QCoro::Task<bool> waitDeviceReady(SettingsSessionPtr s)
{
    co_await linkDelay(readyFirstPauseMs);
    const std::shared_ptr<SerialPort> port = lookupPort(s->state.address);
    for (int attempt = 0; attempt < readyTries; ++attempt) {
        if (co_await paramUpdate(port, QStringLiteral("curCh")) != noAnswer)
            co_return true;
        co_await linkDelay(readyPauseMs);
    }
    co_return false;
}

}  // namespace

void listFiles(SettingsSession &s)
{
    SettingsState &st = s.state;
    st.presetFolder = presetFolderPath(getCurrentFolder(), st.deviceName.toLower());
    st.fileList = listPresetFiles(st.presetFolder);
    st.selectedFileIndex = st.selectedFileName.isEmpty() ? -1 : int(st.fileList.indexOf(st.selectedFileName));
    if (st.selectedFileIndex < 0)
        st.selectedFileName.clear();
    s.redraw();
}

QString imageOf(const SettingsState &st)
{
    return saveDataMake(*st.profile, st.deviceName, st.params, st.keys, st.keyList, st.keyCodeExt);
}

QCoro::Task<> savePreset(SettingsSessionPtr s)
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

QCoro::Task<> savePresetAs(SettingsSessionPtr s)
{
    if (!s->state.profile)
        co_return;
    if (!s->state.channelRead) {
        textUpdate(s, texts().main2.readError);
        co_return;
    }
    if (!s->askText)
        co_return;
    const std::optional<QString> name = co_await s->askText(texts().main2.inputFileName, QString());
    if (!name || name->isEmpty())
        co_return;
    if (!isPortableFileName(*name)) {
        textUpdate(s, fileNameRefusalText(*name));
        co_return;
    }
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.channelRead)
        textUpdate(s, texts().main2.readError);
    else
        writePreset(s, *name);
}

QCoro::Task<> deletePreset(SettingsSessionPtr s)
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
    SettingsState &st = s->state;
    const int index = int(st.fileList.indexOf(name));
    const FileFault fault = index < 0 ? FileFault::NotFound : removeUserFile(QDir(st.presetFolder).filePath(name));
    if (fault != FileFault::None) {
        textUpdate(s, fileDeleteErrorText(fault));
        listFiles(*s);
        co_return;
    }
    st.selectedFileName = selectionAfterRemoving(st.fileList, index);
    textUpdate(s, texts().main2.presetDeleted);
    listFiles(*s);
}

namespace {

constexpr int presetWritePacingMs = 200;  // between the starts of two parameter writes
constexpr int rotationOn = 1;
constexpr int rotationOff = 255;

// The keyboard layout the shown keys are named in, for a refusal that names a key.
QString layoutNameOf(const SettingsSession &s)
{
    return arrayKeyboard().value(s.layout, arrayKeyboard().value(0));
}

// A refused file says why on the status line and in the log; nothing was sent.
void refuse(const SettingsSessionPtr &s, const QString &path, const PresetRefusal &refusal, RefusalForm form)
{
    logPresetRefusal(path, refusal, layoutNameOf(*s));
    textUpdate(s, presetRefusalText(refusal, form, layoutNameOf(*s)));
}

// A saved value as the choice its write takes: rotation is saved as the device reported it, 1 on
// and 255 off; anything else (0 for a rotation never read) is no known state, and the device
// keeps its own.
std::optional<int> presetChoice(const PresetParamValue &value)
{
    if (value.name != QLatin1String("rotation"))
        return value.value;
    if (value.value == rotationOn)
        return 1;
    if (value.value == rotationOff)
        return 0;
    return std::nullopt;
}

// The first generation's text preset, inside the turn the load holds: the whole file is checked
// before "00990;", then the keys in list order and the parameters one by one, paced; the first
// failure ends the load.
QCoro::Task<> loadTextPreset(SettingsSessionPtr s, QString path)
{
    const SettingsState &st = s->state;
    const FirstGenerationPresetLayout *layout = presetLayoutFor(st.deviceName.toLower());
    if (!layout) {
        textUpdate(s, texts().main2.errDevice);
        co_return;
    }
    const PresetReadResult read = readFirstGenerationPreset(path, *layout, [&st](const QString &keyString) {
        return keyStringToCodes(keyString, st.keyList, st.keyCodeExt).has_value();
    });
    if (!read.ok()) {
        refuse(s, path, *read.refusal, refusalFormOf(layout->family));
        co_return;
    }
    if (!co_await SerialWritePrepare(0, st.address)) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    const CompleteRules &rules = s->description->complete;
    for (const PresetKeyRow &row : read.preset.keys) {
        const KeyWrite result = co_await writeKey(s, row.name, row.keyString);
        if (result != KeyWrite::NotSent && rules.insideBulk)
            co_await SerialWrite(st.address, QStringLiteral("complete;"));
        if (result == KeyWrite::Failed)
            co_await readKeysBack(s, nullptr);
        if (result != KeyWrite::Done)
            co_return;
    }
    QList<std::pair<QString, int>> writes;
    for (const PresetParamValue &value : read.preset.writes) {
        if (const std::optional<int> choice = presetChoice(value))
            writes.append({value.name, *choice});
    }
    // One write after another, in order, each starting the pacing after the previous one started,
    // or as soon as that one has ended when it took longer; the first failure ends the load.
    for (qsizetype i = 0; i < writes.size(); ++i) {
        std::optional<QCoro::Task<>> pacing;
        if (i + 1 < writes.size())
            pacing.emplace(linkDelay(presetWritePacingMs));
        if (!co_await writeParameterInTurn(s, writes.at(i).first, writes.at(i).second))
            co_return;
        if (pacing)
            co_await std::move(*pacing);
    }
    textUpdate(s, texts().main2.presetLoaded);
}

}  // namespace

QCoro::Task<> loadPreset(SettingsSessionPtr s)
{
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const SettingsState &st = s->state;
    const QString path = selectedPath(st);
    if (s->description->preset == PresetKind::FirstGenerationText) {
        co_await loadTextPreset(s, path);
        co_return;
    }
    // A file for another model, or no image at all, is never sent.
    if (const std::optional<PresetRefusal> refusal = presetFileRefusal(path, st.deviceName)) {
        refuse(s, path, *refusal, RefusalForm::OneLine);
        co_return;
    }
    if (!co_await uploadFile(st.address, path, remotePresetPath)
        || !co_await writeChecked(s, QStringLiteral("setPreset;"))) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    co_await waitDeviceReady(s);
    startWithoutWaiting(loadChannel(s, s->channel()));
    textUpdate(s, texts().main2.presetLoaded);
}

