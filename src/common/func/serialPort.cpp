#include "common/func/serialPort.h"

#include "common/func/libSerialPortBackend.h"

namespace {
std::shared_ptr<SerialBackend> &current()
{
    static std::shared_ptr<SerialBackend> backend = std::make_shared<LibSerialPortBackend>();
    return backend;
}
}

SerialBackend &serialBackend() { return *current(); }

void setSerialBackend(std::shared_ptr<SerialBackend> backend)
{
    current() = backend ? std::move(backend) : std::make_shared<LibSerialPortBackend>();
}
