#pragma once

// What the macro editor's operations share: the page's state and the ways to ask the user, kept
// alive by every step that works on it, so a step may end after its page is gone.

#include "common/func/statusMessageTime.h"
#include "core/macroEditorLogic.h"
#include "device/settings/core/device_key_names.h"

#include <QPointer>

#include <memory>

struct MacroEditorSession {
    MacroEditorState state;
    QPointer<MacroEditorLogic> view;  // null once the page is gone
    MacroEditorLogic::KeyPicker pickKey;
    MacroEditorLogic::TextDialog askText;
    MacroEditorLogic::QuestionDialog askQuestion;
    // The layout of the device the screen that opened the page reads; without one (no screen), the
    // key list the page was given.
    DeviceKeyNamesSource deviceKeyNames;

    bool shown() const { return !view.isNull(); }
    void redraw()
    {
        if (view)
            emit view->changed();
    }
    // Dropped once the page is gone.
    void textUpdate(const QString &text, int seconds = statusMessageSeconds)
    {
        if (view)
            view->textUpdate(text, seconds);
    }
    MacroDocument document() const
    {
        return {state.macroMode, state.iterations, state.writeKeyReleaseWait, state.macroSteps};
    }
};

using MacroSessionPtr = std::shared_ptr<MacroEditorSession>;

// The transfer to a slot (the slot button's label) and the slot file after it.
QCoro::Task<> transferMacro(MacroSessionPtr s, QString slot);
// Lists the folder again; the selection follows its name.
void listMacroFolder(MacroEditorSession &s);
