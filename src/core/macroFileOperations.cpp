// The macro editor's file operations: listing the folder, Save, Save as, Delete and reading a file.

#include "common/func/listSelection.h"
#include "common/func/nothingToDo.h"
#include "core/macroEditorLogic.h"
#include "core/macroEditorSession.h"
#include "core/macroFile.h"
#include "core/macroFileRefusal.h"
#include "core/macroFolder.h"
#include "common/func/webAccess.h"
#include "common/func/fileNameRules.h"
#include "common/func/replaceQuestion.h"
#include "i18n/fileTexts.h"
#include "i18n/localeSettings.h"

namespace {

// Writes the macro under a name of the folder; the status says whether it was saved.
void saveAs(MacroEditorSession &s, const QString &name)
{
    const MacroEditorState &st = s.state;
    // A file error is the file's, not the device's: the message says why it was not saved.
    const FileFault fault = writeMacroFile(st.macroFolder, name, macroFileText(st.deviceName, s.document()));
    s.textUpdate(fault == FileFault::None ? texts().macro.saved : fileSaveErrorText(fault));
    // Listing again puts a newly made file in fileList. The selection is kept by name, so a Save
    // keeps its row.
    listMacroFolder(s);
}

QCoro::Task<> askAndSave(MacroSessionPtr s)
{
    const QString label = texts().macro.inputFile;
    const QString initial;
    // A dialog closed without an answer and Cancel ("") both end the step here, as does a page
    // closed while the dialog was open.
    const std::optional<QString> name = co_await s->askText(label, initial);
    if (!name || name->isEmpty() || !s->shown())
        co_return;
    if (!isPortableFileName(*name)) {
        s->textUpdate(fileNameRefusalText(*name));
        co_return;
    }
    // Another macro of that name is kept unless the user says to replace it.
    const QString path = macroFilePath(s->state.macroFolder, *name);
    // A name that is not a plain file name gives an empty path and skips the replace question;
    // saveAs then reports the failed write. A page closed during the question also ends the step.
    if (!path.isEmpty() && (!co_await mayReplace(path, *name, s->askQuestion) || !s->shown()))
        co_return;
    saveAs(*s, *name);
}

QCoro::Task<> askAndDelete(MacroSessionPtr s)
{
    // The name is taken before the await, because the selection may change while the question is
    // open.
    const QString name = s->state.selectedFileName;
    const QString question = texts().dialogDelete;
    const std::optional<bool> yes = co_await s->askQuestion(question);
    MacroEditorState &st = s->state;
    // The question named the selected file; the file is deleted only if it is still the one.
    if (yes != true || !s->shown() || st.selectedFileName != name)
        co_return;
    // On failure the folder is listed again so the list shows what is actually there.
    if (const FileFault fault = deleteMacroFile(st.macroFolder, name); fault != FileFault::None) {
        s->textUpdate(fileDeleteErrorText(fault));
        listMacroFolder(*s);
        co_return;
    }
    const int index = int(st.fileList.indexOf(name));
    if (index >= 0)
        st.selectedFileName = selectionAfterRemoving(st.fileList, index);
    s->textUpdate(texts().macro.deleted);
    listMacroFolder(*s);
}

// The selected file's content; nothing when it is refused, which is logged and shown.
std::optional<MacroFileContent> readSelectedFile(MacroEditorSession &s)
{
    const MacroEditorState &st = s.state;
    const FileReadResult file = readMacroFileBytes(st.macroFolder, st.selectedFileName);
    MacroFileRead read;
    if (file.ok()) {
        // The mode line must lie in 0..modeNames.size() - 1 of the current profile.
        read = readMacroFileText(file.data, st.deviceName, int(st.modeNames.size()));
    } else {
        // A file that cannot be read keeps the default fault, Unreadable, and carries the file
        // fault and the size limit for its message.
        MacroFileRefusal unreadable;
        unreadable.fileFault = file.fault;
        unreadable.sizeLimit = largestMacroFile;
        read.refusal = unreadable;
    }
    if (read.refusal) {
        // The log gets the path in English; the status gets the message in the language in use.
        logMacroFileRefusal(macroFilePath(st.macroFolder, st.selectedFileName), *read.refusal);
        s.textUpdate(macroFileRefusalText(*read.refusal));
    }
    return read.content;
}

}  // namespace

void listMacroFolder(MacroEditorSession &s)
{
    MacroEditorState &st = s.state;
    // The folder is worked out again on every listing, and an empty folder path gives an empty
    // list. Example: with "b" selected in [a, b, c], deleting "a" leaves [b, c], and the index
    // moves from 1 to 0. A name that is gone is cleared.
    st.macroFolder = macroFolderPath(getCurrentFolder(), st.deviceName);
    st.fileList = st.macroFolder.isEmpty() ? QStringList() : listMacroFiles(st.macroFolder);
    st.selectedFileIndex = st.selectedFileName.isEmpty() ? -1 : int(st.fileList.indexOf(st.selectedFileName));
    if (st.selectedFileIndex < 0)
        st.selectedFileName.clear();
    s.redraw();
}

void MacroEditorLogic::loadFiles() { listMacroFolder(*_session); }

void MacroEditorLogic::saveMacrofile()
{
    MacroEditorSession &s = *_session;
    // While the busy overlay is up, no file operation runs.
    if (s.state.loading)
        return;
    // Save needs steps and a selected file, and it writes over that file without asking.
    if (s.state.macroSteps.isEmpty())
        s.textUpdate(texts().macro.errCommand);
    else if (s.state.selectedFileIndex < 0)
        s.textUpdate(texts().macro.errFile);
    else
        saveAs(s, s.state.selectedFileName);
}

QCoro::Task<> MacroEditorLogic::saveAsMacrofile()
{
    // Without the dialog there is nothing to ask, so the operation ends at once.
    if (_session->state.loading || !_session->askText)
        return nothing();
    if (_session->state.macroSteps.isEmpty()) {
        _session->textUpdate(texts().macro.errCommand);
        return nothing();
    }
    // The session pointer is handed over, so the step keeps the state alive after the page is
    // gone.
    return askAndSave(_session);
}

QCoro::Task<> MacroEditorLogic::deleteMacrofile()
{
    if (_session->state.loading || !_session->askQuestion)
        return nothing();
    if (_session->state.selectedFileIndex < 0) {
        _session->textUpdate(texts().macro.errFile);
        return nothing();
    }
    return askAndDelete(_session);
}

void MacroEditorLogic::readMacroFile(int index)
{
    // The file is selected first, so a double tap selects it even when reading it is refused.
    selectFile(index);
    MacroEditorState &st = _session->state;
    if (st.loading || st.selectedFileIndex < 0)
        return;
    // The profile gives the mode's command list below; without it no file is read.
    if (!st.profile) {
        _session->textUpdate(texts().macro.errDevice);
        return;
    }
    const std::optional<MacroFileContent> content = readSelectedFile(*_session);
    if (!content)
        return;
    // The file replaces the repeat count, mode, command list and steps. The release wait is not in
    // the file and stays as it was. Command and step selections are cleared because their rows no
    // longer match.
    st.iterations = content->iterations;
    st.iterationText = content->iterationText;
    st.iterationInvalid = false;
    st.macroMode = content->mode;
    st.commandList = commandListFor(*st.profile, content->mode);
    st.macroSteps = content->steps;
    st.selectedCommandIndex = -1;
    st.selectedStepIndex = -1;
    _session->textUpdate(texts().macro.loaded);
    _session->redraw();
}
