#pragma once

#include "common/const/orderedMap.h"
#include "common/func/dumpLineAssembler.h"
#include "device/core/key_string_codes.h"
#include "device/device_profile.h"
#include "device/device_profile_registers.h"

#include <QMap>
#include <QSet>
#include <QString>

// Reads the channel dump of one channel, block by block: a line cut by a block border is joined
// again; what is left without its line feed when the read window ends is no line. It keeps the
// channel's named parameters and every key's code, inner modifier, outer modifier and Fn flag
// registers; lines of other channels, global registers, keys beyond the model's and lines that do
// not read as numbers are passed over one by one. The channel counts as read once every register
// the dump carries for it (each named parameter, the four planes of every key) has come.
class ChannelDumpDecoder {
public:
    ChannelDumpDecoder(ChannelRegisterPlan plan, int channel, QMap<int, QString> paramIndex, int keyCount);
    // The decoder for a channel of a model with a parameter table (the RP2354 models).
    static ChannelDumpDecoder forProfile(const DeviceProfile &profile, int channel);

    void feed(const QString &block);
    // The window has ended: the unfinished line is dropped.
    void finish();
    // Every register the dump carries for the channel has come (never for a channel outside the plan).
    bool complete() const { return _expected && _missing.isEmpty(); }

    int channel() const { return _channel; }
    // Parameter name -> value, in the order the lines came; values are kept as the device gave them.
    const ParamMap &params() const { return _params; }
    // Key index -> its registers, for the keys the dump mentioned.
    const QMap<int, KeyRegisters> &keys() const { return _keys; }
    // Whether a key code, inner or outer modifier line of the channel came.
    bool hasKeyLines() const { return _keyLines > 0; }

    // The keys' new strings (keyNames gives the names by key index). When key lines came, every key
    // is rebuilt from this dump alone: a key whose code line did not come is unassigned, never left
    // with the string of another channel or an earlier load. Without key lines nothing changes.
    void applyKeys(KeyMap &keys, const QStringList &keyNames, const QStringList &keyList,
                   const QList<int> &keyCodeExt) const;

private:
    void line(const QString &text);

    ChannelRegisterPlan _plan;
    int _channel;
    QMap<int, QString> _paramIndex;
    int _keyCount;
    DumpLineAssembler _assembler;
    ParamMap _params;
    QMap<int, KeyRegisters> _keys;
    int _keyLines = 0;
    QSet<int> _missing;  // the channel's registers that have not come yet
    bool _expected = false;  // the plan gives the channel registers at all
};
