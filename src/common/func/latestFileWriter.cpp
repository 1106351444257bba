#include "common/func/latestFileWriter.h"

#include "common/func/backgroundStep.h"
#include "common/func/workerThread.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>
#include <vector>

struct LatestFileWriter::State {
    QString path;
    std::optional<QByteArray> next;
    std::vector<Report> reports;  // of the writes waiting for `next`
    bool running = false;
};

namespace {

FileWriteResult writeWithFolder(const QString &path, const QByteArray &content)
{
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return {folder + QStringLiteral(": the folder could not be made")};
    return writeFileSafely(path, content);
}

}  // namespace

LatestFileWriter::LatestFileWriter(QString path) : _state(std::make_shared<State>())
{
    _state->path = std::move(path);
}

void LatestFileWriter::write(QByteArray content, Report report)
{
    _state->next = std::move(content);
    if (report)
        _state->reports.push_back(std::move(report));
    if (_state->running)
        return;
    _state->running = true;
    startWithoutWaiting(writeAll(_state));  // holds the state, not the writer
}

bool LatestFileWriter::busy() const { return _state->running; }
const QString &LatestFileWriter::path() const { return _state->path; }

QCoro::Task<> LatestFileWriter::writeAll(std::shared_ptr<State> state)
{
    while (state->next) {
        const QByteArray content = *std::exchange(state->next, std::nullopt);
        std::vector<Report> reports = std::exchange(state->reports, {});
        // A named function: g++ 12 destroys a temporary made inside a co_await expression twice.
        const std::function<FileWriteResult()> write = [path = state->path, content] {
            return writeWithFolder(path, content);
        };
        const FileWriteResult result = co_await runOnWorker(write);
        for (const Report &report : reports)
            report(result);
    }
    state->running = false;
}
