#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The external flashing tools (avrdude, dfu-util). Each is found by name on PATH and started with an
// argument list, never through a shell, so nothing in an argument is ever read as a command. They
// run in the working folder, where the relative firmware paths point.

// Reads one output stream as it arrives: decoded as UTF-8 (a character split between two reads is
// kept whole), cut into segments at every carriage return or line feed. Each segment is trimmed and
// an empty one dropped; finish() hands over what is left once the stream has ended. A segment longer
// than segmentCap characters is handed over cut to its first segmentCap: a tool that prints without
// line ends is read at the pace of any other, and never held whole.
class OutputSegments {
public:
    using Sink = std::function<void(const QString &segment)>;
    static constexpr qsizetype segmentCap = 64 * 1024;

    explicit OutputSegments(Sink sink);
    OutputSegments(OutputSegments &&) noexcept;
    ~OutputSegments();

    void feed(const QByteArray &bytes);
    void finish();

private:
    void take(QStringView text);
    void emitSegment();

    struct Decoder;
    std::unique_ptr<Decoder> _decoder;
    QString _segment;   // the segment so far, up to the cap
    bool _cut = false;  // the segment went past the cap: the rest of it is not kept
    Sink _sink;
};

// How one run ended. Only an exit code of 0 from a tool that ran to its end is success.
struct ToolExit {
    bool started = false;
    bool crashed = false;
    bool timedOut = false;
    int exitCode = 1;
    QString error;  // why it did not start or did not end normally
    QByteArray standardOutput;  // when the request kept it
    bool succeeded() const { return started && !crashed && !timedOut && exitCode == 0; }
};

struct ToolRequest {
    QString tool;  // a program name, looked up on PATH
    QStringList arguments;
    OutputSegments::Sink onStdout;  // segments of standard output, as they arrive (may be empty)
    OutputSegments::Sink onStderr;  // segments of standard error, as they arrive (may be empty)
    bool keepStdout = false;        // collect standard output (its first MiB) into ToolExit::standardOutput
    int limitMs = 0;                // nominal; 0: no limit. Past it the tool is killed.
};

// Runs the tool to its end. Its outputs are read the whole time, so it never stalls on a full pipe.
QCoro::Task<ToolExit> runTool(ToolRequest request);

// The result code of a run: the tool's exit code when it ran to its end, 1 otherwise.
int resultCode(const ToolExit &exit);

// A line parser for a tool's output: a percentage for a segment, or nothing.
using ProgressParser = std::function<std::optional<double>(const QString &segment)>;

// avrdude: runs to its end with its standard error printed on the console; the result code. When
// it cannot be started, "error: " + why is printed.
QCoro::Task<int> terminalProcess(QString tool, QStringList arguments);
// dfu-util's listing: its standard output as text, or, when it cannot be started, the error's text.
// A listing that does not end within 10 s is cut off there (it never takes that long).
QCoro::Task<QString> terminalProcessString(QString tool, QStringList arguments);
// dfu-util's download: both streams read as they arrive, each segment printed on the console and
// given to the parser; a percentage it gives is clamped to 0..100 and passed to onProgress (not a
// number is none). The result code.
QCoro::Task<int> terminalProcessWithProgress(QString tool, QStringList arguments,
                                             std::function<void(double)> onProgress, ProgressParser parser);
