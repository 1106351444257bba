#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// One reply block with the moments (monotonicMs) its first and last bytes were read from the port.
// Windows and quiet gaps are judged by these, not by when the user-interface thread got round to
// the block, so a busy program never cuts a reply the device sent in time.
struct ReplyBlock {
    QByteArray bytes;
    qint64 firstAtMs = 0;
    qint64 lastAtMs = 0;
};

// The background reader: a worker thread that waits on the port, reads whatever is waiting and hands
// it to the user-interface thread as one reply block. A wake-up that finds nothing delivers nothing.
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

    // Next block whose first byte was read before the deadline (monotonicMs), or nothing when none
    // was or the reader failed. One caller at a time.
    QCoro::Task<std::optional<ReplyBlock>> nextBlock(qint64 deadlineMs);
    // Every block delivered so far, oldest first; the queue is emptied.
    QList<QByteArray> takeAll();
    bool failed() const { return !_error.isEmpty(); }
    QString error() const { return _error; }

    // Workers alive in the whole process; a routine that returned must leave none behind.
    static int liveWorkers();

private:
    void run();
    // Worker side: adds what it read (or its error) to what waits for the user-interface thread.
    void gather(QByteArray bytes, std::optional<QString> error);
    // User-interface side: takes everything gathered as one block.
    void handOver();

    std::shared_ptr<SerialPort> _port;
    int _intervalMs;
    std::thread _worker;
    std::atomic<bool> _stop{false};

    std::mutex _gatheredMutex;  // guards the five below, shared with the worker
    QByteArray _gathered;
    qint64 _gatheredFirstAt = 0;
    qint64 _gatheredLastAt = 0;
    std::optional<QString> _gatheredError;
    bool _handOverPending = false;

    std::deque<ReplyBlock> _blocks;
    QString _error;
    std::function<void()> _wakeWaiter;  // ends the current nextBlock wait
};

// A reply may come in several blocks. After the first, which must arrive before the deadline, keep
// taking blocks until a line end has arrived or the line has been quiet for a short gap; a line
// begun inside the window may end within that gap after the deadline, never later.
QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs);
