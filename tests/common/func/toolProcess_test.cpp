#include "support/waitUntil.h"
#include "support/consoleCapture.h"
#include "support/fakeTools.h"

#include "common/func/dfuProgress.h"
#include "common/func/timeSource.h"
#include "common/func/toolProcess.h"

#include <QCoroTask>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

const QString tool = QStringLiteral("fake-tool");

// Real processes: a script first on PATH stands for the tool.
class ToolProcess : public ::testing::Test {
protected:
    FakeTools tools;
    ConsoleCapture console;
};

TEST_F(ToolProcess, OnlyAnOrdinaryEndWithZeroIsSuccess)
{
    struct Case {
        const char *what;
        QByteArray body;  // null: no such tool
        int code;
    };
    const Case cases[] = {
        {"exit 0", "exit 0", 0},
        {"exit 1", "exit 1", 1},
        {"exit 74", "exit 74", 74},
        {"a crash", "kill -SEGV $$", 1},
        {"not on PATH", QByteArray(), 1},
    };
    for (const Case &c : cases) {
        const QString name = tool + QString::number(&c - cases);
        if (!c.body.isNull())
            tools.write(name, c.body);
        const QStringList arguments{QStringLiteral("-x")};
        EXPECT_EQ(QCoro::waitFor(terminalProcess(name, arguments)), c.code) << c.what;
        EXPECT_EQ(QCoro::waitFor(terminalProcessWithProgress(name, arguments, {}, {})), c.code) << c.what;
    }
    EXPECT_TRUE(console.lines.contains(QStringLiteral("error: ") + tool + QStringLiteral("4: not found on PATH")));
}

TEST_F(ToolProcess, ArgumentsReachTheToolAsTheyAreWithoutAShell)
{
    tools.write(tool, "exit 0");
    const QStringList arguments{QStringLiteral("flash:w:user/firmware/a b/x.hex:i"), QStringLiteral("$(touch pwned)"),
                                QStringLiteral("; rm -rf /"), QStringLiteral("*"), QStringLiteral("\"q\"")};
    EXPECT_EQ(QCoro::waitFor(terminalProcess(tool, arguments)), 0);
    EXPECT_EQ(tools.calls(tool), QList<QStringList>{arguments});
}

TEST_F(ToolProcess, ProgressIsReadFromBothStreamsAsItArrives)
{
    // Pieces of one segment come in separate writes, on both streams, with pauses between them.
    tools.write(tool, "printf 'Opening DFU capable USB device...\\n'\n"
                      "printf 'Download\\t[=====   ' ; sleep 0.05; printf '      ]  25%%\\r'\n"
                      "printf 'warning: something odd\\n' >&2\n"
                      "printf 'Download\\t[==========   ] 5' >&2; sleep 0.05; printf '0%%\\r' >&2\n"
                      "printf 'Download\\t[=============] 100%%    4096 bytes\\n'\n"
                      "printf 'Download done.'\n"
                      "exit 0");
    QList<double> percentages;
    const int code = QCoro::waitFor(terminalProcessWithProgress(
        tool, {}, [&](double p) { percentages.append(p); }, makeDfuProgressParser()));
    EXPECT_EQ(code, 0);
    // The order between the two streams is the order of arrival, so only each stream's own is fixed.
    EXPECT_EQ(percentages.size(), 3);
    EXPECT_TRUE(percentages.contains(25));
    EXPECT_TRUE(percentages.contains(50));
    EXPECT_LT(percentages.indexOf(25), percentages.indexOf(100));
    for (const char *line : {"Opening DFU capable USB device...", "Download\t[=====         ]  25%",
                             "warning: something odd", "Download\t[==========   ] 50%", "Download done."})
        EXPECT_TRUE(console.lines.contains(QString::fromLatin1(line))) << line;
}

TEST_F(ToolProcess, PercentagesAreClampedBeforeTheyArePassedOn)
{
    tools.write(tool, "echo '9/4'; echo '0/5'; exit 0");
    QList<double> percentages;
    const ProgressParser raw = [](const QString &segment) -> std::optional<double> {
        return segment == QStringLiteral("9/4") ? 225.0 : -3.0;
    };
    QCoro::waitFor(terminalProcessWithProgress(tool, {}, [&](double p) { percentages.append(p); }, raw));
    EXPECT_EQ(percentages, (QList<double>{100, 0}));
}

TEST_F(ToolProcess, ListingIsStandardOutputOrTheReasonItDidNotStart)
{
    tools.write(tool, "printf 'Found DFU: [2341:0069] path=\"1-1\"\\n'; echo 'noise' >&2; exit 3");
    EXPECT_EQ(QCoro::waitFor(terminalProcessString(tool, {QStringLiteral("-l")})),
              QStringLiteral("Found DFU: [2341:0069] path=\"1-1\"\n"));
    EXPECT_EQ(QCoro::waitFor(terminalProcessString(QStringLiteral("no-such-tool"), {})),
              QStringLiteral("no-such-tool: not found on PATH"));
    // A tool that prints on and on is read to its end, and only the first MiB is kept.
    tools.write(tool, "printf 'path=\"1-1\"\\n'; head -c 3145728 /dev/zero | tr '\\000' x; exit 0");
    const QString listing = QCoro::waitFor(terminalProcessString(tool, {QStringLiteral("-l")}));
    EXPECT_EQ(listing.size(), 1 << 20);
    EXPECT_TRUE(listing.startsWith(QStringLiteral("path=\"1-1\"\nxxx")));
}

TEST_F(ToolProcess, AListingThatNeverEndsIsCutOffWithWhatItPrinted)
{
    setTimeScale(0.05);  // the listing's limit (half a second) leaves a loaded machine time to start the tool
    tools.write(tool, "echo 'Found DFU: path=\"1-1\"'; exec sleep 60");
    EXPECT_EQ(QCoro::waitFor(terminalProcessString(tool, {QStringLiteral("-l")})),
              QStringLiteral("Found DFU: path=\"1-1\"\n"));
    setTimeScale(1.0);
}

// A tool that ended well before its limit, whose end the user-interface thread hears only after the
// limit has passed (it was busy drawing meanwhile), ended: it is not cut off as if it had hung.
TEST_F(ToolProcess, AToolThatEndedInTimeIsNotCutOffByABusyLoop)
{
    tools.write(tool, "echo listed; exit 0");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ToolRequest request{tool, {}, {}, {}, true, 100};
        // Busy from the start for three times the limit: the tool ends meanwhile, and both its end
        // and the limit wait for the loop.
        QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
        const ToolExit exit = QCoro::waitFor(runTool(request));
        EXPECT_FALSE(exit.timedOut) << exit.error.toStdString();
        EXPECT_TRUE(exit.succeeded());
        EXPECT_EQ(exit.standardOutput, QByteArray("listed\n"));
    }
}

// A tool's own children (a listing's xprop that waits on a display for ever) go with it, whether it
// was cut off or ended by itself.
TEST_F(ToolProcess, WhatAToolStartedEndsWithIt)
{
    setTimeScale(0.05);
    const struct {
        const char *what;
        QByteArray body;
        bool listing;  // run as a listing with its time limit; otherwise to its end
    } cases[] = {
        {"a listing cut off while its child hangs", "echo 'Found DFU: path=\"1-1\"'\n" + tools.hangingChild("child0"), true},
        {"a tool that ends with a child left running", tools.hangingChild("child1", true) + "exit 0", false},
    };
    for (const auto &c : cases) {
        const QString child = QStringLiteral("child") + QString::number(&c - cases);
        const QString name = tool + QString::number(&c - cases);
        tools.write(name, c.body);
        if (c.listing)
            EXPECT_EQ(QCoro::waitFor(terminalProcessString(name, {QStringLiteral("-l")})),
                      QStringLiteral("Found DFU: path=\"1-1\"\n")) << c.what;
        else
            EXPECT_EQ(QCoro::waitFor(terminalProcess(name, {})), 0) << c.what;
        const qint64 pid = tools.hangingChildPid(child);
        ASSERT_GT(pid, 0) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !FakeTools::isRunning(pid); }, conditionWaitMs)) << c.what;
    }
    setTimeScale(1.0);
}

TEST_F(ToolProcess, AvrdudePrintsItsStandardErrorOnly)
{
    tools.writeAvrdude(0);
    EXPECT_EQ(QCoro::waitFor(terminalProcess(QStringLiteral("avrdude"), {})), 0);
    EXPECT_TRUE(console.lines.contains(QStringLiteral("avrdude done.  Thank you.")));
    EXPECT_FALSE(console.lines.contains(QStringLiteral("avrdude: AVR device initialized and ready to accept instructions")));
}

// The machine's own tools, when it has them: found by name and started.
TEST(InstalledTools, AreFoundAndStarted)
{
    ConsoleCapture console;
    if (QStandardPaths::findExecutable(QStringLiteral("dfu-util")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("avrdude")).isEmpty())
        GTEST_SKIP() << "dfu-util or avrdude is not installed";
    const QString listing = QCoro::waitFor(terminalProcessString(QStringLiteral("dfu-util"), {QStringLiteral("-l")}));
    EXPECT_TRUE(listing.contains(QStringLiteral("dfu-util"))) << listing.toStdString();
    // "-?" prints the usage on standard error; the exit code is the tool's own.
    QCoro::waitFor(terminalProcess(QStringLiteral("avrdude"), {QStringLiteral("-?")}));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Usage: avrdude [options]"))) << console.lines.join('\n').toStdString();
}

}  // namespace
