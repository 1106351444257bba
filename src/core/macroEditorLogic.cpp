/*
 * Drives the macro editor page. The logic object owns a shared session holding the editor state,
 * the dialog seams and a redraw hook; each user action edits that state and redraws. Adding,
 * editing and deleting steps are coroutines that ask the user through the seams and hold the
 * session by shared pointer, so it stays alive while a dialog is open. After each await they check
 * that the page is still shown and that the step is unchanged before applying the answer. open()
 * fills the state from the model's profile, and step edits and transfers are refused while
 * loading.
 */
#include "core/macroEditorLogic.h"

#include "common/const/choiceLists.h"
#include "common/func/nothingToDo.h"
#include "core/macroEditorSession.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

// False when there is no profile, so an unknown model takes the non-avrdude path.
bool MacroEditorState::avrdude() const { return profile && isAvrdude(*profile); }

namespace {

QString waitLabel(const QString &type)
{
    // Any type other than "Wait msec" gets the seconds label.
    return type == StepTypes::waitMsec ? texts().macro.inputTimemSec : texts().macro.inputTimeSec;
}

// The step made from the user's answer for a step type, or nothing: Cancel, an empty key, a number
// out of range. `current` is the step's argument when editing, nothing when adding. (Every argument
// of an awaited call is a named local: g++ 12 mishandles temporaries made inside co_await.)
QCoro::Task<std::optional<QString>> askForStep(MacroSessionPtr s, QString type, std::optional<QString> current)
{
    // Read before any await; it gives both the macro-number label and the upper bound of the
    // range.
    const int slotCount = int(s->state.macroSlots.size());
    if (isKeyStepType(type)) {
        // Without a key picker the step cannot be asked for, so no step is made.
        if (!s->pickKey)
            co_return std::nullopt;
        const QString initial = current.value_or(QString());
        const std::optional<QString> answer = co_await s->pickKey(initial, 1);
        // Cancel becomes an empty answer, which keyStepFromAnswer refuses.
        co_return keyStepFromAnswer(type, answer.value_or(QString()));
    }
    if (isWriteStepType(type)) {
        if (!s->pickKey)
            co_return std::nullopt;
        // Press Write and Release Write start from an empty key even when edited.
        QString initial;
        if (current && !dualTriggerItem().contains(type))
            initial = *current;
        const std::optional<QString> answer = co_await s->pickKey(initial, 0);
        // Unlike key steps, the whole answer is kept, with nothing cut off at a separator.
        if (!answer || answer->isEmpty())
            co_return std::nullopt;
        co_return stepText(type, *answer);
    }
    // Wait and Macro steps need the text dialog; without it they make no step.
    if (!s->askText)
        co_return std::nullopt;
    if (isWaitStepType(type)) {
        const QString label = waitLabel(type);
        // When adding, the field starts at "0", which waitFromAnswer refuses if it is left
        // unchanged.
        const QString initial = current.value_or(QStringLiteral("0"));
        const std::optional<QString> answer = co_await s->askText(label, initial);
        const std::optional<int> wait = waitFromAnswer(answer.value_or(QString()));
        if (!wait)
            co_return std::nullopt;
        co_return stepText(type, QString::number(*wait));
    }
    if (type == StepTypes::macro) {
        const QString label = texts().macro.inputMacroNum(slotCount);
        // When adding, the field starts at slot "1".
        const QString initial = current.value_or(QStringLiteral("1"));
        const std::optional<QString> answer = co_await s->askText(label, initial);
        const std::optional<int> number = macroNumberFromAnswer(answer.value_or(QString()), slotCount);
        if (!number)
            co_return std::nullopt;
        co_return stepText(StepTypes::macro, QStringLiteral("Macro.") + QString::number(*number));
    }
    // Any type not recognised above makes no step.
    co_return std::nullopt;
}

QCoro::Task<> addStep(MacroSessionPtr s, QString type)
{
    const std::optional<QString> adding;
    const std::optional<QString> step = co_await askForStep(s, type, adding);
    // The answer is dropped if the page closed while the dialog was open. The insert uses the
    // selection and add position as they are after the dialog, not as they were before it.
    if (!step || !s->shown())
        co_return;
    MacroEditorState &st = s->state;
    insertStep(st.macroSteps, st.selectedStepIndex, st.addPosition, *step);
    s->redraw();
}

QCoro::Task<> editStep(MacroSessionPtr s, int index, QString before)
{
    // A step text without a separator has no type to ask about, so it cannot be edited.
    const std::optional<MacroStep> parts = splitStep(before);
    if (!parts)
        co_return;
    const QString type = parts->type;
    const std::optional<QString> current = parts->argument;
    const std::optional<QString> step = co_await askForStep(s, type, current);
    MacroEditorState &st = s->state;
    // The step must still be the one asked about.
    if (!step || !s->shown() || !validIndex(st.macroSteps, index) || st.macroSteps[index] != before)
        co_return;
    st.macroSteps[index] = *step;
    s->redraw();
}

QCoro::Task<> deleteStep(MacroSessionPtr s)
{
    // The index is remembered so that the answer applies only if the same step is still selected
    // afterwards.
    const int index = s->state.selectedStepIndex;
    if (!validIndex(s->state.macroSteps, index)) {
        // With nothing selected, a status text asks for a selection and no question is shown.
        s->textUpdate(texts().macro.errSelectCommand);
        co_return;
    }
    const QString chosen = s->state.macroSteps[index];
    if (!s->askQuestion)
        co_return;
    const QString question = texts().dialogDelete;
    const std::optional<bool> yes = co_await s->askQuestion(question);
    MacroEditorState &st = s->state;
    // Comparing the optional with true means both Cancel (nothing) and No end here.
    if (yes != true || !s->shown() || st.selectedStepIndex != index || !validIndex(st.macroSteps, index) ||
        st.macroSteps[index] != chosen)
        co_return;
    // removeStep returns the selection after the removal: -1 for an empty list, one up when the
    // last step went.
    st.selectedStepIndex = removeStep(st.macroSteps, index);
    s->redraw();
}


// A number field as the user types: the text is kept, an integer is taken at once, anything else
// marks the field and leaves the value as it was.
void takeNumber(const QString &text, QString &shown, bool &invalid, int &value)
{
    // The typed text is always kept, so the field shows exactly what was entered.
    shown = text;
    const std::optional<int> number = decimalValue(text);
    invalid = !number;
    // An invalid text keeps the last valid value, so a transfer would use that value while the
    // field is marked.
    if (number)
        value = *number;
}

}  // namespace

MacroEditorLogic::MacroEditorLogic(QString address, QString deviceName, QStringList keyList, QObject *parent)
    : PageLogic(parent), _session(std::make_shared<MacroEditorSession>())
{
    _session->view = this;
    MacroEditorState &st = _session->state;
    st.address = std::move(address);
    st.deviceName = std::move(deviceName);
    st.keyList = std::move(keyList);
}

MacroEditorLogic::~MacroEditorLogic() = default;

const MacroEditorState &MacroEditorLogic::state() const { return _session->state; }

void MacroEditorLogic::setSeams(KeyPicker pickKey, TextDialog askText, QuestionDialog askQuestion)
{
    _session->pickKey = std::move(pickKey);
    _session->askText = std::move(askText);
    _session->askQuestion = std::move(askQuestion);
}

void MacroEditorLogic::setDeviceKeyNames(DeviceKeyNamesSource source) { _session->deviceKeyNames = std::move(source); }

void MacroEditorLogic::open()
{
    MacroEditorState &st = _session->state;
    // The name is lower-cased for the registry lookup. With no profile, the slots, key codes,
    // commands and modes keep their current values.
    st.profile = DeviceRegistry::get(st.deviceName.toLower());
    if (st.profile) {
        st.macroSlots = st.profile->macroSlots;
        st.keyCodes = st.profile->keyCodes;
        st.commandList = commandListFor(*st.profile, st.macroMode);
        st.modeNames = modeNamesFor(*st.profile);
    }
    // Ten macro buttons per row, rounded up: 23 slots give 3 rows, and no slots give 0.
    st.macroButtonRows = int((st.macroSlots.size() + 9) / 10);
    st.iterationText = QString::number(st.iterations);
    st.releaseWaitText = QString::number(st.writeKeyReleaseWait);
    loadFiles();
}

void MacroEditorLogic::selectFile(int index)
{
    MacroEditorState &st = _session->state;
    const bool valid = validIndex(st.fileList, index);
    // An index outside the list clears the file selection rather than keeping the old one.
    st.selectedFileIndex = valid ? index : -1;
    st.selectedFileName = valid ? st.fileList[index] : QString();
    _session->redraw();
}

void MacroEditorLogic::selectCommand(int index)
{
    MacroEditorState &st = _session->state;
    st.selectedCommandIndex = validIndex(st.commandList, index) ? index : -1;
    _session->redraw();
}

void MacroEditorLogic::selectStep(int index)
{
    MacroEditorState &st = _session->state;
    st.selectedStepIndex = validIndex(st.macroSteps, index) ? index : -1;
    _session->redraw();
}

QCoro::Task<> MacroEditorLogic::addCommand(int commandIndex)
{
    // The command is selected even when the add is then refused.
    selectCommand(commandIndex);
    const MacroEditorState &st = _session->state;
    // The index is checked again because selectCommand only clears the selection for a bad index
    // and does not stop the call.
    if (st.loading || !validIndex(st.commandList, commandIndex))
        return nothing();
    return addStep(_session, st.commandList[commandIndex]);
}

QCoro::Task<> MacroEditorLogic::editCommand(int stepIndex)
{
    selectStep(stepIndex);
    const MacroEditorState &st = _session->state;
    if (st.loading || !validIndex(st.macroSteps, stepIndex))
        return nothing();
    // The current text is passed so that editStep can check, after the dialog, that the step has
    // not changed.
    return editStep(_session, stepIndex, st.macroSteps[stepIndex]);
}

QCoro::Task<> MacroEditorLogic::deleteCommand()
{
    if (_session->state.loading)
        return nothing();
    return deleteStep(_session);
}

void MacroEditorLogic::moveCommand(int from, int dropAt)
{
    MacroEditorState &st = _session->state;
    // Redraws only when moveStep actually moved a step.
    if (!st.loading && moveStep(st.macroSteps, from, dropAt))
        _session->redraw();
}

void MacroEditorLogic::changeIterationMode(const QString &modeName)
{
    MacroEditorState &st = _session->state;
    // The mode is the name's position in the model's mode list; an unknown name or a missing
    // profile changes nothing.
    const int mode = int(st.modeNames.indexOf(modeName));
    if (mode < 0 || !st.profile)
        return;
    st.macroMode = mode;
    st.commandList = commandListFor(*st.profile, mode);
    // The command list is rebuilt for the new mode, so both selections are cleared. The steps are
    // kept, even those the new mode does not offer.
    st.selectedCommandIndex = -1;
    st.selectedStepIndex = -1;
    _session->redraw();
}

void MacroEditorLogic::changeAddPosition(const QString &positionName)
{
    // Only the first name in positionAdding() means below (0); any other text, even an unknown
    // one, means above (1).
    _session->state.addPosition = positionName == positionAdding().first() ? 0 : 1;
    _session->redraw();
}

void MacroEditorLogic::setIterationText(const QString &text)
{
    MacroEditorState &st = _session->state;
    takeNumber(text, st.iterationText, st.iterationInvalid, st.iterations);
    _session->redraw();
}

void MacroEditorLogic::setReleaseWaitText(const QString &text)
{
    MacroEditorState &st = _session->state;
    takeNumber(text, st.releaseWaitText, st.releaseWaitInvalid, st.writeKeyReleaseWait);
    _session->redraw();
}

QCoro::Task<> MacroEditorLogic::flashMacro(QString slot)
{
    if (_session->state.loading)
        return nothing();  // one transfer at a time; the overlay stands in the user's way anyway
    return transferMacro(_session, std::move(slot));
}
