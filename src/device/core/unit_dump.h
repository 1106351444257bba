#pragma once

#include "device/core/bank_dump_decoder.h"
#include "device/core/channel_dump_decoder.h"
#include "device/core/screen_description.h"

#include <variant>

// The dump of one unit as the model's plan reads it: a channel of four-digit registers, or a bank
// of three-digit ones. The load feeds it block by block and takes what it brought.
class UnitDump {
public:
    UnitDump(const ScreenDescription &description, const DeviceProfile &profile, int unit);

    void feed(const QString &block);
    void finish();
    const ParamMap &params() const;
    bool hasKeyLines() const;
    void applyKeys(KeyMap &keys, const QStringList &keyNames, const QStringList &keyList, const QList<int> &keyCodes) const;

private:
    std::variant<ChannelDumpDecoder, BankDumpDecoder> _decoder;
};
