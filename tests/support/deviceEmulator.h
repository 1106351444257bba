#pragma once

#include "common/func/serialPort.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

// One piece of a reply: bytes the device sends after a delay (nominal milliseconds, scaled by the
// time source, counted from the previous piece or from the command).
struct ReplyChunk {
    QByteArray bytes;
    int delayMs = 0;
};
using Reply = QList<ReplyChunk>;

// A text of decimal digits only, and at least one: the form of a register write's body.
bool allDigits(const QByteArray &text);

// One register (cell) write as the device stored it.
struct CellWrite {
    int address = 0;
    int value = 0;
    bool operator==(const CellWrite &) const = default;
};

struct ReceivedCommand {
    QByteArray command;  // as received, ";" included
    qint64 atMs = 0;     // monotonic time of arrival
};

// The bytes travelling from the device to the computer; shared with the port's reading worker. Each
// opening of the port is a session: bytes meant for an earlier one are lost with it, as on a real
// port. A later piece of a reply is there from its time on, whatever the program's threads are
// doing at that moment, as a port's buffer holds what the device sent while the program was busy:
// a process kept from running sees the pieces that came meanwhile together, never a gap the device
// did not make, and many pieces can arrive faster than the program handles them.
class DeviceOutput {
public:
    using Clock = std::chrono::steady_clock;

    void push(const QByteArray &bytes);
    // Pushes only while the given session lasts and the device is there.
    void pushFor(quint64 session, const QByteArray &bytes);
    // The same once the time has come (and then only while the session lasts and the device is there).
    void pushAt(Clock::time_point at, quint64 session, QByteArray bytes);
    // Ends the current session (what waits is dropped) and gives the number of the next.
    quint64 newSession();
    quint64 session();
    void clear();
    void fail();  // the device is gone: waits and reads report an error from now on
    void revive();
    // Waits until bytes are waiting or the device failed; -1 on failure, 1 otherwise (also on time-out).
    int wait(int timeoutMs);
    // The system holds the port's reading worker back: a wait begun between from and until returns
    // no sooner than until, whatever came meanwhile (an interruption still ends it).
    void holdWaits(Clock::time_point from, Clock::time_point until);
    void interrupt();
    int waiting();
    QByteArray take(int maxBytes);

private:
    void releaseDue();  // with the lock held: what has come by now joins the waiting bytes

    std::mutex _mutex;
    std::condition_variable _changed;
    QByteArray _bytes;
    std::multimap<Clock::time_point, std::pair<quint64, QByteArray>> _due;
    bool _failed = false;
    bool _interrupted = false;
    quint64 _session = 0;
    Clock::time_point _holdFrom;
    Clock::time_point _holdUntil;
};

// A device at the other end of an emulated port: it parses what it receives into ";"-terminated
// commands, logs each with its time and answers as told. Later behaviour (models, uploads) is added
// through handlers; the first that answers a command wins, then scripted replies, then the built-in
// vocabulary.
class DeviceEmulator : public QObject {
    Q_OBJECT
public:
    explicit DeviceEmulator(SerialPortInfo info, QObject *parent = nullptr);

    const SerialPortInfo &info() const { return _info; }
    SerialPortInfo &info() { return _info; }

    // Identification and state answered by the built-in vocabulary.
    QString name;            // answered to "ready;" (as text)
    int version = 0;         // "version;"
    int direction = 0;       // "direction;"
    int currentChannel = 0;  // "curCh;", changed by "chlchg"
    QMap<QByteArray, int> integerReplies;  // more integer queries, by command ("keyboard;" -> 0)
    QMap<int, int> registers;              // what register writes stored, by address
    QList<CellWrite> cellWrites;           // every register write, in the order received
    int addressDigits = 4;                 // register write form: 3 or 4 address digits

    // Opening behaviour.
    int failNextOpens = 0;  // the next N opens fail
    bool busy = false;      // another program holds the port: every open fails while set

    // Answers the next identical command with this reply instead of the built-in one (kept until
    // replaced or cleared); an empty reply means silence.
    void script(const QByteArray &command, Reply reply);
    void clearScript(const QByteArray &command);
    // A dump: the lines joined by "\n" (each line ended by one), in blocks of at most blockSize
    // bytes sent blockGapMs apart (0: one block), the first after firstDelayMs.
    static Reply dumpReply(const QStringList &lines, int blockSize = 0, int blockGapMs = 0, int firstDelayMs = 0);
    static Reply textReply(const QByteArray &text) { return Reply{{text, 0}}; }

    using Handler = std::function<std::optional<Reply>(const QByteArray &command)>;
    void addHandler(Handler handler) { _handlers.append(std::move(handler)); }

    // Unplugged: opens fail, an open port reports errors. vanishOnCommand unplugs the device the
    // moment it receives a command that starts with the given text.
    void unplug();
    void plugIn();
    bool unplugged() const { return _unplugged; }
    QByteArray vanishOnCommand;
    // Answers this many commands and is unplugged as the next one arrives; negative: never.
    int unplugAfterCommands = -1;
    // Told of every command the device received, with what it answered (an empty reply is silence),
    // or nothing when the command unplugged it.
    std::function<void(const QByteArray &command, const std::optional<Reply> &reply)> answered;
    // Asked for every write before the device sees it: true makes the port report a write error and
    // the bytes are lost.
    std::function<bool(const QByteArray &bytes)> refuseWrite;

    // What the device received, in order.
    const QList<ReceivedCommand> &received() const { return _received; }
    const QByteArray &rawReceived() const { return _raw; }  // every byte, exactly as written
    qint64 lastOpenedAtMs() const { return _openedAt; }
    QList<QByteArray> receivedCommands() const;
    void clearReceived()
    {
        _received.clear();
        _raw.clear();
    }

    // Called by the emulated port.
    bool tryOpen();
    void opened(PortOpenMode mode);
    void closed();
    bool isOpen() const { return _openCount > 0; }
    int openCount() const { return _openCount; }
    int totalOpens() const { return _totalOpens; }
    std::optional<PortOpenMode> lastOpenMode() const { return _lastMode; }
    std::optional<SerialPortConfig> lastConfig;
    void receive(const QByteArray &bytes);
    DeviceOutput &output() { return _output; }

    // Sends bytes to the computer now, as if the device spoke on its own.
    void send(const QByteArray &bytes);

signals:
    void commandReceived(const QByteArray &command);

private:
    void handle(const QByteArray &command);
    Reply replyTo(const QByteArray &command);
    Reply builtInReply(const QByteArray &command);
    void deliver(const Reply &reply);

    SerialPortInfo _info;
    QByteArray _inbox;
    QByteArray _raw;
    qint64 _openedAt = 0;
    QList<ReceivedCommand> _received;
    QMap<QByteArray, Reply> _scripts;
    QList<Handler> _handlers;
    DeviceOutput _output;
    bool _unplugged = false;
    int _openCount = 0;
    int _totalOpens = 0;
    int _commandsAnswered = 0;
    std::optional<PortOpenMode> _lastMode;
};
