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
    // What the port holds already came before listening began (a device that answers at once): it
    // is taken here as the first block, read now, so a worker that the system schedules late can
    // never push it past the caller's deadline. A port error is left for the worker to find.
    if (const int waiting = _port->bytesWaiting(); waiting > 0) {
        QByteArray block = _port->read(waiting);
        if (!block.isEmpty())
            gather(std::move(block), std::nullopt);
    }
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
        const qint64 now = monotonicMs();
        std::lock_guard lock(_gatheredMutex);
        if (!bytes.isEmpty()) {
            if (_gathered.isEmpty())
                _gatheredFirstAt = now;
            _gatheredLastAt = now;
        }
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
    ReplyBlock block;
    std::optional<QString> error;
    {
        std::lock_guard lock(_gatheredMutex);
        block.bytes.swap(_gathered);
        block.firstAtMs = _gatheredFirstAt;
        block.lastAtMs = _gatheredLastAt;
        error.swap(_gatheredError);
        _handOverPending = false;
    }
    if (!block.bytes.isEmpty())
        _blocks.push_back(std::move(block));
    if (error)
        _error = error->isEmpty() ? QStringLiteral("port error") : *error;
    if (_wakeWaiter)
        _wakeWaiter();
}

QList<QByteArray> ReplyReader::takeAll()
{
    handOver();  // what the worker has read already counts, whether or not its hand-over has run
    QList<QByteArray> blocks;
    for (ReplyBlock &block : _blocks)
        blocks.append(std::move(block.bytes));
    _blocks.clear();
    return blocks;
}

QCoro::Task<std::optional<ReplyBlock>> ReplyReader::nextBlock(qint64 deadlineMs)
{
    QPointer<ReplyReader> self(this);
    while (_blocks.empty() && _error.isEmpty()) {
        const qint64 left = deadlineMs - monotonicMs();
        if (left <= 0) {
            handOver();  // read in time, but its hand-over still waits in the event loop
            break;
        }
        OneShotWait wait{int(left)};
        _wakeWaiter = wait.waker();
        co_await wait;
        if (!self)
            co_return std::nullopt;
        _wakeWaiter = nullptr;
    }
    if (_blocks.empty() || _blocks.front().firstAtMs >= deadlineMs)
        co_return std::nullopt;
    ReplyBlock block = std::move(_blocks.front());
    _blocks.pop_front();
    co_return block;
}

QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs)
{
    std::optional<ReplyBlock> first = co_await reader.nextBlock(deadlineMs);
    if (!first)
        co_return std::nullopt;
    QByteArray reply = first->bytes;
    qint64 lastAt = first->lastAtMs;
    const qint64 lastChance = deadlineMs + replyQuietGapMs;
    while (!reply.contains('\n') && !reader.failed()) {
        std::optional<ReplyBlock> more = co_await reader.nextBlock(std::min(lastChance, lastAt + replyQuietGapMs));
        if (!more)
            break;
        reply += more->bytes;
        lastAt = more->lastAtMs;
    }
    co_return reply;
}
