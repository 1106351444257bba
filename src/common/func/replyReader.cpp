#include "common/func/replyReader.h"

#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"

#include <QPointer>

#include <algorithm>

namespace {
std::atomic<int> g_liveWorkers{0};
// The longest single wait: a backstop in case a stop request is missed between two waits.
constexpr int stopPollMs = 50;
// How long a reply line may pause between two blocks. It is a property of the serial line and the
// device's output, not one of the protocol's pauses, so it does not shrink with the time scale.
constexpr int replyQuietGapMs = 20;
}

ReplyReader::ReplyReader(std::shared_ptr<SerialPort> port, int wakeUpIntervalMs)
    : _port(std::move(port)), _intervalMs(wakeUpIntervalMs)
{
}

ReplyReader::~ReplyReader() { stop(); }

int ReplyReader::liveWorkers() { return g_liveWorkers; }

void ReplyReader::start()
{
    if (_worker.joinable())
        return;
    _stop = false;
    ++g_liveWorkers;
    _worker = std::thread([this] {
        run();
        --g_liveWorkers;
    });
}

void ReplyReader::stop()
{
    _stop = true;
    if (_worker.joinable()) {
        _port->interruptWait();
        _worker.join();
    }
}

void ReplyReader::run()
{
    // Waits in short slices so that stopping is prompt; the wake-up interval bounds one wait.
    const int interval = std::max(1, scaledMs(_intervalMs));
    auto failWith = [this] { gather({}, _port->lastError()); };
    while (!_stop) {
        const qint64 wakeAt = monotonicMs() + interval;
        int waiting = 0;
        while (!_stop) {
            const int slice = int(std::clamp<qint64>(wakeAt - monotonicMs(), 0, stopPollMs));
            if (_port->waitReadable(slice) < 0)
                return failWith();
            waiting = _port->bytesWaiting();
            if (waiting < 0)
                return failWith();
            if (waiting > 0 || monotonicMs() >= wakeAt)
                break;
        }
        if (_stop || waiting == 0)
            continue;
        QByteArray block = _port->read(waiting);
        if (!block.isEmpty())
            gather(std::move(block), std::nullopt);
    }
}

void ReplyReader::gather(QByteArray bytes, std::optional<QString> error)
{
    bool post = false;
    {
        std::lock_guard lock(_gatheredMutex);
        _gathered += bytes;
        if (error)
            _gatheredError = std::move(error);
        post = !_handOverPending;
        _handOverPending = true;
    }
    // One hand-over waits in the event loop at a time; it takes whatever has gathered by then.
    if (post)
        QMetaObject::invokeMethod(this, &ReplyReader::handOver, Qt::QueuedConnection);
}

void ReplyReader::handOver()
{
    QByteArray bytes;
    std::optional<QString> error;
    {
        std::lock_guard lock(_gatheredMutex);
        bytes.swap(_gathered);
        error.swap(_gatheredError);
        _handOverPending = false;
    }
    if (!bytes.isEmpty())
        _blocks.push_back(std::move(bytes));
    if (error)
        _error = error->isEmpty() ? QStringLiteral("port error") : *error;
    if (_wakeWaiter)
        _wakeWaiter();
}

QList<QByteArray> ReplyReader::takeAll()
{
    QList<QByteArray> blocks(_blocks.begin(), _blocks.end());
    _blocks.clear();
    return blocks;
}

QCoro::Task<std::optional<QByteArray>> ReplyReader::nextBlock(qint64 deadlineMs)
{
    QPointer<ReplyReader> self(this);
    while (_blocks.empty() && _error.isEmpty()) {
        const qint64 left = deadlineMs - monotonicMs();
        if (left <= 0)
            break;
        OneShotWait wait{int(left)};
        _wakeWaiter = wait.waker();
        co_await wait;
        if (!self)
            co_return std::nullopt;
        _wakeWaiter = nullptr;
    }
    if (_blocks.empty())
        co_return std::nullopt;
    QByteArray block = std::move(_blocks.front());
    _blocks.pop_front();
    co_return block;
}

QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs)
{
    std::optional<QByteArray> first = co_await reader.nextBlock(deadlineMs);
    if (!first)
        co_return std::nullopt;
    QByteArray reply = *first;
    const qint64 lastChance = deadlineMs + replyQuietGapMs;
    while (!reply.contains('\n') && !reader.failed()) {
        const qint64 quietUntil = std::min(lastChance, monotonicMs() + replyQuietGapMs);
        std::optional<QByteArray> more = co_await reader.nextBlock(quietUntil);
        if (!more)
            break;
        reply += *more;
    }
    co_return reply;
}
