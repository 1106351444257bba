#pragma once

// Every library file is compiled with this first (through the precompiled header, or on its own):
// a step whose handle is dropped where it is started is an error, as an exception in it would be
// stored in the dropped promise and lost. Start such a step with startWithoutWaiting, which logs it.
// (The standard lets a class be declared [[nodiscard]] again after it was declared without.)

#include <qcoro/qcorofwd.h>

namespace QCoro {
template <typename T>
class [[nodiscard]] Task;
}  // namespace QCoro
