/*
 * Emulates the device side of a file upload through a handler on the device: FS:WRITE starts a
 * file, FS:DATA adds base64 pieces, FS:END stores it, each answered as the chosen failure
 * dictates. Other commands yield nullopt.
 */
#include "support/fileStoreEmulator.h"

FileStoreEmulator::FileStoreEmulator(DeviceEmulator &device)
{
    device.addHandler([this](const QByteArray &command) { return handle(command); });
}

Reply FileStoreEmulator::line(const QByteArray &text) const
{
    const QByteArray whole = text + (crlf ? "\r\n" : "\n");
    if (!splitReplies)
        return Reply{{whole, 5}};
    // "FS:WRITE:READY\n" is 15 bytes, so it goes out as 7 bytes then 8.
    const int half = int(whole.size() / 2);
    return Reply{{whole.left(half), 5}, {whole.mid(half), 10}};
}

std::optional<Reply> FileStoreEmulator::handle(const QByteArray &command)
{
    if (command.startsWith("FS:WRITE:")) {
        // "FS:WRITE:" path ":" size ";"
        const QByteArray body = command.mid(9).chopped(1);
        const qsizetype colon = body.lastIndexOf(':');
        _path = QString::fromLatin1(body.left(colon));
        _size = body.mid(colon + 1).toLongLong();
        _data.clear();
        _pieces = 0;
        _broken = false;
        if (failure == Failure::ErrorOnAnnounce)
            return line("FS:ERROR:OPEN_FAILED");
        if (failure == Failure::NoReady)
            return Reply{};
        Reply reply = line("FS:WRITE:READY");
        if (!readyExtra.isEmpty())
            reply.last().bytes += readyExtra;
        return reply;
    }
    if (command.startsWith("FS:DATA:")) {
        ++_pieces;
        _data += QByteArray::fromBase64(command.mid(8).chopped(1));
        if (failure == Failure::ErrorInData && _pieces == failAtPiece) {
            _broken = true;
            return line("FS:ERROR:WRITE_FAILED");
        }
        return Reply{};
    }
    if (command == "FS:END;") {
        if (failure == Failure::SilentAtEnd)
            return Reply{};
        // A file is stored only if no piece failed and the decoded bytes match the announced size.
        if (failure == Failure::PartialAtEnd || _broken || _data.size() != _size)
            return line("FS:WRITE:PARTIAL");
        files.insert(_path, _data);
        return line("FS:WRITE:SUCCESS");
    }
    return std::nullopt;
}
