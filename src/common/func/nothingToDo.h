#pragma once

#include <QCoroTask>

// A step that does nothing, for an operation refused before it starts.
QCoro::Task<> nothing();
