#pragma once

#include "common/func/serialPort.h"

// The serial library behind the link on a real machine.
class LibSerialPortBackend : public SerialBackend {
public:
    [[nodiscard]] std::shared_ptr<SerialPort> lookup(const QString &name) override;
    [[nodiscard]] QList<SerialPortInfo> listPorts() override;
    [[nodiscard]] QString usbSerial(const QString &name) override;
};
