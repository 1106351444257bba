#pragma once

#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

// Finding the maker's devices among the serial ports, without drawing anything.

// How the scan treats one port before any exchange.
enum class PortVerdict {
    Listed,     // an Arduino or Raspberry board: a device of the maker
    Probe,      // deep seek: ask it "ready;" and list it when it answers
    Forbidden,  // deep seek: its description names a kind of port that is never a device
    NotMember,  // not a device
};
PortVerdict classifyPort(const SerialPortInfo &info, bool deepSeek);

// A description that the serial layer decoded byte for byte as Latin-1, decoded again with the system's
// code page, so that a description such as a Japanese "ポート" can be matched. Unchanged when that fails.
QString fixEncoding(const QString &text);

// The device name in an answer to "ready;": lower-cased, without the line ends that close the answer
// (they are no part of any name). The scan and the device card read it alike, so an answer that is
// only a line end names no device.
QString deviceNameFrom(const QString &answer);

// The way the scan's log names a port object.
QString portTextForm(const QString &portName);

// The port's ten USB descriptors, one log line each.
void deviceDetail(const SerialPortInfo &info);

struct PortScanResult {
    QStringList ports;        // every port name, duplicates removed
    QStringList devicePorts;  // the ports listed as devices, in list order, duplicates removed
};

// One scan of every port, logging what it decides. In deep-seek mode each probed port costs its
// "ready;" exchange before the next is looked at.
QCoro::Task<PortScanResult> scanPorts(bool deepSeek);
