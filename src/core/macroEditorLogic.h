#pragma once

#include "core/macroDocument.h"
#include "core/macroEditorState.h"

#include "common/func/pageLogic.h"
#include "device/settings/core/device_key_names.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

struct MacroEditorSession;

// The macro editor's logic: the macro being composed, its files and its transfer to a slot of the
// device. The page draws from state() on changed() and supplies the key picker and the two dialogs.
//
// Operations that ask the user return a step that ends when the answer has been acted on; the page
// starts them and does not wait. Once this object is gone a transfer already started still sends
// every write and saves its slot file, but reports nothing and touches no page.
class MacroEditorLogic : public PageLogic {
    Q_OBJECT
public:
    // The key selection page: the chosen key string, nothing for Cancel. singleKey 1: no modifiers.
    using KeyPicker = std::function<QCoro::Task<std::optional<QString>>(QString initialKey, int singleKey)>;
    // A line of text: the typed text for OK, "" for Cancel, nothing when closed otherwise.
    using TextDialog = std::function<QCoro::Task<std::optional<QString>>(QString label, QString initialText)>;
    // A yes/no question: nothing when closed without an answer (taken as no).
    using QuestionDialog = std::function<QCoro::Task<std::optional<bool>>(QString message)>;

    MacroEditorLogic(QString address, QString deviceName, QStringList keyList, QObject *parent = nullptr);
    ~MacroEditorLogic() override;

    const MacroEditorState &state() const;
    void setSeams(KeyPicker pickKey, TextDialog askText, QuestionDialog askQuestion);
    // Where a transfer takes its key names from: the layout of the device on the port, asked when
    // the transfer starts; one the screen does not know refuses the transfer.
    void setDeviceKeyNames(DeviceKeyNamesSource source);

    // Takes the model's lists from the catalogue and lists the macro folder.
    void open();

    void selectFile(int index);  // anything outside the list clears the selection
    void selectCommand(int index);
    void selectStep(int index);

    // A double tap on an entry of the command list: selects it and asks for the new step.
    QCoro::Task<> addCommand(int commandIndex);
    // A double tap on a step: selects it and asks for its new argument.
    QCoro::Task<> editCommand(int stepIndex);
    QCoro::Task<> deleteCommand();
    // A step dragged from row `from` and dropped before row `dropAt`.
    void moveCommand(int from, int dropAt);

    void changeIterationMode(const QString &modeName);
    void changeAddPosition(const QString &positionName);
    void setIterationText(const QString &text);
    void setReleaseWaitText(const QString &text);

    // A slot button: checks the macro, builds every command and the slot file's text, then writes
    // the slot under the busy overlay and saves the slot file. slot is the button's label.
    QCoro::Task<> flashMacro(QString slot);

    void loadFiles();
    void saveMacrofile();
    QCoro::Task<> saveAsMacrofile();
    QCoro::Task<> deleteMacrofile();
    // A double tap on a file name: selects it and reads it into the editor.
    void readMacroFile(int index);

private:
    std::shared_ptr<MacroEditorSession> _session;
};
