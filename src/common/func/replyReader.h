#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QObject>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

// The background reader: a worker thread that waits on the port, reads whatever is waiting and hands
// it to the user-interface thread as one reply block. A wake-up that finds nothing delivers nothing.
class ReplyReader : public QObject {
    Q_OBJECT
public:
    ReplyReader(std::shared_ptr<SerialPort> port, int wakeUpIntervalMs);
    ~ReplyReader() override;  // stops the worker

    void start();
    void stop();  // ends the worker's wait promptly and joins it

    // Next block, or nothing when the deadline (monotonicMs) passes first or the reader failed.
    QCoro::Task<std::optional<QByteArray>> nextBlock(qint64 deadlineMs);
    // Every block delivered so far, oldest first; the queue is emptied.
    QList<QByteArray> takeAll();
    bool failed() const { return !_error.isEmpty(); }
    QString error() const { return _error; }

    // Workers alive in the whole process; a routine that returned must leave none behind.
    static int liveWorkers();

signals:
    void changed();

private:
    void run();
    void deliver(QByteArray block);
    void fail(QString error);

    std::shared_ptr<SerialPort> _port;
    int _intervalMs;
    std::thread _worker;
    std::atomic<bool> _stop{false};
    std::deque<QByteArray> _blocks;
    QString _error;
};

// A reply may come in several blocks. After the first, keep taking blocks until a line end has
// arrived or the line has been quiet for a short gap, never past the deadline.
QCoro::Task<std::optional<QByteArray>> readWholeReply(ReplyReader &reader, qint64 deadlineMs);
