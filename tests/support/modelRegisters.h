#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where a channel model keeps a parameter, for tests that set or expect it: the offset in the
// channel's parameter block by the model's profile (nothing for a parameter it lacks or a model that
// keeps its table elsewhere), and the register write of a value as the device receives it.
std::optional<int> parameterOffsetOf(const QString &deviceName, const QString &param);
int parameterRegisterOf(const QString &deviceName, int channel, const QString &param);  // -1 when none
QByteArray parameterWriteOf(const QString &deviceName, int channel, const QString &param, int value);
