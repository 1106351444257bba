#pragma once

#include "support/deviceEmulator.h"

#include <QMap>

// The device side of the "FS:" upload: keeps every uploaded file by its path and answers as the
// firmware does, or fails at the step the test chooses.
class FileStoreEmulator {
public:
    enum class Failure {
        None,
        ErrorOnAnnounce,  // "FS:ERROR:" instead of READY
        NoReady,          // silence after the announce
        ErrorInData,      // "FS:ERROR:" after the piece given by failAtPiece
        PartialAtEnd,     // "FS:WRITE:PARTIAL" after "FS:END;"
        SilentAtEnd,      // nothing after "FS:END;"
    };

    explicit FileStoreEmulator(DeviceEmulator &device);

    QMap<QString, QByteArray> files;  // stored files by remote path
    Failure failure = Failure::None;
    int failAtPiece = 1;            // 1-based, for ErrorInData
    bool crlf = false;              // end reply lines with "\r\n" instead of "\n"
    bool splitReplies = false;      // send each reply line in two blocks
    QByteArray readyExtra;          // sent in the same block right after READY
    QString announcedPath() const { return _path; }
    qint64 announcedSize() const { return _size; }
    int piecesReceived() const { return _pieces; }

private:
    std::optional<Reply> handle(const QByteArray &command);
    Reply line(const QByteArray &text) const;

    QString _path;
    qint64 _size = -1;
    QByteArray _data;
    int _pieces = 0;
    bool _broken = false;  // a piece failed: the file cannot be stored whole
};
