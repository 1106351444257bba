#include "common/func/replyReader.h"

#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"

#include <QPointer>

#include <algorithm>

namespace {
std::atomic<int> g_liveWorkers{0};
// The longest single wait of the worker between two looks at the port. Short, so that a stop
// request is prompt, and so that the worker soon confirms that nothing came by a deadline.
constexpr int lookEveryMs = 10;
// How long a reply line may pause between two blocks. It is a property of the serial line and the
// device's output, not one of the protocol's pauses, so it does not shrink with the time scale.
constexpr int replyQuietGapMs = 20;
// Past a deadline, how long to wait for a worker that the system holds back to look at the port
// once more: what it then finds may have come in time. A worker held back longer is given up on.
constexpr int heldBackLimitMs = 500;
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
    const qint64 lookAt = monotonicMs();
    if (const int waiting = _port->bytesWaiting(); waiting >= 0)
        looked(lookAt, waiting > 0 ? _port->read(waiting) : QByteArray());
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
    // The wake-up interval bounds one wait; the worker looks more often than that.
    const int slice = std::min(std::max(1, scaledMs(_intervalMs)), lookEveryMs);
    auto failWith = [this] { reportError(_port->lastError()); };
    while (!_stop) {
        if (_port->waitReadable(slice) < 0)
            return failWith();
        if (_stop)
            break;
        // Taken before the look: whatever the look does not find came after this moment.
        const qint64 lookAt = monotonicMs();
        const int waiting = _port->bytesWaiting();
        if (waiting < 0)
            return failWith();
        looked(lookAt, waiting > 0 ? _port->read(waiting) : QByteArray());
    }
}

void ReplyReader::looked(qint64 atMs, QByteArray bytes)
{
    bool post = false;
    {
        const qint64 now = monotonicMs();
        std::lock_guard lock(_gatheredMutex);
        if (!bytes.isEmpty()) {
            if (_gathered.isEmpty())
                _gatheredArrivedAfter = _lookedAt;  // not there at the previous look
            _gatheredLastAt = now;
            _gathered += bytes;
        }
        _lookedAt = atMs;
        const bool awaited = atMs >= _wakeOnLookAfter;
        if (awaited)
            _wakeOnLookAfter = std::numeric_limits<qint64>::max();
        post = (awaited || !bytes.isEmpty()) && !_handOverPending;
        _handOverPending = _handOverPending || post;
    }
    // One hand-over waits in the event loop at a time; it takes whatever has gathered by then.
    if (post)
        QMetaObject::invokeMethod(this, &ReplyReader::handOver, Qt::QueuedConnection);
}

void ReplyReader::reportError(QString error)
{
    bool post = false;
    {
        std::lock_guard lock(_gatheredMutex);
        _gatheredError = std::move(error);
        post = !_handOverPending;
        _handOverPending = true;
    }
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
        block.arrivedAfterMs = _gatheredArrivedAfter;
        block.lastAtMs = _gatheredLastAt;
        error.swap(_gatheredError);
        _lookedUpTo = _lookedAt;
        _handOverPending = false;
    }
    if (!block.bytes.isEmpty())
        _blocks.push_back(std::move(block));
    if (error)
        _error = error->isEmpty() ? QStringLiteral("port error") : *error;
    if (_wakeWaiter)
        _wakeWaiter();
}

void ReplyReader::wakeOnLookAfter(qint64 atMs)
{
    std::lock_guard lock(_gatheredMutex);
    _wakeOnLookAfter = atMs;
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
    const qint64 giveUpAt = deadlineMs + heldBackLimitMs;
    for (;;) {
        if (!_blocks.empty()) {
            if (_blocks.front().arrivedAfterMs >= deadlineMs)
                break;  // it was not there yet at a look after the deadline: it came too late
            ReplyBlock block = std::move(_blocks.front());
            _blocks.pop_front();
            wakeOnLookAfter(std::numeric_limits<qint64>::max());
            co_return block;
        }
        if (!_error.isEmpty())
            break;
        const qint64 now = monotonicMs();
        qint64 waitEnd = deadlineMs;
        if (now >= deadlineMs) {
            handOver();  // what the worker found counts, whether or not its hand-over has run
            if (!_blocks.empty() || !_error.isEmpty())
                continue;
            // Nothing missing once the worker has looked since the deadline; until then, what it
            // finds may have come in time, unless it is held back for too long.
            if (_lookedUpTo >= deadlineMs || now >= giveUpAt)
                break;
            wakeOnLookAfter(deadlineMs);
            waitEnd = giveUpAt;
        }
        OneShotWait wait{int(waitEnd - now)};
        _wakeWaiter = wait.waker();
        co_await wait;
        if (!self)
            co_return std::nullopt;
        _wakeWaiter = nullptr;
    }
    wakeOnLookAfter(std::numeric_limits<qint64>::max());
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs)
{
    std::optional<ReplyBlock> first = co_await reader.nextBlock(deadlineMs);
    if (!first)
        co_return std::nullopt;
    QByteArray reply = first->bytes;
    qint64 lastAt = first->lastAtMs;
    // A first block that a held-back worker found only after the deadline may have come in time;
    // its line gets the quiet gap from when it was found, or the rest of it, which the device sent
    // straight after, would be cut off unseen and a part of the reply taken for the whole.
    const qint64 lastChance = std::max(deadlineMs, first->lastAtMs) + replyQuietGapMs;
    while (!reply.contains('\n') && !reader.failed()) {
        std::optional<ReplyBlock> more = co_await reader.nextBlock(std::min(lastChance, lastAt + replyQuietGapMs));
        if (!more)
            break;
        reply += more->bytes;
        lastAt = more->lastAtMs;
    }
    co_return reply;
}
