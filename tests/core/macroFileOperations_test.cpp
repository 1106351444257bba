#include "macroRig.h"
#include "i18n/fileTexts.h"

#include "i18n/localeSettings.h"

#include "core/macroFolder.h"

#include "support/readOnlyFolder.h"
#include "support/testFiles.h"

#include <QFile>

namespace {

class MacroFiles : public MacroLogic {
protected:
    // An editor with two steps composed.
    void composed(const QString &device = QStringLiteral("zorv-varrin"))
    {
        open(device);
        keyAnswers = {QStringLiteral("a"), QStringLiteral("a")};
        run(editor->addCommand(0));
        run(editor->addCommand(1));
        statuses.clear();
    }
    QString path(const QString &name) const { return QDir(folder()).filePath(name); }
    void saveAs(const QString &name)
    {
        textAnswers = {name};
        run(editor->saveAsMacrofile());
    }
    QString selected() const
    {
        const int index = state().selectedFileIndex;
        return index < 0 ? QStringLiteral("<none>") : state().fileList.value(index);
    }
};

TEST_F(MacroFiles, SaveAsTakesNamesNotPaths)
{
    composed();
    const QString separator = QStringLiteral("Error:A file name cannot hold / or \\.");
    const QString dots = QStringLiteral("Error:\".\" and \"..\" name folders, not files.");
    const std::pair<QString, QString> names[] = {
        {"../escape", separator}, {"a/b", separator}, {"a\\b", separator}, {".", dots}, {"..", dots},
        {"tab\there", "Error:A file name cannot hold control characters."}};
    for (const auto &[name, refusal] : names) {
        statuses.clear();
        saveAs(name);
        EXPECT_EQ(shown(), QStringList{refusal}) << name.toStdString();
    }
    EXPECT_TRUE(state().fileList.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(work.path()).filePath("user/macro/escape")));

    // Cancel and a dismissed dialog save nothing and say nothing.
    for (const std::optional<QString> &answer : {std::optional<QString>(QString()), std::optional<QString>()}) {
        statuses.clear();
        textAnswers = {answer};
        run(editor->saveAsMacrofile());
        EXPECT_TRUE(statuses.isEmpty());
    }
    saveAs(QStringLiteral("マクロ 1"));
    EXPECT_EQ(shown(), QStringList{texts().macro.saved});
    EXPECT_EQ(fileContent(path("マクロ 1")), QByteArray("zorv-varrin\n1\n1\n0\nPress Key => a\nRelease Key => a"));
}

TEST_F(MacroFiles, TheSelectionFollowsItsName)
{
    composed();
    for (const char *name : {"b", "d", "f"})
        saveAs(QString::fromLatin1(name));
    ASSERT_EQ(state().fileList, (QStringList{"b", "d", "f"}));
    editor->selectFile(1);  // "d"
    saveAs(QStringLiteral("a"));
    EXPECT_EQ(selected(), QStringLiteral("d")) << "save as put a file before it";
    run(editor->flashMacro(QStringLiteral("1")));
    ASSERT_EQ(state().fileList, (QStringList{"01", "a", "b", "d", "f"}));
    EXPECT_EQ(selected(), QStringLiteral("d")) << "the slot file put one more before it";

    // Deleting moves to the file that took its place, then to the new last, then to none.
    questionAnswers = {true};
    run(editor->deleteMacrofile());
    EXPECT_EQ(state().fileList, (QStringList{"01", "a", "b", "f"}));
    EXPECT_EQ(selected(), QStringLiteral("f"));
    questionAnswers = {true};
    run(editor->deleteMacrofile());
    EXPECT_EQ(selected(), QStringLiteral("b"));
    EXPECT_EQ(shown().last(), texts().macro.deleted);
    for (int i = 0; i < 3; ++i) {
        questionAnswers = {true};
        run(editor->deleteMacrofile());
    }
    EXPECT_TRUE(state().fileList.isEmpty());
    EXPECT_EQ(selected(), QStringLiteral("<none>"));

    // Only yes deletes; with nothing selected nothing is asked.
    saveAs(QStringLiteral("keep"));
    editor->selectFile(0);
    questionAnswers = {false, std::nullopt};
    run(editor->deleteMacrofile());
    run(editor->deleteMacrofile());
    EXPECT_EQ(state().fileList, QStringList{"keep"});
    editor->selectFile(-1);
    asked.clear();
    statuses.clear();
    run(editor->deleteMacrofile());
    editor->saveMacrofile();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(shown(), (QStringList{texts().macro.errFile, texts().macro.errFile}));
}

TEST_F(MacroFiles, SaveOverTheSelectedFileAndItsChecks)
{
    open("zorv-varrin");
    ASSERT_TRUE(putFile(path("old"), "zorv-varrin\n1\n1\n0\nPress Key => z"));
    editor->loadFiles();
    editor->selectFile(0);
    editor->saveMacrofile();
    EXPECT_EQ(shown(), QStringList{texts().macro.errCommand}) << "no steps comes first";
    keyAnswers = {QStringLiteral("q")};
    run(editor->addCommand(0));
    editor->saveMacrofile();
    EXPECT_EQ(shown().last(), texts().macro.saved);
    EXPECT_EQ(fileContent(path("old")), QByteArray("zorv-varrin\n1\n1\n0\nPress Key => q"));
}

TEST_F(MacroFiles, OnlyFilesAreListed)
{
    open("zorv-varrin");
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    ASSERT_TRUE(putFile(path("real"), "zorv-varrin\n1\n1\n0"));
    ASSERT_TRUE(QFile::link(path("real"), path("link")));
    editor->loadFiles();
    EXPECT_EQ(state().fileList, QStringList{"real"});
}

TEST_F(MacroFiles, AReadOnlyFolderSavesAndDeletesNothingAndSaysSo)
{
    composed();
    saveAs(QStringLiteral("kept"));
    std::optional<ReadOnlyFolder> readOnly(folder());
    if (!readOnly->holds())
        GTEST_SKIP() << "this file system lets every write through";
    statuses.clear();
    saveAs(QStringLiteral("new"));
    editor->selectFile(0);
    editor->saveMacrofile();
    questionAnswers = {true};
    run(editor->deleteMacrofile());
    run(editor->flashMacro(QStringLiteral("3")));
    readOnly.reset();
    const QString failed = fileSaveErrorText(FileFault::NoPermission);
    EXPECT_EQ(failed, QStringLiteral("Error:The file could not be saved. Permission was denied."));
    EXPECT_EQ(shown(), (QStringList{failed, failed, fileDeleteErrorText(FileFault::NoPermission), texts().macro.written}))
        << "the device has the macro; only its file could not be kept";
    EXPECT_EQ(state().fileList, QStringList{"kept"});
    EXPECT_EQ(selected(), QStringLiteral("kept"));
}

TEST_F(MacroFiles, ReadingAFile)
{
    open("zorv-hollin");
    keyAnswers = {QStringLiteral("a")};
    run(editor->addCommand(0));
    editor->setIterationText(QStringLiteral("9"));
    const MacroEditorState before = state();
    ASSERT_TRUE(putFile(path("other"), "zorv-varrin\n1\n1\n0\nPress Key => b"));
    ASSERT_TRUE(putFile(path("short"), "zorv-hollin\n1"));
    ASSERT_TRUE(putFile(path("words"), "zorv-hollin\none\n1\n0\nPress Key => b"));
    ASSERT_TRUE(putFile(path("mode9"), "zorv-hollin\n1\n9\n0\nPress Key => b"));
    ASSERT_TRUE(putFile(path("huge"), QByteArray("zorv-hollin\n1\n1\n0\n") + QByteArray(largestMacroFile, 'x')));
    ASSERT_TRUE(putFile(path("taphold"), "\xEF\xBB\xBFZORV-HOLLIN\r\n1\r\n3\r\n0\r\nHold Write => a\r\nTap Write => b\r\n"));
    editor->loadFiles();
    for (const char *name : {"other", "short", "words", "mode9", "huge"}) {
        statuses.clear();
        editor->readMacroFile(int(state().fileList.indexOf(QString::fromLatin1(name))));
        EXPECT_EQ(shown(), QStringList{texts().macro.errDevice}) << name;
        EXPECT_EQ(state().macroSteps, before.macroSteps) << name;
        EXPECT_EQ(state().iterationText, QStringLiteral("9")) << name;
        EXPECT_EQ(state().macroMode, 1) << name;
    }
    editor->selectCommand(0);
    editor->selectStep(0);
    statuses.clear();
    editor->readMacroFile(int(state().fileList.indexOf(QStringLiteral("taphold"))));
    EXPECT_EQ(shown(), QStringList{texts().macro.loaded});
    EXPECT_EQ(state().macroMode, 3);
    EXPECT_EQ(state().commandList, (QStringList{"Hold Write", "Tap Write"}));
    EXPECT_EQ(state().macroSteps, (QStringList{"Hold Write => a", "Tap Write => b"}));
    EXPECT_EQ(state().iterationText, QStringLiteral("1"));
    EXPECT_EQ(state().selectedStepIndex, -1);
    EXPECT_EQ(state().selectedCommandIndex, -1);
}

}  // namespace
