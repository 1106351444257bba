// The background reader when the system holds its worker back: what the device sent in time still
// counts, and what it sent late still does not.
#include "common/func/replyReader.h"
#include "common/func/timeSource.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// When the system holds the reading worker back: from atMs, for forMs, in the wait it is in.
struct Hold {
    // Milliseconds after the port was made at which the hold begins.
    int atMs = 0;
    // Zero, the default, means the worker is never held.
    int forMs = 0;
};

// A port whose bytes come at set moments (ms from its making), and whose reading worker can be held
// back once, as a starved process is.
class ScriptedPort : public SerialPort {
public:
    // Offsets are turned into absolute monotonic times, so a release only compares against the
    // clock. For example, a piece at 300 ms on a port made at t lands at t + 300.
    ScriptedPort(std::map<int, QByteArray> pieces, Hold hold) : _start(monotonicMs()), _hold(hold)
    {
        for (const auto &[atMs, bytes] : pieces)
            _due.emplace(_start + atMs, bytes);
    }
    // The test adds windowMs to this start, so every window is measured from when the port was
    // made.
    qint64 start() const { return _start; }

    [[nodiscard]] QString name() const override { return QStringLiteral("COM9"); }
    [[nodiscard]] bool open(PortOpenMode) override { return true; }
    [[nodiscard]] bool isOpen() const override { return true; }
    void close() override {}
    [[nodiscard]] QString usbProduct() const override { return {}; }
    [[nodiscard]] bool applyConfig(const SerialPortConfig &) override { return true; }
    [[nodiscard]] int write(const QByteArray &bytes) override { return int(bytes.size()); }
    // The wait polls every millisecond instead of blocking.
    [[nodiscard]] int waitReadable(int timeoutMs) override
    {
        const qint64 end = monotonicMs() + timeoutMs;
        for (;;) {
            // The hold is checked before bytes or interrupts, so it takes effect once its time
            // comes even if bytes are already waiting. It then ends the wait at once, as a worker
            // held in a wait would wake.
            if (_hold.forMs > 0 && !_held && monotonicMs() >= _start + _hold.atMs) {
                _held = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(_hold.forMs));
                break;
            }
            // The wait ends on an interrupt, on bytes that are due, or at its timeout.
            if (_interrupted || bytesWaiting() > 0 || monotonicMs() >= end)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The flag is cleared on every exit, so an interrupt only cuts short the one wait it hit.
        _interrupted = false;
        return 1;
    }
    void interruptWait() override { _interrupted = true; }
    // Due pieces are released first, so the count always reflects the clock at the moment of the
    // call.
    [[nodiscard]] int bytesWaiting() override
    {
        std::lock_guard lock(_mutex);
        release();
        return int(_bytes.size());
    }
    // Taking bytes from the front after releasing keeps pieces in the order they were due.
    [[nodiscard]] QByteArray read(int maxBytes) override
    {
        std::lock_guard lock(_mutex);
        release();
        const QByteArray out = _bytes.left(maxBytes);
        _bytes.remove(0, out.size());
        return out;
    }
    [[nodiscard]] QString lastError() const override { return {}; }

private:
    // The multimap is sorted by time, so pieces come out in the order the script set.
    void release()
    {
        while (!_due.empty() && _due.begin()->first <= monotonicMs()) {
            _bytes += _due.begin()->second;
            _due.erase(_due.begin());
        }
    }

    const qint64 _start;
    const Hold _hold;
    bool _held = false;  // the worker's own
    std::mutex _mutex;
    // A multimap keeps two pieces that fall due at the same moment.
    std::multimap<qint64, QByteArray> _due;
    QByteArray _bytes;
    // Atomic because interruptWait is called from a thread other than the one waiting.
    std::atomic<bool> _interrupted{false};
};

// Case three: the reply comes at 50 ms in a 100 ms window, and the worker is held from 20 ms to
// 170 ms, past the end. It still counts because the bytes came in time. The same reply with a 1500
// ms hold gives nothing. In case two, a 300 ms gap after "4" ends the line at "4".
TEST(ReplyReaderHeldBack, WhatCameInTimeCountsAndWhatCameLateDoesNot)
{
    struct Case {
        const char *what;
        std::map<int, QByteArray> pieces;
        Hold hold;
        int windowMs;
        std::optional<QByteArray> reply;
    };
    const Case cases[] = {
        {"the rest of the line 1 ms later, the worker held back 80 ms", {{0, "4"}, {1, "2\r\n"}}, {0, 80}, 2000, "42\r\n"},
        {"the rest of the line 300 ms later: the line went quiet", {{0, "4"}, {300, "2\r\n"}}, {}, 2000, "4"},
        {"a reply in the window, its worker held back past the window's end", {{50, "7\r\n"}}, {20, 150}, 100, "7\r\n"},
        {"a reply well after the window", {{500, "7\r\n"}}, {}, 100, std::nullopt},
        {"a worker held back far past the window's end is given up on", {{50, "7\r\n"}}, {20, 1500}, 100, std::nullopt},
    };
    for (const Case &c : cases) {
        auto port = std::make_shared<ScriptedPort>(c.pieces, c.hold);
        ReplyReader reader(port, 1000);
        reader.start();
        // The window's end is absolute: the port's start plus windowMs.
        const std::optional<QByteArray> reply = QCoro::waitFor(readWholeReply(reader, port->start() + c.windowMs));
        // The reader is stopped before the next case, so no worker carries over into it.
        reader.stop();
        EXPECT_EQ(reply, c.reply) << c.what;
    }
    // Zero means every case's worker ended with its stop.
    EXPECT_EQ(ReplyReader::liveWorkers(), 0);
}

}  // namespace
