/*
 * Drives the macro editor through the MacroLogic fixture. Each test opens a device by name and
 * queues answers for the key, text and yes/no dialogs. It then runs an editor action and checks
 * three things: the editor's state, the prompts recorded in asked, and the status texts. Answers
 * must be queued before the run call that consumes them; the case tables route each answer to the
 * queue its dialog reads. The steps, selections and mode carry over from one action to the next
 * within a test. Later checks therefore build on what earlier ones added.
 */
#include "macroRig.h"

#include "i18n/localeSettings.h"

#include "support/testFiles.h"

namespace {

using MacroEditing = MacroLogic;

TEST_F(MacroEditing, OpensWithTheModelsLists)
{
    open("zorv-hollin");
    // The hollin model opens in mode 1 with an iteration text of "1".
    EXPECT_EQ(state().macroMode, 1);
    EXPECT_EQ(state().iterationText, QStringLiteral("1"));
    EXPECT_EQ(state().commandList, (QStringList{"Press Key", "Release Key", "Write Key", "Wait msec", "Wait sec", "Macro"}));
    EXPECT_EQ(state().modeNames.size(), 5);
    // The hollin model opens with six rows of macro buttons. The varrin model below opens with
    // two.
    EXPECT_EQ(state().macroButtonRows, 6);
    EXPECT_FALSE(state().avrdude());
    // The editor and the COM5 port are cleared, so the varrin open does not start from the first
    // device's editor or port.
    editor.reset();
    ports().removePort(QStringLiteral("COM5"));

    open("zorv-varrin");
    EXPECT_EQ(state().modeNames, (QStringList{"Momentary", "Alternate"}));
    EXPECT_EQ(state().releaseWaitText, QStringLiteral("50"));
    EXPECT_EQ(state().macroButtonRows, 2);
    EXPECT_TRUE(state().avrdude());
    // Opening lists the macro files, and listing creates the folder when it is missing.
    EXPECT_TRUE(QDir(folder()).exists()) << "the folder is made on listing";
}

TEST_F(MacroEditing, AnswersThatAddAStepAndAnswersThatAddNothing)
{
    // The command field holds indexes into the mode-1 list. Indexes 0 to 2 are key types and read
    // keyAnswers. Waits and Macro read textAnswers. A missing answer stands for a dismissed
    // dialog.
    struct Case {
        int command;  // position in the command list of mode 1
        std::optional<QString> answer;
        std::optional<QString> step;
        QString asked;
    };
    const QString msec = texts().macro.inputTimemSec;
    const QString sec = texts().macro.inputTimeSec;
    // The macro prompt is built for 60 macros, so "60" is accepted and "61" is not.
    const QString macro = texts().macro.inputMacroNum(60);
    const Case cases[] = {
        {0, "a", "Press Key => a", "key::1"},
        {2, "L-Ctrl + L-Shift + k", "Write Key => k", "key::1"},
        {0, "Macro.5", "Macro => Macro.5", "key::1"},
        {1, "", std::nullopt, "key::1"},
        {1, std::nullopt, std::nullopt, "key::1"},
        {3, "150", "Wait msec => 150", msec + ":0"},
        {3, "007", "Wait msec => 7", msec + ":0"},
        {3, "abc", std::nullopt, msec + ":0"},
        {3, "0", std::nullopt, msec + ":0"},
        {3, "-5", std::nullopt, msec + ":0"},
        {3, "", std::nullopt, msec + ":0"},
        {4, std::nullopt, std::nullopt, sec + ":0"},
        {4, "30", "Wait sec => 30", sec + ":0"},
        {5, "60", "Macro => Macro.60", macro + ":1"},
        {5, "0", std::nullopt, macro + ":1"},
        {5, "61", std::nullopt, macro + ":1"},
    };
    open("zorv-hollin");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer.value_or("<none>").toStdString());
        // Steps pile up across the cases in one editor, so the expected list is the current list
        // plus the step this case should add.
        QStringList expected = state().macroSteps;
        if (c.step)
            expected.append(*c.step);
        asked.clear();
        (c.command <= 2 ? keyAnswers : textAnswers).push_back(c.answer);
        run(editor->addCommand(c.command));
        EXPECT_EQ(state().macroSteps, expected);
        EXPECT_EQ(asked, QStringList{c.asked});
        // The selected command follows the one added, even when the answer adds no step.
        EXPECT_EQ(state().selectedCommandIndex, c.command);
    }
    // The Write steps of the trigger modes keep their modifiers.
    editor->changeIterationMode(QStringLiteral("DualTrigger"));
    keyAnswers = {QStringLiteral("L-Shift + a"), QString()};
    run(editor->addCommand(0));
    run(editor->addCommand(1));
    EXPECT_EQ(state().macroSteps.last(), QStringLiteral("Press Write => L-Shift + a"));
    EXPECT_EQ(asked.mid(asked.size() - 2), (QStringList{"key::0", "key::0"}));
}

TEST_F(MacroEditing, EditsReplaceInPlaceOrLeaveTheStep)
{
    struct Case {
        QString step;
        std::optional<QString> answer;
        QString after;
        QString asked;
    };
    const QString msec = texts().macro.inputTimemSec;
    const QString macro = texts().macro.inputMacroNum(60);
    // The text in the dialog starts from the step's current value. A refused or empty answer
    // leaves the step as it was. A key answer holding a macro key turns a Release Key step into a
    // Macro step.
    const Case cases[] = {
        {"Press Key => a", "L-Shift + b", "Press Key => b", "key:a:1"},
        {"Press Key => a", "", "Press Key => a", "key:a:1"},
        {"Release Key => a", "Macro.3", "Macro => Macro.3", "key:a:1"},
        {"Wait msec => 100", "250", "Wait msec => 250", msec + ":100"},
        {"Wait msec => 100", "0", "Wait msec => 100", msec + ":100"},
        {"Wait msec => 100", std::nullopt, "Wait msec => 100", msec + ":100"},
        {"Macro => Macro.3", "Macro.3", "Macro => Macro.3", macro + ":Macro.3"},  // the unchanged initial text
        {"Macro => Macro.3", "7", "Macro => Macro.7", macro + ":Macro.3"},
        {"Macro => Macro.3", "", "Macro => Macro.3", macro + ":Macro.3"},
        {"Press Write => L-Shift + a", "b", "Press Write => b", "key::0"},  // starts from an empty key
        {"Tap Write => L-Shift + a", "L-Ctrl + b", "Tap Write => L-Ctrl + b", "key:L-Shift + a:0"},
        {"Tap Write => L-Shift + a", std::nullopt, "Tap Write => L-Shift + a", "key:L-Shift + a:0"},
    };
    open("zorv-hollin");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        keyAnswers.clear();
        textAnswers.clear();
        asked.clear();
        // The file lines are the device name, the iteration count, the mode and 0, then one step
        // per line. The edited step sits between two fixed steps. This shows it is replaced at
        // index 1 while its neighbours stay put. Rewriting the file each case resets the editor's
        // steps.
        QByteArray file = "zorv-hollin\n1\n1\n0\nPress Key => x\n" + c.step.toUtf8() + "\nPress Key => y";
        ASSERT_TRUE(putFile(QDir(folder()).filePath("e"), file));
        // The folder is listed again before the read, so "e" is the file at index 0.
        editor->loadFiles();
        editor->readMacroFile(0);
        (c.asked.startsWith("key") ? keyAnswers : textAnswers).push_back(c.answer);
        run(editor->editCommand(1));
        EXPECT_EQ(state().macroSteps, (QStringList{"Press Key => x", c.after, "Press Key => y"}));
        EXPECT_EQ(asked, QStringList{c.asked});
        // The edited step stays selected.
        EXPECT_EQ(state().selectedStepIndex, 1);
    }
}

TEST_F(MacroEditing, InsertPositionsDeletionAndModeChanges)
{
    open("zorv-hollin");
    // Three answers feed the Press Key adds. The fourth feeds the Release Key added after the
    // position change.
    keyAnswers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("n")};
    for (int i = 0; i < 3; ++i)
        run(editor->addCommand(0));
    editor->selectStep(1);
    // With step 1 selected, this position puts the new step at index 1 and pushes b and c down.
    editor->changeAddPosition(QStringLiteral("Avobe"));
    run(editor->addCommand(1));
    EXPECT_EQ(state().macroSteps, (QStringList{"Press Key => a", "Release Key => n", "Press Key => b", "Press Key => c"}));
    EXPECT_EQ(state().selectedStepIndex, 1) << "the selection stays on its index, now the new step";

    // Deleting asks first; only yes deletes.
    questionAnswers = {false, std::nullopt, true};
    run(editor->deleteCommand());
    run(editor->deleteCommand());
    EXPECT_EQ(state().macroSteps.size(), 4);
    run(editor->deleteCommand());
    EXPECT_EQ(state().macroSteps, (QStringList{"Press Key => a", "Press Key => b", "Press Key => c"}));
    // Deleting the last step, at index 2, moves the selection to index 1.
    editor->selectStep(2);
    questionAnswers = {true};
    run(editor->deleteCommand());
    EXPECT_EQ(state().selectedStepIndex, 1) << "the last one went: the new last is selected";

    // A mode change keeps the steps and clears both selections.
    editor->selectCommand(2);
    editor->changeIterationMode(QStringLiteral("DualTrigger"));
    EXPECT_EQ(state().macroMode, 2);
    EXPECT_EQ(state().commandList, (QStringList{"Press Write", "Release Write"}));
    EXPECT_EQ(state().macroSteps.size(), 2);
    EXPECT_EQ(state().selectedStepIndex, -1);
    EXPECT_EQ(state().selectedCommandIndex, -1);
    statuses.clear();
    // With no step selected, delete shows only errSelectCommand.
    run(editor->deleteCommand());
    EXPECT_EQ(shown(), QStringList{texts().macro.errSelectCommand});
    EXPECT_EQ(state().macroSteps.size(), 2);

    editor->selectStep(0);
    // Deleting step 0 leaves b selected at index 0, so the second yes removes it as well.
    questionAnswers = {true, true};
    run(editor->deleteCommand());
    run(editor->deleteCommand());
    EXPECT_TRUE(state().macroSteps.isEmpty());
    EXPECT_EQ(state().selectedStepIndex, -1) << "the only step went: no selection";
}

TEST_F(MacroEditing, NumberFieldsKeepTheirLastInteger)
{
    open("zorv-varrin");
    // Each text goes into both number fields. A text that parses as an integer, negative ones
    // included, sets the value. A text that does not parse only raises the invalid flag, so -3
    // stays through "x1" and "".
    for (const auto &[text, invalid, value] : {std::tuple{"12", false, 12}, {"-3", false, -3}, {"x1", true, -3},
                                               {"", true, -3}, {"300", false, 300}}) {
        editor->setIterationText(QString::fromLatin1(text));
        EXPECT_EQ(state().iterationInvalid, invalid) << text;
        EXPECT_EQ(state().iterations, value) << text;
        editor->setReleaseWaitText(QString::fromLatin1(text));
        EXPECT_EQ(state().releaseWaitInvalid, invalid) << text;
        EXPECT_EQ(state().writeKeyReleaseWait, value) << text;
    }
}

}  // namespace
