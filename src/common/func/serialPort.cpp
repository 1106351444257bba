/*
 * Keeps the process-wide backend in one function-local static, built on first use and replaced by
 * setSerialBackend.
 */
#include "common/func/serialPort.h"

namespace {
std::shared_ptr<SerialBackend> &current()
{
    static std::shared_ptr<SerialBackend> backend = makeDefaultSerialBackend();
    return backend;
}
}

SerialBackend &serialBackend() { return *current(); }

void setSerialBackend(std::shared_ptr<SerialBackend> backend)
{
    current() = backend ? std::move(backend) : makeDefaultSerialBackend();
}
