#include "device/settings/core/preset_operations.h"

#include "common/func/listSelection.h"
#include "common/func/webAccess.h"
#include "common/func/fileNameRules.h"
#include "common/func/replaceQuestion.h"
#include "common/func/userFileRemoval.h"
#include "common/func/userFileWrite.h"
#include "device/core/preset_folder.h"
#include "device/core/preset_load_report.h"
#include "device/settings/core/unit_operations.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"

#include <QDir>

namespace {

QString selectedPath(const SettingsState &st)
{
    return QDir(st.presetFolder).filePath(st.selectedFileName);
}

// Writes the shown channel's preset under a name of the folder, and lists the folder again.
void writePreset(const SettingsSessionPtr &s, const QString &name)
{
    const SettingsState &st = s->state;
    const PresetFormat &format = *s->description->preset;
    const QByteArray bytes = format.fileBytes(st);
    // A file its load would refuse is not written: the message says which value stands in the way.
    if (const std::optional<PresetRefusal> refusal = format.refusalOfSaved(bytes)) {
        logPresetSaveRefusal(QDir(st.presetFolder).filePath(name), *refusal);
        textUpdate(s, presetSaveRefusalText(*refusal));
        return;
    }
    // A file error is the file's, not the device's: the message says why it was not saved.
    const FileFault fault =
        st.presetFolder.isEmpty() ? FileFault::Other : writeUserFile(QDir(st.presetFolder).filePath(name), bytes);
    textUpdate(s, fault == FileFault::None ? texts().main2.presetSaved : fileSaveErrorText(fault));
    listFiles(*s);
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

// Values on show that were not read are not saved as the device's; the message says so, where the
// read error already on the line would make the click look ignored. That comes first: choosing a
// file would not let them be saved.
QCoro::Task<> savePreset(SettingsSessionPtr s)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.channelRead)
        textUpdate(s, presetUnreadSaveText());
    else if (s->state.selectedFileIndex < 0)
        textUpdate(s, texts().main2.errFileSelect);
    else
        writePreset(s, s->state.selectedFileName);
}

QCoro::Task<> savePresetAs(SettingsSessionPtr s)
{
    if (!s->state.channelRead) {
        textUpdate(s, presetUnreadSaveText());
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
    // Another preset of that name is kept unless the user says to replace it.
    if (!s->state.presetFolder.isEmpty()
        && !co_await mayReplace(QDir(s->state.presetFolder).filePath(*name), *name, s->askQuestion))
        co_return;
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.channelRead)
        textUpdate(s, presetUnreadSaveText());
    else
        writePreset(s, *name);
}

QCoro::Task<> deletePreset(SettingsSessionPtr s)
{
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

// The keyboard layout the shown keys are named in, for a refusal that names a key.
QString layoutNameOf(const SettingsSession &s)
{
    const QStringList layouts = s.description->labelsOf(QStringLiteral("keyboard"));
    return layouts.value(s.state.layout.index, layouts.value(0));
}

// The engine's steps of a preset load of the file at `path`, inside the turn the load holds.
class LoadSteps : public PresetLoadSteps {
public:
    LoadSteps(SettingsSessionPtr s, QString path) : _s(std::move(s)), _path(std::move(path)) {}

    const SettingsState &state() const override { return _s->state; }

    void refuse(const PresetRefusal &refusal, RefusalForm form) override
    {
        logPresetRefusal(_path, refusal, layoutNameOf(*_s));
        textUpdate(_s, presetRefusalText(refusal, form, layoutNameOf(*_s)));
    }

    QCoro::Task<bool> write(QString command) override { return writeChecked(_s, command); }

    QCoro::Task<bool> writeKey(QString name, QString keyString) override
    {
        return writeBulkKey(_s, std::move(name), std::move(keyString), nullptr);
    }

    std::optional<int> choiceStoring(const QString &param, int saved) const override
    {
        const ModelSetting *row = _s->description->write(param);
        return row ? ::choiceStoring(*row, _s->channel(), saved) : std::nullopt;
    }

    QCoro::Task<bool> writeParameter(QString param, int choice) override
    {
        return writeParameterInTurn(_s, std::move(param), choice);
    }

    QCoro::Task<bool> reloadUnit() override
    {
        unitChangedByDevice(*_s);
        // Part of the preset load: the load's outcome says what became of the preset.
        return loadChannelInTurn(_s, _s->newestLoad, _s->channel(), nullptr, LoadKind::Quiet);
    }

private:
    SettingsSessionPtr _s;
    QString _path;
};

}  // namespace

QCoro::Task<> loadPreset(SettingsSessionPtr s)
{
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (refusedForAnotherDevice(s))
        co_return;
    const QString path = selectedPath(s->state);
    LoadSteps steps(s, path);
    const PresetLoadOutcome outcome = co_await s->description->preset->load(steps, path);
    // Shown after every step of the load, the read-back of a key that failed included, so it keeps
    // its full time; a failed read-back's error comes back once it has gone.
    if (outcome.end == PresetLoadEnd::Loaded)
        textUpdate(s, reportPresetLoaded(path, outcome.leftOut));
    else if (outcome.end == PresetLoadEnd::Stopped)
        textUpdate(s, reportPresetStop(path, outcome.stop));
    else if (outcome.end == PresetLoadEnd::NotApplied)
        textUpdate(s, reportPresetNotApplied(path, outcome.notApplied));
}
