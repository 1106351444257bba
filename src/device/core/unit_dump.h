#pragma once

#include "device/core/bank_dump_decoder.h"
#include "device/core/channel_dump_decoder.h"
#include "device/models/model_description.h"

#include <variant>

// The dump of one unit as the model's plan reads it: a channel of four-digit registers, or a bank
// of three-digit ones. The load feeds it block by block and takes what it brought once it is
// complete: every register the model's dump carries for the unit has come (params holds what the
// load's queries read, such as the firmware version that gates keys).
class UnitDump {
public:
    UnitDump(const ModelDescription &description, const DeviceProfile &profile, int unit,
             const ParamMap &params = {});

    void feed(const QString &block);
    void finish();
    bool complete() const;
    const ParamMap &params() const;
    bool hasKeyLines() const;
    void applyKeys(KeyMap &keys, const QStringList &keyNames, const QStringList &keyList, const QList<int> &keyCodes) const;

private:
    std::variant<ChannelDumpDecoder, BankDumpDecoder> _decoder;
};
