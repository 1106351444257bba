/*
 * Exercises the editor's macro-file actions through MacroFiles, which adds helpers to the
 * MacroLogic fixture. The tests cover saving under a name, keeping the file selection on its name
 * as the list changes, overwriting the selected file, and listing only regular files. They also
 * cover a folder that refuses writes, and files that are refused or read in. Files are put into
 * folder() with putFile and picked up by loadFiles. The messages the user saw come from statuses
 * and shown(), and the log lines from AppLogger::logs(). The file list is sorted by name, and
 * several checks rest on that order.
 */
#include "macroRig.h"
#include "i18n/fileTexts.h"

#include "i18n/localeSettings.h"

#include "common/func/appLogger.h"
#include "core/macroFolder.h"

#include "support/languageScope.h"
#include "support/readOnlyFolder.h"
#include "support/testFiles.h"

#include <QFile>

namespace {

class MacroFiles : public MacroLogic {
protected:
    // An editor with two steps composed.
    void composed(const QString &device = QStringLiteral("zorv-varrin"))
    {
        // The two answers give the steps Press Key => a and Release Key => a. Clearing statuses
        // leaves each test with only its own messages.
        open(device);
        keyAnswers = {QStringLiteral("a"), QStringLiteral("a")};
        run(editor->addCommand(0));
        run(editor->addCommand(1));
        statuses.clear();
    }
    QString path(const QString &name) const { return QDir(folder()).filePath(name); }
    void saveAs(const QString &name)
    {
        // The name is queued as the answer to the save-as text dialog.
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
    // No refused name produced a listed file, and "../escape" wrote nothing at that path under the
    // work folder.
    EXPECT_TRUE(state().fileList.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(work.path()).filePath("user/macro/escape")));

    // Cancel and a dismissed dialog save nothing and say nothing.
    for (const std::optional<QString> &answer : {std::optional<QString>(QString()), std::optional<QString>()}) {
        statuses.clear();
        textAnswers = {answer};
        run(editor->saveAsMacrofile());
        EXPECT_TRUE(statuses.isEmpty());
    }
    // A name with non-ASCII letters and a space is accepted. The file holds the header lines, then
    // the steps joined by newlines, with no newline at the end.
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
    // Flashing slot 1 also saves a file named "01", which sorts first.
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
    // A no and a dismissed question both keep the file.
    questionAnswers = {false, std::nullopt};
    run(editor->deleteMacrofile());
    run(editor->deleteMacrofile());
    EXPECT_EQ(state().fileList, QStringList{"keep"});
    // With no file selected, delete and save each show errFile and ask nothing.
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
    // The file is only listed, not read, so the editor has no steps. The missing-steps error comes
    // before any file write.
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
    // A folder and a symbolic link sit beside the regular file, and only the regular file is
    // listed.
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
    // While this object lives the folder refuses writes. The test is skipped when the file system
    // still allows them.
    std::optional<ReadOnlyFolder> readOnly(folder());
    if (!readOnly->holds())
        GTEST_SKIP() << "this file system lets every write through";
    statuses.clear();
    saveAs(QStringLiteral("new"));
    editor->selectFile(0);
    editor->saveMacrofile();
    questionAnswers = {true};
    run(editor->deleteMacrofile());
    // The messages follow the order of the actions: both saves fail, the delete fails, and the
    // flash reports the macro written.
    run(editor->flashMacro(QStringLiteral("3")));
    // The folder is made writable again before the checks, so the fixture can clean it up.
    readOnly.reset();
    const QString failed = fileSaveErrorText(FileFault::NoPermission);
    EXPECT_EQ(failed, QStringLiteral("Error:The file could not be saved. Permission was denied."));
    EXPECT_EQ(shown(), (QStringList{failed, failed, fileDeleteErrorText(FileFault::NoPermission), texts().macro.written}))
        << "the device has the macro; only its file could not be kept";
    // The refused "new" file is not listed, and the selection stays on "kept".
    EXPECT_EQ(state().fileList, QStringList{"kept"});
    EXPECT_EQ(selected(), QStringLiteral("kept"));
}

// A refused file says why in the user's language, logs it once in English, and leaves the macro
// as it was; a file of the device reads in.
TEST_F(MacroFiles, ReadingAFile)
{
    open("zorv-hollin");
    keyAnswers = {QStringLiteral("a")};
    run(editor->addCommand(0));
    editor->setIterationText(QStringLiteral("9"));
    // This snapshot is compared after each refusal, to show that a refused file changes neither
    // the steps, the iteration text nor the mode.
    const MacroEditorState before = state();
    const struct {
        const char *name;
        QByteArray content;  // nothing: made after the listing, below
        QString english;
        QString japanese;
    } cases[] = {
        {"other", "zorv-varrin\n1\n1\n0\nPress Key => b", "Error:\nThe Macro file is not for this device.",
         "エラー:\nこのデバイス向けのマクロではありません。"},
        {"short", "zorv-hollin\n1",
         "Error:\nThe macro file ends at line 2; its first four lines are the device name, the iteration count, the "
         "mode and 0.",
         "エラー:\nマクロファイルが2行目で終わっています。最初の4行はデバイス名、繰り返し回数、モード、0 です。"},
        {"empty", "", "Error:\nThe macro file is empty.", "エラー:\nマクロファイルが空です。"},
        {"words", "zorv-hollin\nabc\n1\n0\nPress Key => b",
         "Error:\nLine 2 of the macro file: the iteration count \"abc\" is not a number.",
         "エラー:\nマクロファイルの2行目: 繰り返し回数「abc」が数値ではありません。"},
        {"modeWord", "zorv-hollin\n1\nTapHold\n0\nPress Key => b",
         "Error:\nLine 3 of the macro file: the mode \"TapHold\" is not a number.",
         "エラー:\nマクロファイルの3行目: モード「TapHold」が数値ではありません。"},
        {"mode9", "zorv-hollin\n1\n9\n0\nPress Key => b",
         "Error:\nLine 3 of the macro file: mode 9 is not one of this device's modes (0 to 4).",
         "エラー:\nマクロファイルの3行目: モード 9 はこのデバイスのモード(0〜4)にありません。"},
        {"garbage", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8", 18),
         "Error:\nLine 1 of the macro file is not UTF-8 text.", "エラー:\nマクロファイルの1行目がUTF-8のテキストではありません。"},
        {"huge", QByteArray("zorv-hollin\n1\n1\n0\n") + QByteArray(1700 * 1024, 'x'),
         "Error:\nThe macro file could not be read. It is larger than 1024 KiB.",
         "エラー:\nマクロファイルを読み込めませんでした。1024 KiB を超えています。"},
        {"gone", {}, "Error:\nThe macro file could not be read. It does not exist.",
         "エラー:\nマクロファイルを読み込めませんでした。ファイルが見つかりません。"},
        {"folder", {}, "Error:\nThe macro file could not be read. Something other than a file (a folder, say) stands at its name.",
         "エラー:\nマクロファイルを読み込めませんでした。その名前でファイル以外のもの(フォルダなど)があります。"},
    };
    // Every case file is written before the listing, including "gone" and "folder", so both appear
    // in the list.
    for (const auto &c : cases)
        ASSERT_TRUE(putFile(path(c.name), c.content));
    // This file is accepted although it starts with a UTF-8 byte order mark, names the device in
    // upper case and ends its lines with CRLF.
    ASSERT_TRUE(putFile(path("taphold"), "\xEF\xBB\xBFZORV-HOLLIN\r\n1\r\n3\r\n0\r\nHold Write => a\r\nTap Write => b\r\n"));
    editor->loadFiles();
    // Gone, or become a folder, since the list was read.
    ASSERT_TRUE(QFile::remove(path("gone")));
    ASSERT_TRUE(QFile::remove(path("folder")) && QDir().mkpath(path("folder")));
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const LanguageScope language(locale);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (locale == AppLocale::en ? " English" : " Japanese"));
            statuses.clear();
            // Each refusal adds exactly one log line. In both locales it ends with the path and
            // the English text with its newlines removed.
            const qsizetype logged = AppLogger::logs().size();
            // The file index is looked up by name, because the list is sorted.
            editor->readMacroFile(int(state().fileList.indexOf(QString::fromLatin1(c.name))));
            EXPECT_EQ(shown(), QStringList{locale == AppLocale::en ? c.english : c.japanese});
            ASSERT_EQ(AppLogger::logs().size(), logged + 1);
            EXPECT_TRUE(AppLogger::logs().last().endsWith("] Macro file refused: " + path(c.name) + ": "
                                                          + QString(c.english).replace('\n', "")))
                << AppLogger::logs().last().toStdString();
            EXPECT_EQ(state().macroSteps, before.macroSteps);
            EXPECT_EQ(state().iterationText, QStringLiteral("9"));
            EXPECT_EQ(state().macroMode, 1);
        }
    }
    // Both selections are set before the read, to show that a successful read clears them.
    editor->selectCommand(0);
    editor->selectStep(0);
    statuses.clear();
    editor->readMacroFile(int(state().fileList.indexOf(QStringLiteral("taphold"))));
    EXPECT_EQ(shown(), QStringList{texts().macro.loaded});
    // Mode 3 from the file switches the command list to the TapHold pair.
    EXPECT_EQ(state().macroMode, 3);
    EXPECT_EQ(state().commandList, (QStringList{"Hold Write", "Tap Write"}));
    EXPECT_EQ(state().macroSteps, (QStringList{"Hold Write => a", "Tap Write => b"}));
    EXPECT_EQ(state().iterationText, QStringLiteral("1"));
    EXPECT_EQ(state().selectedStepIndex, -1);
    EXPECT_EQ(state().selectedCommandIndex, -1);
}

}  // namespace
