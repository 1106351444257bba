#pragma once

#include "device/device_profile.h"
#include "device/device_profile_registers.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command texts of the channel registers, shared by the RP2354 models and the four-digit
// first-generation family. Channels count from 0 inside the tool.

// "channel" + the 1-based channel number in two digits + ";": channel01; for channel 0, channel10;
// for channel 9.
QString channelRequest(int channel);

// "0" + (channel * 50 + 100 + offset) + value + ";".
QString parameterWrite(const ChannelRegisterMap &registers, int channel, int offset, int value);

// A key's codes as the tool knows them: the key code may be a function key (256 and more);
// a missing modifier is 0.
struct KeyCodes {
    int code = 0;
    int inner = 0;
    int outer = 0;
    bool operator==(const KeyCodes &) const = default;
};

// The four register writes of one key, in the order they are sent: key code (less 256 for a function
// key), inner modifier, outer modifier, Fn flag (1 for a function key, else 0).
QStringList keyRegisterWrites(const ChannelRegisterMap &registers, int channel, int key, KeyCodes codes);
