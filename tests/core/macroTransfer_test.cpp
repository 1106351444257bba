/*
 * Tests flashMacro, which writes a macro into a numbered slot of the device as a series of cell
 * writes and only after the last write saves the macro's file, named by the slot, in the model's
 * folder. A macro reaches the editor through the prompt seams or through load, which reads a file
 * the way the page does. The tests fix the exact commands for two address widths, refusals that
 * send nothing, a header or cell write that fails partway, and a page closed while the writes run.
 * Every write count here fits two head cells, three cells per step and one closing write.
 */
#include "macroRig.h"

#include "core/macroFile.h"
#include "i18n/localeSettings.h"

#include "support/testFiles.h"
#include "support/waitUntil.h"

namespace {

class MacroTransfer : public MacroLogic {
protected:
    // Puts a macro file in the folder and reads it into the editor, as a double tap on it does.
    void load(const QByteArray &content)
    {
        // The file is named "m" so its index in the refreshed list can be found by name.
        ASSERT_TRUE(putFile(QDir(folder()).filePath(QStringLiteral("m")), content));
        editor->loadFiles();
        editor->readMacroFile(int(state().fileList.indexOf(QStringLiteral("m"))));
        // Stops the test unless the page's last message is the one for a loaded file, so a file
        // the reader refused never reaches a transfer.
        ASSERT_EQ(shown().value(shown().size() - 1), texts().macro.loaded);
    }
    QList<QByteArray> sent() const { return device->receivedCommands(); }
    // A file of the device with `count` times the same step.
    static QByteArray fileOf(const char *head, const char *step, int count)
    {
        QByteArray file = head;
        // Each step is preceded by a line end, so the file has no trailing one, like the files the
        // editor saves.
        for (int i = 0; i < count; ++i)
            file += QByteArray("\n") + step;
        return file;
    }
    // Tests expect "<missing>" from this for a slot whose file was never saved.
    QByteArray slotFile(const char *name) const { return fileContent(QDir(folder()).filePath(QString::fromLatin1(name))); }
};

TEST_F(MacroTransfer, WritesTheSlotThenSavesItsFile)
{
    open("zorv-varrin");
    // The queued answers are taken in the order the prompts come, and Wait msec asks for text and
    // takes "20".
    keyAnswers = {QStringLiteral("a"), QStringLiteral("L-Shift + a")};
    textAnswers = {QStringLiteral("20")};
    run(editor->addCommand(0));  // Press Key
    run(editor->addCommand(3));  // Wait msec
    run(editor->addCommand(1));  // Release Key
    ASSERT_EQ(state().macroSteps, (QStringList{"Press Key => a", "Wait msec => 20", "Release Key => a"}));

    run(editor->flashMacro(QStringLiteral("7")));
    // Slot 7 of the Varrin begins at cell 600.
    EXPECT_EQ(sent(), (QList<QByteArray>{"6001;", "6011;", "6031;", "60497;", "605000;", "6064;", "60750;",
                                         "608001;", "6092;", "61097;", "611000;", "612000;"}));
    // With 3-digit addresses each command is the cell followed by its value, so "6001;" writes 1
    // to cell 600. The twelve writes run from 600 to 612 and pass over 602.
    EXPECT_EQ(device->cellWrites.size(), 12);
    EXPECT_EQ(device->cellWrites.first(), (CellWrite{600, 1}));
    EXPECT_EQ(device->cellWrites.last(), (CellWrite{612, 0}));
    // The file is saved as slot 07 only after all twelve writes, with the head that macroFileText
    // writes.
    EXPECT_EQ(slotFile("07"), QByteArray("zorv-varrin\n1\n1\n0\nPress Key => a\nWait msec => 20\nRelease Key => a"));
    EXPECT_TRUE(state().fileList.contains(QStringLiteral("07")));
    EXPECT_TRUE(everLoading);
    EXPECT_FALSE(state().loading);
    EXPECT_EQ(shown().last(), texts().macro.written);
    // The port is closed again once the transfer ends.
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(MacroTransfer, FifteenStepsInFortyEightWrites)
{
    open("zorv-hollin");
    const QByteArray file = fileOf("zorv-hollin\n1\n0\n0", "Press Key => Mouse_Up", 15);
    load(file);
    // On the Hollin the slots seen here start 50 cells apart: 3000 for slot 1, 3050 for slot 2 and
    // 3550 for slot 12. The 15 steps make 2 + 3 × 15 + 1 = 48 writes, from cell 3550 to 3598.
    run(editor->flashMacro(QStringLiteral("12")));
    ASSERT_EQ(sent().size(), 48);
    EXPECT_EQ(sent().first(), QByteArray("35500;"));
    EXPECT_EQ(sent()[4], QByteArray("35551;")) << "the function key's high flag";
    EXPECT_EQ(sent().last(), QByteArray("3598000;"));
    // The saved file matches the loaded one byte for byte.
    EXPECT_EQ(slotFile("12"), file);
}

TEST_F(MacroTransfer, RefusedMacrosSendNothingAndShowNoOverlay)
{
    const StringsMacro &t = texts().macro;
    struct Case {
        const char *device;
        QByteArray file;  // "" for a macro with no steps at all
        QString text;
        int seconds;
        const char *releaseWait = nullptr;
    };
    const QByteArray sixteen = fileOf("zorv-hollin\n1\n1\n0", "Press Key => a", 16);
    // Each case gives a model, a file or none, the last message expected with its seconds, and
    // optionally a release wait text. Only the varrin case sets that text, to 256, before the
    // transfer.
    const Case cases[] = {
        {"zorv-hollin", "", t.errCommand, 5},
        {"zorv-hollin", sixteen, t.errCommandLess15, 5},
        {"zorv-hollin", "zorv-hollin\n1\n0\n0\nPress Key => a\nPress Write => a", t.errCommandUnmatched2, 10},
        {"zorv-hollin", "zorv-hollin\n0\n3\n0\nHold Write => a\nTap Write => a\nTap Write => b", t.errIterationMust1, 5},
        {"zorv-hollin", "zorv-hollin\n1\n3\n0\nTap Write => a\nHold Write => a", t.errCommandTapHold1, 5},
        {"zorv-hollin", "zorv-hollin\n1\n2\n0\nPress Write => a", t.errCommandLess2, 5},
        {"zorv-hollin", "zorv-hollin\n256\n1\n0\nPress Key => a", t.errIterationLess255, 5},
        {"zorv-hollin", "zorv-hollin\n-1\n1\n0\nPress Key => a", t.errIterationMore0, 5},
        {"zorv-varrin", "zorv-varrin\n1\n1\n0\nWrite Key => a", t.errWaitless255, 5, "256"},
        {"zorv-varrin", "zorv-varrin\n1\n1\n0\nPress Key => a\nPress Key => ß", t.errStepEncode("2 (Press Key => ß)"), 5},
        {"zorv-hollin", "zorv-hollin\n1\n2\n0\nPress Write => L-Ctrl + L-Alt + L-Shift + a\nRelease Write => a",
         t.errStepEncode("1 (Press Write => L-Ctrl + L-Alt + L-Shift + a)"), 5},
        {"zorv-hollin", "zorv-hollin\n1\n1\n0\nWait msec => 65280", t.errStepEncode("1 (Wait msec => 65280)"), 5},
        {"zorv-hollin", "zorv-hollin\n1\n1\n0\nMacro => Macro.61", t.errStepEncode("1 (Macro => Macro.61)"), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Each case starts over: the old editor goes, and COM5 is removed so open can add a new
        // device there. The recorded messages and the loading flag are cleared as well.
        editor.reset();
        ports().removePort(QStringLiteral("COM5"));
        statuses.clear();
        everLoading = false;
        open(QString::fromLatin1(c.device));
        // An empty file means nothing is loaded, so the editor holds no steps.
        if (!c.file.isEmpty())
            load(c.file);
        if (c.releaseWait)
            editor->setReleaseWaitText(QString::fromLatin1(c.releaseWait));
        run(editor->flashMacro(QStringLiteral("1")));
        EXPECT_TRUE(sent().isEmpty());
        // A refusal comes before the loading overlay and before any command.
        EXPECT_FALSE(everLoading);
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.last().first, c.text);
        EXPECT_EQ(statuses.last().second, c.seconds);
        // No slot file is saved for a refused macro.
        EXPECT_EQ(slotFile("01"), QByteArray("<missing>"));
    }
}

TEST_F(MacroTransfer, AHeaderThatCannotBeWrittenStopsBeforeAnyCell)
{
    open("zorv-hollin");
    load("zorv-hollin\n1\n1\n0\nPress Key => a");
    device->failNextOpens = 5;  // every attempt of the checked write
    run(editor->flashMacro(QStringLiteral("1")));
    // When every open fails, nothing is recorded as received, a write error is shown and loading
    // is cleared again.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(shown().last(), texts().main2.writeError);
    EXPECT_FALSE(state().loading);
    EXPECT_EQ(slotFile("01"), QByteArray("<missing>"));
}

TEST_F(MacroTransfer, OneCellFailingStopsTheTransferAndSavesNoFile)
{
    open("zorv-hollin");
    load("zorv-hollin\n1\n1\n0\nPress Key => a\nRelease Key => a");
    // The fourth write of slot 1, to cell 3004, is refused; the three before it are all the device
    // records.
    device->refuseWrite = [](const QByteArray &bytes) { return bytes.startsWith("3004"); };
    run(editor->flashMacro(QStringLiteral("1")));
    EXPECT_EQ(sent(), (QList<QByteArray>{"30001;", "30011;", "30031;"})) << "nothing after the failed cell";
    EXPECT_EQ(shown().last(), texts().main2.writeError);
    // The overlay was shown here, since writing had begun, and is hidden again afterwards.
    EXPECT_TRUE(everLoading);
    EXPECT_FALSE(state().loading);
    EXPECT_EQ(slotFile("01"), QByteArray("<missing>"));
    // The port is closed even after a failed write.
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(MacroTransfer, AClosedPageLetsTheWritesFinishAndIsNotTouched)
{
    open("zorv-hollin");
    const QByteArray file = fileOf("zorv-hollin\n1\n1\n0", "Press Key => a", 5);
    load(file);
    // The task is kept here so the transfer can go on after the editor is destroyed.
    QCoro::Task<> transfer = editor->flashMacro(QStringLiteral("2"));
    ASSERT_TRUE(waitUntil([this] { return sent().size() >= 3; }));
    const int statusesBefore = int(statuses.size());
    // The page closes mid-transfer, once three commands have arrived.
    editor.reset();
    ASSERT_TRUE(waitUntil([&transfer] { return transfer.isReady(); }, 5000));
    // Slot 2 with five steps ends after 2 + 3 × 5 + 1 = 18 writes at cell 3068, just as if the
    // page had stayed open.
    EXPECT_EQ(sent().size(), 2 + 3 * 5 + 1);
    EXPECT_EQ(sent().last(), QByteArray("3068000;"));
    // No status message comes from a page that is gone.
    EXPECT_EQ(statuses.size(), statusesBefore);
    EXPECT_EQ(slotFile("02"), file) << "the slot's file goes with the slot";
}

}  // namespace
