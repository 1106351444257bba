#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// One reply block. Its bytes came after arrivedAfterMs, the moment (monotonicMs) the worker last
// looked at the port before it found them, and its last bytes were read at lastAtMs. Windows and
// quiet gaps are judged by these, not by when the user-interface thread got round to the block, and
// a worker that the system held back reads late what may still have come in time: it counts.
struct ReplyBlock {
    QByteArray bytes;
    qint64 arrivedAfterMs = 0;
    qint64 lastAtMs = 0;
};

// The background reader: a worker thread that waits on the port, reads whatever is waiting and hands
// it to the user-interface thread as one reply block. A look that finds nothing delivers nothing,
// unless the user-interface thread waits to learn that nothing more came by a deadline.
// What the worker reads while the user-interface thread has not yet taken the last block joins that
// block, so a device that sends faster than the program handles its blocks never floods the event
// loop: the program gets fewer, longer blocks.
class ReplyReader : public QObject {
    Q_OBJECT
public:
    ReplyReader(std::shared_ptr<SerialPort> port, int wakeUpIntervalMs);
    ~ReplyReader() override;  // stops the worker

    // Takes what the port holds already as the first block, then starts the worker.
    void start();
    void stop();  // ends the worker's wait promptly and joins it

    // Next block that may have come before the deadline (monotonicMs): one whose bytes the worker
    // had not yet seen missing at the deadline. Nothing when the worker has looked at the port since
    // the deadline and found nothing more that could have come in time, when it was held back far
    // past the deadline, or when the reader failed. One caller at a time.
    QCoro::Task<std::optional<ReplyBlock>> nextBlock(qint64 deadlineMs);
    // Every block delivered so far, oldest first; the queue is emptied.
    QList<QByteArray> takeAll();
    bool failed() const { return !_error.isEmpty(); }
    QString error() const { return _error; }

    // Workers alive in the whole process; a routine that returned must leave none behind.
    static int liveWorkers();

private:
    void run();
    // Worker side: what one look at the port found, with the moment just before it looked.
    void looked(qint64 atMs, QByteArray bytes);
    // User-interface side: the first look at or after atMs hands over, even when it finds nothing.
    void wakeOnLookAfter(qint64 atMs);
    // Worker side: the port's error, for the user-interface thread; it ends the reading.
    void reportError(QString error);
    // User-interface side: takes everything gathered as one block.
    void handOver();

    std::shared_ptr<SerialPort> _port;
    int _intervalMs;
    std::thread _worker;
    std::atomic<bool> _stop{false};

    std::mutex _gatheredMutex;  // guards the seven below, shared with the worker
    QByteArray _gathered;
    qint64 _gatheredArrivedAfter = 0;
    qint64 _gatheredLastAt = 0;
    std::optional<QString> _gatheredError;
    bool _handOverPending = false;
    qint64 _lookedAt = 0;  // the worker's latest look at the port; what it found is gathered already
    qint64 _wakeOnLookAfter = std::numeric_limits<qint64>::max();  // a look at or after it hands over

    std::deque<ReplyBlock> _blocks;
    qint64 _lookedUpTo = 0;  // _lookedAt as of the last hand-over
    QString _error;
    std::function<void()> _wakeWaiter;  // ends the current nextBlock wait
};

// A reply may come in several blocks. After the first, which must arrive before the deadline, keep
// taking blocks until a line end has arrived or the line has been quiet for a short gap; a line
// begun inside the window may end within that gap after the deadline (or after it was found, where
// the worker was held back past the deadline), never later.
QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs);
