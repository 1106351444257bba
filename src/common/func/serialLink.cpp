/*
 * Runs every serial command as one transaction that waits for the port's turn, looks the port up,
 * opens and configures it, writes and, for queries and dumps, reads through a ReplyReader. Each
 * transaction holds a PortRelease over the port (and its reader, where it has one) while it runs,
 * and a PortError thrown inside is caught and logged, not passed on. The write routines retry by
 * recursion under the one turn taken at the start. The two queries share runQuery and differ only
 * in their QueryTiming; the dump hands blocks to callbacks until its window closes.
 */
#include "common/func/serialLink.h"

#include "common/func/appLogger.h"
#include "common/func/console.h"
#include "common/func/decimalNumber.h"
#include "common/func/linkSteps.h"
#include "common/func/portTurns.h"
#include "common/func/replyReader.h"
#include "common/func/timeSource.h"

namespace {

// Re-opens after the first open, so a query tries to open the port at most six times.
constexpr int queryRetries = 5;

// The re-open loop of the two queries; true when the port ends up open.
QCoro::Task<bool> openForQuery(SerialPort &port, const QString &command)
{
    // Closes first, so a query always starts from a fresh open even when the port was left open.
    port.close();
    bool opened = port.open(PortOpenMode::ReadWrite);
    for (int i = 0; i < queryRetries && !opened; ++i) {
        AppLogger::log(QStringLiteral("Port Not Opened. RetryConnect:") + QString::number(i) + QLatin1Char('(') + command
                       + QLatin1Char(':') + port.name() + QLatin1Char(')'));
        port.close();
        opened = port.open(PortOpenMode::ReadWrite);
        // The pause follows every retry, the one that succeeded included, so a late success still
        // waits 500 ms before returning.
        co_await linkDelay(500);
    }
    co_return opened;
}

std::optional<int> decimalInteger(const QByteArray &reply)
{
    // Any text the reader does not accept gives nothing, which paramUpdate turns into noAnswer.
    return readDecimalInt(QString::fromLatin1(reply), {DecimalSign::PlusOrMinus, DecimalBlanks::Ascii});
}

}  // namespace

QString withTerminator(const QString &command)
{
    // "set" becomes "set;", while "set; " comes back unchanged, trailing blank and all, because
    // only the trimmed copy is tested.
    return command.trimmed().endsWith(QLatin1Char(';')) ? command : command + QLatin1Char(';');
}

QCoro::Task<bool> SerialWrite(QString address, QString command)
{
    // The turn is taken before the port is looked up and is held until the coroutine returns.
    const PortTurn turn = co_await waitForTurn(address);
    command = withTerminator(command);
    auto port = lookupPort(address);
    const PortRelease release(*port);
    bool written = false;
    try {
        if (openAndConfigure(*port, PortOpenMode::ReadWrite)) {
            writeCommand(*port, command);
            // written is set only after the 100 ms hold, so a PortError thrown before then leaves
            // it false.
            co_await linkDelay(100);
            written = true;
        }
    } catch (const PortError &e) {
        consoleLine(QStringLiteral("err:") + errorText(e));
    }
    co_return written;
}

namespace {

// The attempts of SerialWriteCheck, each retried after the one before it; the caller holds the turn.
QCoro::Task<bool> writeCheckAttempts(int depth, QString address, QString command)
{
    bool written = false;
    {
        auto port = lookupPort(address);
        const PortRelease release(*port);
        try {
            if (openAndConfigure(*port, PortOpenMode::WriteOnly)) {
                writeCommand(*port, command);
                co_await linkDelay(10);
                written = true;
            } else {
                consoleLine(QStringLiteral("openError:") + command + QStringLiteral("-Iteration:") + QString::number(depth));
                co_await linkDelay(100);
            }
        } catch (const PortError &e) {
            consoleLine(QStringLiteral("err:") + errorText(e));
        }
    }
    // From depth 0 this allows five attempts (depths 0 to 4); a caller starting higher gets fewer.
    if (written || depth >= 4)
        co_return written;
    const bool retried = co_await writeCheckAttempts(depth + 1, address, command);
    // Each level waits 200 ms as the recursion unwinds: a success at depth 2 is followed by two
    // such pauses, from depths 1 and 0.
    co_await linkDelay(200);
    co_return retried;
}

// The attempts of SerialWritePrepare; the caller holds the turn.
QCoro::Task<bool> writePrepareAttempts(int depth, QString address)
{
    bool written = false;
    {
        auto port = lookupPort(address);
        const PortRelease release(*port);
        try {
            // Every attempt closes the port and waits a full second before opening it write-only.
            port->close();
            co_await linkDelay(1000);
            const bool opened = port->open(PortOpenMode::WriteOnly);
            // The 100 ms follows the open whether or not it succeeded.
            co_await linkDelay(100);
            if (opened) {
                configure(*port);
                writeCommand(*port, QStringLiteral("00990;"));
                co_await linkDelay(200);
                written = true;
            } else {
                consoleLine(QStringLiteral("openErrorPrepare"));
                co_await linkDelay(500);
            }
        } catch (const PortError &e) {
            consoleLine(QStringLiteral("err:") + errorText(e));
        }
    }
    if (written || depth >= 4)
        co_return written;
    // Unlike writeCheckAttempts, nothing is paused as the recursion unwinds.
    co_return co_await writePrepareAttempts(depth + 1, address);
}

}  // namespace

QCoro::Task<bool> SerialWriteCheck(int depth, QString address, QString command)
{
    const PortTurn turn = co_await waitForTurn(address);
    // The terminator is added once, before the first attempt, not at each retry.
    co_return co_await writeCheckAttempts(depth, address, withTerminator(command));
}

QCoro::Task<bool> SerialWritePrepare(int depth, QString address)
{
    const PortTurn turn = co_await waitForTurn(address);
    co_return co_await writePrepareAttempts(depth, address);
}

namespace {

// How the two queries differ: their log words, their reader's wake-up, the pause between the write
// and listening, and how long they wait for the reply.
struct QueryTiming {
    const char *phase;
    // Only the integer query logs "openError" when the port will not open.
    bool logsOpenError;
    int wakeUpMs;
    int pauseAfterWriteMs;
    int windowMs;
};
constexpr QueryTiming integerQuery{"Start Int Phase ", true, 1000, 0, 2000};
constexpr QueryTiming textQuery{"Start Str Phase ", false, 2000, 1000, 3000};

// One query transaction; the reply's bytes, or nothing on any failure (already logged).
QCoro::Task<std::optional<QByteArray>> runQuery(std::shared_ptr<SerialPort> port, QString command, QueryTiming timing)
{
    const PortTurn turn = co_await waitForTurn(port->name());
    command = withTerminator(command);
    AppLogger::log(QLatin1String(timing.phase) + command);
    std::optional<QByteArray> reply;
    // Declared before the release, so the release is destroyed first and the reader it was given
    // is still alive then.
    ReplyReader reader(port, timing.wakeUpMs);
    const PortRelease release(*port, &reader);
    try {
        if (!co_await openForQuery(*port, command)) {
            if (timing.logsOpenError)
                AppLogger::log(QStringLiteral("openError"));
        } else {
            AppLogger::log(QStringLiteral("Port Opened for ") + command + QLatin1Char(':') + port->name());
            configure(*port);
            co_await pauseForFastProduct(*port);
            AppLogger::log(QStringLiteral("Wait Device Reply."));
            writeCommand(*port, command);
            // For the integer query the pause is 0, which linkDelay returns from at once.
            co_await linkDelay(timing.pauseAfterWriteMs);
            reader.start();
            // The deadline is taken after the reader has started, and readWindowMs keeps it from
            // shrinking below the floor on a fast clock.
            reply = co_await readWholeReply(reader, monotonicMs() + readWindowMs(timing.windowMs));
            // A reader failure is rethrown so it is logged by the same handler below and the reply
            // dropped.
            if (reader.failed())
                throw PortError(reader.error().toStdString());
            AppLogger::log(reply ? QStringLiteral("Got the Reply.") : QStringLiteral("Fail to get the Reply by Timeout"));
        }
    } catch (const PortError &e) {
        AppLogger::log(QStringLiteral("Error:") + errorText(e));
        // The reply may already hold bytes when the reader's failure is thrown, so it is cleared
        // here.
        reply.reset();
    }
    co_return reply;
}

// The dump up to the end of its listening window; listened tells whether the window opened, cut
// whether a port error ended it before the dump was complete. The blocks go to onData until whole
// says the dump is complete, when complete runs; the rest of the window is read and let go.
QCoro::Task<> listenToDump(SerialPort &port, ReplyReader &reader, QString command,
                           const std::function<void(const QString &)> &onData, const std::function<bool()> &whole,
                           const std::function<void()> &complete, bool &listened, bool &cut)
{
    // Becomes false once whole reports the dump complete; later blocks are still read, but handed
    // to nobody.
    bool handingOver = true;
    try {
        if (openAndConfigure(port, PortOpenMode::ReadWrite)) {
            co_await pauseForFastProduct(port);
            writeCommand(port, command);
            co_await linkDelay(500);
            reader.start();
            // Set only once the reader runs; deviceDataFetch pauses after the close only when this
            // is true.
            listened = true;
            const qint64 windowEnd = monotonicMs() + readWindowMs(500);
            while (!reader.failed()) {
                // Nothing comes back at the window's end or when the reader has failed, and either
                // one ends the loop.
                const std::optional<ReplyBlock> block = co_await reader.nextBlock(windowEnd);
                if (!block)
                    break;
                // Reading on to the window's end keeps the turn held for the whole window after
                // the dump is complete.
                if (!handingOver)
                    continue;
                if (onData)
                    onData(QString::fromLatin1(block->bytes));
                if (whole && whole()) {
                    handingOver = false;
                    complete();
                }
            }
            if (reader.failed()) {
                // cut is true only when the error came before whole reported the dump complete.
                cut = handingOver;
                consoleLine(QStringLiteral("Error:") + reader.error());
            }
        }
    } catch (const PortError &e) {
        cut = handingOver;
        consoleLine(QStringLiteral("Error:") + errorText(e));
    }
}

}  // namespace

QCoro::Task<int> paramUpdate(std::shared_ptr<SerialPort> port, QString command)
{
    const std::optional<QByteArray> reply = co_await runQuery(std::move(port), std::move(command), integerQuery);
    // Both a missing reply and one that is not a decimal integer give noAnswer.
    co_return reply ? decimalInteger(*reply).value_or(noAnswer) : noAnswer;
}

QCoro::Task<QString> paramUpdateStr(std::shared_ptr<SerialPort> port, QString command)
{
    const std::optional<QByteArray> reply = co_await runQuery(std::move(port), std::move(command), textQuery);
    co_return reply ? QString::fromLatin1(*reply) : QString();
}

QCoro::Task<> deviceDataFetch(std::shared_ptr<SerialPort> port, QString command,
                              std::function<void(const QString &)> onData, std::function<void()> onWindowEnd,
                              bool *cut, std::function<bool()> whole)
{
    // The turn outlives the reader's scope, so it covers the close and the final 500 ms pause.
    const PortTurn turn = co_await waitForTurn(port->name());
    bool listened = false;
    bool broken = false;
    bool ended = false;
    // Runs once: either as complete inside listenToDump or after it below; cut gets broken as it
    // stands then, so a dump completed early always reports false.
    auto end = [&] {
        ended = true;
        if (cut)
            *cut = broken;
        if (onWindowEnd)
            onWindowEnd();
    };
    {
        // The scope destroys the reader, stopping its worker, and the release before end runs
        // here.
        ReplyReader reader(port, 1000);
        const PortRelease release(*port, &reader);
        co_await listenToDump(*port, reader, command, onData, whole, end, listened, broken);
    }
    // Covers a port that did not open, a port error, and a window that closed before whole said
    // the dump was complete.
    if (!ended)
        end();
    // The pause after the close is the routine's own: the next routine on the port waits for it too.
    if (listened)
        co_await linkDelay(500);
}
