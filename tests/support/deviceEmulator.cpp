/*
 * Emulates a serial device for tests. DeviceEmulator splits what the program writes into
 * ";"-terminated commands, picks a reply from handlers, scripts or the built-in answers, and hands
 * its chunks to DeviceOutput. DeviceOutput is the mutex-guarded buffer that the port's reading
 * worker waits on. Timed chunks sit in a time-ordered map until releaseDue moves them in, and
 * every locked member except pushAt, session, holdWaits and interrupt calls it first. Each open
 * and close starts a new session number. Bytes from pushFor or from due chunks are dropped when
 * they belong to an older session or the device has failed.
 */
#include "support/deviceEmulator.h"

#include "common/func/timeSource.h"

#include <algorithm>

bool allDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void DeviceOutput::push(const QByteArray &bytes)
{
    {
        std::lock_guard lock(_mutex);
        // Due bytes go in before these, so the buffer stays in time order.
        releaseDue();
        _bytes += bytes;
    }
    _changed.notify_all();
}

void DeviceOutput::pushFor(quint64 session, const QByteArray &bytes)
{
    {
        std::lock_guard lock(_mutex);
        releaseDue();
        // Drops a reply that was worked out before a reopen or an unplug.
        if (session != _session || _failed)
            return;
        _bytes += bytes;
    }
    _changed.notify_all();
}

void DeviceOutput::pushAt(Clock::time_point at, quint64 session, QByteArray bytes)
{
    {
        std::lock_guard lock(_mutex);
        _due.emplace(at, std::pair{session, std::move(bytes)});
    }
    _changed.notify_all();
}

void DeviceOutput::releaseDue()
{
    const auto now = Clock::now();
    // The multimap is sorted by due time, and entries with equal times keep their insertion order.
    // Stopping at the first future entry therefore releases exactly what has arrived. Entries of a
    // dead session are erased all the same.
    while (!_due.empty() && _due.begin()->first <= now) {
        const auto &[session, bytes] = _due.begin()->second;
        if (session == _session && !_failed)
            _bytes += bytes;
        _due.erase(_due.begin());
    }
}

quint64 DeviceOutput::newSession()
{
    std::lock_guard lock(_mutex);
    // Due chunks of the ending session are released and then cleared with the buffer. Any chunk
    // scheduled later no longer matches the new number.
    releaseDue();
    _bytes.clear();
    return ++_session;
}

quint64 DeviceOutput::session()
{
    std::lock_guard lock(_mutex);
    return _session;
}

void DeviceOutput::clear()
{
    std::lock_guard lock(_mutex);
    releaseDue();
    _bytes.clear();
}

void DeviceOutput::fail()
{
    {
        std::lock_guard lock(_mutex);
        releaseDue();
        _failed = true;
    }
    _changed.notify_all();
}

void DeviceOutput::revive()
{
    std::lock_guard lock(_mutex);
    releaseDue();
    _failed = false;
}

void DeviceOutput::holdWaits(Clock::time_point from, Clock::time_point until)
{
    std::lock_guard lock(_mutex);
    _holdFrom = from;
    _holdUntil = until;
}

int DeviceOutput::wait(int timeoutMs)
{
    std::unique_lock lock(_mutex);
    // A wait begun inside the hold window sleeps until the window ends, whatever arrives or fails
    // meanwhile. Only interrupt() cuts it short.
    if (const auto begun = Clock::now(); begun >= _holdFrom && begun < _holdUntil)
        while (!_interrupted && Clock::now() < _holdUntil)
            _changed.wait_until(lock, _holdUntil);
    // The timeout is counted from the end of any hold.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        releaseDue();
        if (_failed || _interrupted || !_bytes.isEmpty())
            break;
        const auto now = Clock::now();
        if (now >= deadline)
            break;
        // Wakes no later than the next due chunk, so that chunk is released on time even when
        // nobody notifies.
        const auto wake = _due.empty() ? deadline : std::min(deadline, _due.begin()->first);
        _changed.wait_until(lock, wake);
    }
    // One wait consumes an interruption. A timeout or an interruption also returns 1, so callers
    // learn what is there from waiting().
    _interrupted = false;
    return _failed ? -1 : 1;
}

void DeviceOutput::interrupt()
{
    {
        std::lock_guard lock(_mutex);
        _interrupted = true;
    }
    _changed.notify_all();
}

int DeviceOutput::waiting()
{
    std::lock_guard lock(_mutex);
    releaseDue();
    return _failed ? -1 : int(_bytes.size());
}

QByteArray DeviceOutput::take(int maxBytes)
{
    std::lock_guard lock(_mutex);
    releaseDue();
    QByteArray out = _bytes.left(maxBytes);
    _bytes.remove(0, out.size());
    return out;
}

DeviceEmulator::DeviceEmulator(SerialPortInfo info, QObject *parent) : QObject(parent), _info(std::move(info)) {}

void DeviceEmulator::script(const QByteArray &command, Reply reply) { _scripts.insert(command, std::move(reply)); }

void DeviceEmulator::clearScript(const QByteArray &command) { _scripts.remove(command); }

Reply DeviceEmulator::dumpReply(const QStringList &lines, int blockSize, int blockGapMs, int firstDelayMs)
{
    QByteArray all;
    for (const QString &line : lines)
        all += line.toLatin1() + '\n';
    if (blockSize <= 0)
        return Reply{{all, firstDelayMs}};
    Reply reply;
    // Delays are relative to the previous chunk. Example: 10 bytes with blockSize 4 become chunks
    // of 4, 4 and 2 bytes. The first comes after firstDelayMs and each later one blockGapMs after
    // the one before.
    for (int i = 0; i < all.size(); i += blockSize)
        reply.append(ReplyChunk{all.mid(i, blockSize), i == 0 ? firstDelayMs : blockGapMs});
    return reply;
}

void DeviceEmulator::unplug()
{
    _unplugged = true;
    _output.fail();
}

void DeviceEmulator::plugIn()
{
    _unplugged = false;
    _output.revive();
}

QList<QByteArray> DeviceEmulator::receivedCommands() const
{
    QList<QByteArray> commands;
    for (const ReceivedCommand &r : _received)
        commands.append(r.command);
    return commands;
}

bool DeviceEmulator::tryOpen()
{
    // Only one opening at a time. failNextOpens is counted down only by opens that would otherwise
    // succeed.
    if (_unplugged || busy || _openCount > 0)
        return false;
    if (failNextOpens > 0) {
        --failNextOpens;
        return false;
    }
    return true;
}

void DeviceEmulator::opened(PortOpenMode mode)
{
    ++_openCount;
    ++_totalOpens;
    _lastMode = mode;
    _openedAt = monotonicMs();
    // A partial command left from an earlier opening is dropped, and output still pending from it
    // is discarded.
    _inbox.clear();
    _output.newSession();
}

void DeviceEmulator::closed()
{
    if (_openCount > 0)
        --_openCount;
    _output.newSession();
}

void DeviceEmulator::send(const QByteArray &bytes) { _output.push(bytes); }

void DeviceEmulator::receive(const QByteArray &bytes)
{
    // _raw keeps every byte across openings. _inbox may end with a partial command that waits for
    // its ";".
    _raw += bytes;
    _inbox += bytes;
    qsizetype end;
    while ((end = _inbox.indexOf(';')) >= 0) {
        const QByteArray command = _inbox.left(end + 1);
        _inbox.remove(0, end + 1);
        _received.append(ReceivedCommand{command, monotonicMs()});
        emit commandReceived(command);
        // Checked before the count goes up. Example: with unplugAfterCommands 2, commands 0 and 1
        // are answered and the third unplugs the device. A negative value never matches, because
        // the count starts at 0. The return leaves any later commands in the inbox unhandled.
        if ((!vanishOnCommand.isEmpty() && command.startsWith(vanishOnCommand)) || _commandsAnswered == unplugAfterCommands) {
            unplug();
            if (answered)
                answered(command, std::nullopt);
            return;
        }
        ++_commandsAnswered;
        handle(command);
    }
}

void DeviceEmulator::handle(const QByteArray &command)
{
    const Reply reply = replyTo(command);
    if (answered)
        answered(command, reply);
    deliver(reply);
}

Reply DeviceEmulator::replyTo(const QByteArray &command)
{
    // Handlers are asked in the order they were added.
    for (const Handler &handler : _handlers)
        if (std::optional<Reply> reply = handler(command))
            return *reply;
    // Scripts match only the exact command text, ";" included.
    if (_scripts.contains(command))
        return _scripts.value(command);
    return builtInReply(command);
}

Reply DeviceEmulator::builtInReply(const QByteArray &command)
{
    auto integer = [](int value) { return textReply(QByteArray::number(value) + "\r\n"); };
    // A null name means no answer at all, not an empty line.
    if (command == "ready;")
        return name.isNull() ? Reply{} : textReply(name.toLatin1() + "\r\n");
    if (command == "version;")
        return integer(version);
    if (command == "direction;")
        return integer(direction);
    if (command == "curCh;")
        return integer(currentChannel);
    if (integerReplies.contains(command))
        return integer(integerReplies.value(command));
    // "chlchg", two digits and ";" make nine characters: "chlchg05;" sets channel 5. Digits that
    // do not parse leave the channel unchanged. The command never gets an answer.
    if (command.startsWith("chlchg") && command.size() == 9) {
        bool ok = false;
        const int channel = command.mid(6, 2).toInt(&ok);
        if (ok)
            currentChannel = channel;
        return {};
    }
    // The preset preparation, a command of its own that only shares a register write's form.
    if (command == "00990;")
        return {};
    // A register write: the address digits directly followed by the value.
    const QByteArray body = command.chopped(1);
    // Example with four address digits: "01230042;" stores 42 at address 123. The body must be
    // longer than the address so that the value has at least one digit.
    if (body.size() > addressDigits && allDigits(body)) {
        const CellWrite write{body.left(addressDigits).toInt(), body.mid(addressDigits).toInt()};
        registers.insert(write.address, write.value);
        cellWrites.append(write);
    }
    return {};
}

void DeviceEmulator::deliver(const Reply &reply)
{
    const auto start = DeviceOutput::Clock::now();
    // The session is taken once, so every chunk belongs to the opening that received the command.
    const quint64 session = _output.session();
    int at = 0;
    for (const ReplyChunk &chunk : reply) {
        // Each delay is scaled and then added up. Example: delays 0, 20 and 20 push the first
        // chunk now and the others 20 and 40 scaled milliseconds after start.
        at += scaledMs(chunk.delayMs);
        if (at == 0)
            _output.pushFor(session, chunk.bytes);
        else
            _output.pushAt(start + std::chrono::milliseconds(at), session, chunk.bytes);
    }
}
