#pragma once

#include "common/func/serialPort.h"

// The serial library behind the link on a real machine.
class LibSerialPortBackend : public SerialBackend {
public:
    std::shared_ptr<SerialPort> lookup(const QString &name) override;
    QList<SerialPortInfo> listPorts() override;
};
