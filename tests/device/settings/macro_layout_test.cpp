// A macro written from the macro editor a settings screen opened goes out under the keyboard layout
// the device holds, as the screen's key writes do: while the screen does not know it, the transfer
// is refused with its reason (shown in the language in use and logged) and nothing is sent; once
// the device has said it, the steps' keys go out in its codes. Driven as a user would against the
// emulated firmware of a three-digit and a four-digit model.
#include "read_rig.h"
#include "support/languageScope.h"
#include "support/waitUntil.h"

#include "common/func/appLogger.h"
#include "common/widget/navigationStack.h"
#include "core/macroDocument.h"
#include "core/macroEncoder.h"
#include "core/macroFolder.h"
#include "device/deviceSetting.h"
#include "i18n/layoutTexts.h"
#include "macroEditor.h"

#include <QListWidget>
#include <QTest>

// A namespace of its own: the test files of a folder are compiled together.
namespace macroLayout {

constexpr int azerty = 2;
const QString macroName = QStringLiteral("press-a");

class MacroLayout : public ReadRigFixture {
protected:
    // The macro "Press Key => a" in the model's macro folder.
    static MacroDocument placeMacro(const QString &model)
    {
        const QString folder = macroFolderPath(getCurrentFolder(), model);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_EQ(writeMacroFile(folder, macroName, model.toUtf8() + "\n1\n1\n0\nPress Key => a"), FileFault::None);
        return {1, 1, 50, {QStringLiteral("Press Key => a")}};
    }
    // The editor opened from the screen's left panel, the macro read from its file.
    static MacroEditor *openEditor(ReadRig &r)
    {
        r.rig->click(QStringLiteral("macroEditorButton"));
        auto *editor = qobject_cast<MacroEditor *>(r.rig->stack->top());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        const qsizetype row = editor->state().fileList.indexOf(macroName);
        EXPECT_GE(row, 0);
        editor->macroLogic().readMacroFile(int(row));
        EXPECT_EQ(editor->state().macroSteps, QStringList{QStringLiteral("Press Key => a")});
        return editor;
    }
    // A slot button pressed; waits until the transfer has said how it went.
    static QString writeToSlot(ReadRig &r, MacroEditor *editor)
    {
        QTest::mouseClick(r.rig->shown(QStringLiteral("slotButton1")), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !editor->statusText().isEmpty() && !editor->state().loading; }, 10000));
        return editor->statusText();
    }
    static void backToScreen(ReadRig &r)
    {
        QTest::mouseClick(r.rig->shown(QStringLiteral("backHomeButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return r.rig->stack->top() == r.rig->host.data(); }));
    }
};

// A device that holds azerty, whose first load never heard the layout (the Varrin's stopped at an
// unanswered "version;", before the question): the macro is refused (nothing sent), saying so in
// English and Japanese; after a read that heard azerty it goes out in azerty's codes, not in those
// of the screen's start guess.
TEST_F(MacroLayout, AMacroIsRefusedWhileTheLayoutIsUnknownAndSentUnderTheOneTheDeviceSaid)
{
    const std::pair<const char *, const char *> cases[] = {{"zorv-varrin", "version;"}, {"zorv-hollin", "keyboard;"}};
    for (const auto &[m, unanswered] : cases) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        const MacroDocument macro = placeMacro(model);
        const MacroEncoding underAzerty = encodeMacro(macro, 1, d.profile, *keyNamesForLayout(d.keySet, azerty));
        const MacroEncoding underGuess = encodeMacro(macro, 1, d.profile, *keyNamesForLayout(d.keySet, startLayout));
        ASSERT_FALSE(underAzerty.refused());
        ASSERT_NE(underAzerty.commands, underGuess.commands);

        ReadRig r = rigOf(model);
        r.registers->insert(d.write(QStringLiteral("keyboard"))->reg, azerty);
        r.rig->firmware->silences.insert(unanswered, 5);
        r.rig->openUnchecked();
        ASSERT_EQ(r.rig->lastStatus(), text().readError);

        for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
            const LanguageScope language(locale);
            MacroEditor *editor = openEditor(r);
            ASSERT_NE(editor, nullptr);
            const qsizetype logged = AppLogger::logs().size();
            r.rig->forget();
            EXPECT_EQ(writeToSlot(r, editor), layoutTexts(locale).macroNotSent);
            EXPECT_EQ(r.rig->sent(), QList<QByteArray>());
            EXPECT_TRUE(AppLogger::logs().mid(logged).join('\n').contains(
                "Macro not written to slot 1: " + layoutTexts(AppLocale::en).macroNotSent));
            EXPECT_EQ(editor->state().macroSteps, QStringList{QStringLiteral("Press Key => a")});  // kept
            backToScreen(r);
        }

        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
        MacroEditor *editor = openEditor(r);
        ASSERT_NE(editor, nullptr);
        r.rig->forget();
        EXPECT_EQ(writeToSlot(r, editor), texts().macro.written);
        QList<QByteArray> expected;
        for (const QString &command : underAzerty.commands)
            expected.append(command.toLatin1());
        EXPECT_EQ(r.rig->sent(), expected);
        backToScreen(r);
    }
}

}  // namespace macroLayout
