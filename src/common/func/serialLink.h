#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

// The serial command link: every command is one transaction that opens the port, configures it,
// writes, reads if it must, and closes the port again.

constexpr int noAnswer = 65535;

// A command that, trimmed, does not end in ";" gets one appended to it as passed, blanks included.
QString withTerminator(const QString &command);

// Writes a command, holds the port 100 ms. False when the port did not open or failed.
QCoro::Task<bool> SerialWrite(QString address, QString command);
// Writes a command on a write-only port, up to five attempts (depth 0 to 4); callers pass depth 0.
QCoro::Task<bool> SerialWriteCheck(int depth, QString address, QString command);
// Sends "00990;" before a preset is written, up to five attempts; callers pass depth 0.
QCoro::Task<bool> SerialWritePrepare(int depth, QString address);
// Integer query: the reply as a decimal integer, or noAnswer.
QCoro::Task<int> paramUpdate(std::shared_ptr<SerialPort> port, QString command);
// Text query: the reply exactly as received, or "".
QCoro::Task<QString> paramUpdateStr(std::shared_ptr<SerialPort> port, QString command);
// Sends a command as given and hands every block received in the listening window to onData.
// onWindowEnd runs once when listening has ended (also when the port did not open): at the window's
// end, or, when whole is given, as soon as whole says after a block that the dump is complete; no
// block is handed over after that. Either way the routine holds the port's turn to the window's end
// and the pause after the close, so a command started meanwhile waits: the caller may show the dump
// while the port finishes. cut, when given, tells onWindowEnd (and the caller) whether a port error
// ended the read before the dump was complete: the blocks handed over are then only part of it.
QCoro::Task<> deviceDataFetch(std::shared_ptr<SerialPort> port, QString command,
                              std::function<void(const QString &)> onData,
                              std::function<void()> onWindowEnd = {}, bool *cut = nullptr,
                              std::function<bool()> whole = {});
