/*
 * Checks the macro file format from both ends. macroFileText turns a device name and a
 * MacroDocument into UTF-8 bytes. readMacroFileText reads bytes back against an expected device
 * name and a count of modes, and gives either content or a refusal naming a fault, a line and the
 * text found there. The written head is four lines: the device name, the iterations, the mode and
 * a 0. One step per line follows, with no line end after the last. Reading accepts the variations
 * a text editor may bring in and refuses anything else without giving content.
 */
#include "core/macroFile.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The device name written into every head here, and also the name each read expects.
const QString varrin = QStringLiteral("zorv-varrin");

// Builds count steps for round trips. Every third step, where i % 3 is 2, waits 50 + i msec, and
// the rest press the listed keys in turn; for count 3 this gives "Press Key => a", "Press Key =>
// é" and "Wait msec => 52".
QStringList steps(int count)
{
    // Key names of every layout, non-ASCII ones among them.
    const QStringList names{"a", "é", "￥", "無変換", "カひ", "ß", "Ö", "\\Ro", "L-Shift + ü"};
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append((i % 3 == 2 ? QStringLiteral("Wait msec => ") + QString::number(50 + i)
                                : QStringLiteral("Press Key => ") + names[i % names.size()]));
    return list;
}

TEST(MacroFile, TextAsWritten)
{
    // The mode alternate is written as 1, and the third value, 50, appears nowhere in the text.
    const MacroDocument macro{alternate, 1, 50, {"Press Key => a", "Wait msec => 100", "Release Key => a"}};
    EXPECT_EQ(macroFileText(varrin, macro),
              QByteArray("zorv-varrin\n1\n1\n0\nPress Key => a\nWait msec => 100\nRelease Key => a"));
    // Negative iterations are written as they stand, tapHold is written as 3, and a non-ASCII step
    // comes out as UTF-8.
    EXPECT_EQ(macroFileText(varrin, {tapHold, -3, 50, {"Hold Write => é"}}),
              QString::fromUtf8("zorv-varrin\n-3\n3\n0\nHold Write => é").toUtf8());
}

TEST(MacroFile, EveryStepSurvivesARoundTrip)
{
    // Counts 1 and 15 use mode 1 and count 20 uses mode 0. The 255 iterations must come back
    // whole, and the mode count of 2 allows both modes.
    for (int count : {1, 15, 20}) {
        const MacroDocument macro{count % 2, 255, 50, steps(count)};
        const std::optional<MacroFileContent> read = readMacroFileText(macroFileText(varrin, macro), varrin, 2).content;
        ASSERT_TRUE(read) << count;
        EXPECT_EQ(read->steps, macro.steps) << count;
        EXPECT_EQ(read->iterations, 255);
        EXPECT_EQ(read->mode, count % 2);
        // Writing what was read gives the same bytes, so a file opened and saved again does not
        // change.
        EXPECT_EQ(macroFileText(varrin, {read->mode, read->iterations, 50, read->steps}),
                  macroFileText(varrin, macro)) << "saved again unchanged";
    }
}

TEST(MacroFile, LineEndsByteOrderMarkAndCapitalsReadAlike)
{
    // Every form below must read to this one content, holding only the two steps.
    const MacroFileContent expected{"2", 2, 0, {"Press Key => é", "Release Key => é"}};
    const char *forms[] = {
        "zorv-varrin\n2\n0\n0\nPress Key => é\nRelease Key => é",
        "zorv-varrin\r\n2\r\n0\r\n0\r\nPress Key => é\r\nRelease Key => é\r\n",
        "zorv-varrin\r2\r0\r0\rPress Key => é\rRelease Key => é\r",
        "zorv-varrin\n2\n0\n0\nPress Key => é\nRelease Key => é\n",
        "\xEF\xBB\xBFzorv-varrin\n2\n0\n0\nPress Key => é\nRelease Key => é",
        "ZORV-Varrin\n2\n0\n0\nPress Key => é\n\nRelease Key => é\n\n",  // empty lines carry no step
    };
    // The forms cover a newline, CRLF and a bare CR as line ends, a trailing line end, a UTF-8
    // byte order mark and a device name in other capitals.
    for (const char *form : forms)
        EXPECT_EQ(readMacroFileText(QByteArray(form), varrin, 2).content, expected) << form;
}

// Each refusal names its cause and the line it stands on; nothing is read from a refused file.
TEST(MacroFile, ARefusedFileSaysWhy)
{
    // One expected refusal: its fault, the line it is reported on (0 for a file with no line at
    // all) and the text the refusal reports as found there.
    const struct {
        QByteArray file;
        MacroFileFault fault;
        int line;
        QString found;
    } cases[] = {
        {"zorv-hollin\n1\n1\n0\nPress Key => a", MacroFileFault::WrongDevice, 1, "zorv-hollin"},
        {" zorv-varrin\n1\n1\n0\nPress Key => a", MacroFileFault::WrongDevice, 1, " zorv-varrin"},  // blanks count
        {"\xEF\xBB\xBF\xEF\xBB\xBFzorv-varrin\n1\n1\n0", MacroFileFault::WrongDevice, 1,
         QChar(0xFEFF) + QStringLiteral("zorv-varrin")},  // a second mark is text
        {"", MacroFileFault::Empty, 0, ""},
        {"\n\n", MacroFileFault::WrongDevice, 1, ""},
        {"zorv-varrin", MacroFileFault::ShortHead, 1, ""},
        {"zorv-varrin\n1\n1", MacroFileFault::ShortHead, 3, ""},
        {"zorv-varrin\n1\n1\n", MacroFileFault::ShortHead, 3, ""},
        {"zorv-varrin\nabc\n1\n0\nPress Key => a", MacroFileFault::BadIterations, 2, "abc"},
        {"zorv-varrin\n99999999999\n1\n0\nPress Key => a", MacroFileFault::BadIterations, 2, "99999999999"},
        // A number line is its digits and nothing after them, a NUL among them included.
        {QByteArrayLiteral("zorv-varrin\n5\0x\n1\n0\nPress Key => a"), MacroFileFault::BadIterations, 2,
         QStringLiteral(u"5\0x")},
        {QByteArrayLiteral("zorv-varrin\n5\0\n1\n0\nPress Key => a"), MacroFileFault::BadIterations, 2,
         QStringLiteral(u"5\0")},
        {"zorv-varrin\n5x\n1\n0\nPress Key => a", MacroFileFault::BadIterations, 2, "5x"},
        {"zorv-varrin\n5 5\n1\n0\nPress Key => a", MacroFileFault::BadIterations, 2, "5 5"},
        {QByteArrayLiteral("zorv-varrin\n1\n1\0x\n0\nPress Key => a"), MacroFileFault::BadMode, 3,
         QStringLiteral(u"1\0x")},
        {"zorv-varrin\n1\n1;\n0\nPress Key => a", MacroFileFault::BadMode, 3, "1;"},
        {"zorv-varrin\n1\n-\n0\nPress Key => a", MacroFileFault::BadMode, 3, "-"},
        {"zorv-varrin\n1\nAlternate\n0\nPress Key => a", MacroFileFault::BadMode, 3, "Alternate"},
        {"zorv-varrin\n1\n2\n0\nPress Write => a", MacroFileFault::UnknownMode, 3, "2"},  // not on this model
        {"zorv-varrin\n1\n9\n0\nPress Key => a", MacroFileFault::UnknownMode, 3, "9"},
        {"zorv-varrin\n1\n-1\n0\nPress Key => a", MacroFileFault::UnknownMode, 3, "-1"},
        {"zorv-varrin\n1\n1\n0\nPress Key => \xE9", MacroFileFault::NotUtf8, 5, ""},
        {"\xFF\xFEzorv-varrin", MacroFileFault::NotUtf8, 1, ""},  // the mark of another encoding
    };
    for (const auto &c : cases) {
        // NULs in the file are shown as \0 so the trace stays readable.
        SCOPED_TRACE(QByteArray(c.file).replace('\0', "\\0").toStdString());
        const MacroFileRead read = readMacroFileText(c.file, varrin, 2);
        // A refused file gives no content at all, not part of one.
        EXPECT_EQ(read.content, std::nullopt);
        ASSERT_TRUE(read.refusal);
        EXPECT_EQ(read.refusal->fault, c.fault);
        EXPECT_EQ(read.refusal->line, c.line);
        EXPECT_EQ(read.refusal->found, c.found);
        // Only an unknown mode carries the count of modes, which is the 2 passed in.
        if (c.fault == MacroFileFault::UnknownMode) {
            EXPECT_EQ(read.refusal->modeCount, 2);
        }
    }
    // A head of four lines with no step after it reads as content, not as a short head.
    const MacroFileRead head = readMacroFileText("zorv-varrin\n1\n1\n0", varrin, 2);
    EXPECT_TRUE(head.content) << "a head without steps reads";
    EXPECT_FALSE(head.refusal);
}

// Slot numbers become two-digit names, padded with a zero below 10.
TEST(MacroFile, SlotFileNames)
{
    EXPECT_EQ(slotFileName(1), QStringLiteral("01"));
    EXPECT_EQ(slotFileName(7), QStringLiteral("07"));
    EXPECT_EQ(slotFileName(12), QStringLiteral("12"));
    EXPECT_EQ(slotFileName(60), QStringLiteral("60"));
}

}  // namespace
