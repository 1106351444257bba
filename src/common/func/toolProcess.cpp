#include "common/func/toolProcess.h"

#include "common/func/console.h"
#include "common/func/timeSource.h"
#include "common/func/waker.h"
#include "platform/core/processGroup.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <QCoroSignal>

#include <algorithm>
#include <cmath>

namespace {

constexpr int listingLimitMs = 10000;
// A listing is a few kilobytes; a tool that prints on and on is not held past this.
constexpr qsizetype keptOutputCap = 1 << 20;

qsizetype firstLineBreak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            return i;
    }
    return -1;
}

}  // namespace

struct OutputSegments::Decoder {
    QStringDecoder utf8{QStringDecoder::Utf8};
};

OutputSegments::OutputSegments(Sink sink) : _decoder(std::make_unique<Decoder>()), _sink(std::move(sink)) {}
OutputSegments::OutputSegments(OutputSegments &&) noexcept = default;
OutputSegments::~OutputSegments() = default;

void OutputSegments::feed(const QByteArray &bytes)
{
    const QString text = _decoder->utf8.decode(bytes);
    take(text);
}

void OutputSegments::finish()
{
    const QString rest = _decoder->utf8.decode(QByteArray());
    take(rest);
    emitSegment();
}

// Only the new text is scanned, and a segment's text past the cap is not kept, so output without line
// ends costs no more than any other.
void OutputSegments::take(QStringView text)
{
    for (;;) {
        const qsizetype end = firstLineBreak(text);
        const QStringView part = end < 0 ? text : text.left(end);
        if (!_cut) {
            qsizetype keep = std::min(part.size(), segmentCap - _segment.size());
            if (keep < part.size()) {
                _cut = true;
                if (keep > 0 && part[keep - 1].isHighSurrogate())  // a character is kept whole or not at all
                    --keep;
            }
            _segment += part.left(keep);
        }
        if (end < 0)
            return;
        emitSegment();
        text = text.mid(end + 1);
    }
}

void OutputSegments::emitSegment()
{
    const QString trimmed = _segment.trimmed();
    _segment.clear();
    _cut = false;
    if (!trimmed.isEmpty() && _sink)
        _sink(trimmed);
}

int resultCode(const ToolExit &exit) { return exit.started && !exit.crashed && !exit.timedOut ? exit.exitCode : 1; }

QCoro::Task<ToolExit> runTool(ToolRequest request)
{
    ToolExit result;
    const QString program = QStandardPaths::findExecutable(request.tool);
    if (program.isEmpty()) {
        result.error = request.tool + QStringLiteral(": not found on PATH");
        co_return result;
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(request.arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // What the tool starts in turn goes with it when it ends or is cut off.
    startInOwnProcessGroup(process);
    qint64 pid = 0;
    OutputSegments out(request.onStdout);
    OutputSegments err(request.onStderr);

    // The run ends once: with its end, or with its failure to start. The step waits for that alone.
    Waker ended;
    bool done = false;
    const auto end = [&] {
        if (done)
            return;
        done = true;
        ended.wake();
    };
    const auto readStdout = [&] {
        const QByteArray bytes = process.readAllStandardOutput();
        if (request.keepStdout)
            result.standardOutput += bytes.left(std::max<qsizetype>(0, keptOutputCap - result.standardOutput.size()));
        out.feed(bytes);
    };
    const auto readStderr = [&] { err.feed(process.readAllStandardError()); };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &ended, readStdout);
    QObject::connect(&process, &QProcess::readyReadStandardError, &ended, readStderr);
    QObject::connect(&process, &QProcess::finished, &ended, [&] {
        endProcessGroup(pid);  // at once: the group's id stays taken while any of it still runs
        end();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &ended, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &ended, [&] {
        // A tool that ended in time while the user-interface thread was busy has only its end left
        // to be heard: hearing it now (without a wait) runs the end above, and it counts as ended.
        if (process.waitForFinished(0) || done)
            return;
        result.timedOut = true;
        if (pid > 0)
            endProcessGroup(pid);
        process.kill();
    });
    if (request.limitMs > 0)
        limit.start(scaledMs(request.limitMs));

    process.start();
    // The id is known once start() returns: a time-out before the loop hears that the tool runs
    // still ends what the tool started.
    pid = process.processId();
    if (!done)
        co_await qCoro(&ended, &Waker::woke);
    limit.stop();
    QObject::disconnect(&process, nullptr, &ended, nullptr);

    if (process.error() == QProcess::FailedToStart) {
        result.error = process.errorString();
        co_return result;
    }
    result.started = true;
    readStdout();
    readStderr();
    out.finish();
    err.finish();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    if (result.timedOut)
        result.error = request.tool + QStringLiteral(": no end in time");
    else if (result.crashed)
        result.error = request.tool + QStringLiteral(": ") + process.errorString();
    co_return result;
}

namespace {

// A run whose failure to start or to end is told on the console; its result code.
QCoro::Task<int> runReported(ToolRequest request)
{
    const ToolExit exit = co_await runTool(std::move(request));
    if (!exit.started)
        consoleLine(QStringLiteral("error: ") + exit.error);
    else if (!exit.error.isEmpty())
        consoleLine(exit.error);
    co_return resultCode(exit);
}

}  // namespace

QCoro::Task<int> terminalProcess(QString tool, QStringList arguments)
{
    ToolRequest request{tool, arguments, {}, consoleLine, false, 0};
    co_return co_await runReported(std::move(request));
}

QCoro::Task<QString> terminalProcessString(QString tool, QStringList arguments)
{
    ToolRequest request{tool, arguments, {}, {}, true, listingLimitMs};
    const ToolExit exit = co_await runTool(std::move(request));
    if (!exit.started)
        co_return exit.error;
    co_return QString::fromUtf8(exit.standardOutput);
}

QCoro::Task<int> terminalProcessWithProgress(QString tool, QStringList arguments,
                                             std::function<void(double)> onProgress, ProgressParser parser)
{
    const OutputSegments::Sink segment = [onProgress, parser](const QString &text) {
        consoleLine(text);
        if (!parser)
            return;
        // Not a number is no percentage; clamped, it would stay not a number.
        if (const std::optional<double> percent = parser(text); percent && !std::isnan(*percent) && onProgress)
            onProgress(std::clamp(*percent, 0.0, 100.0));
    };
    ToolRequest request{tool, arguments, segment, segment, false, 0};
    co_return co_await runReported(std::move(request));
}
