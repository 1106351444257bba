#include "common/func/latestFileWriter.h"

#include "common/func/backgroundStep.h"
#include "common/func/workerThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

struct LatestFileWriter::State {
    QString path;
    std::optional<QByteArray> next;
    std::vector<Report> reports;  // of the writes waiting for `next`
    bool running = false;
};

namespace {

// Makes the folder and those above it that are missing; 0, or the system's reason for the first one
// that could not be made (ENOTDIR where something else stands in a folder's place).
int makeFolders(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        const QByteArray step = path.left(end);
        if (::mkdir(step.constData(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat status {};
        if (::stat(step.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            continue;  // there already (mkdir may give another reason than EEXIST for one)
        return error == EEXIST ? ENOTDIR : error;
    }
    return 0;
}

FileWriteResult writeWithFolder(const QString &path, const QByteArray &content)
{
    const QString folder = QFileInfo(path).path();
    if (const int error = makeFolders(folder))
        return {folder + QStringLiteral(": the folder could not be made: ") + QString::fromLocal8Bit(std::strerror(error)),
                fileFaultOfSystemError(error)};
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
