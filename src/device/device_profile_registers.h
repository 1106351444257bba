#pragma once

#include "device/device_profile.h"

#include <QString>

#include <array>
#include <optional>

// Where a channel's registers lie on the RP2354 models and the four-digit first-generation family:
// the catalogue's register arithmetic, from a profile's block sizes and key slot bases (a settings
// screen reaches it through its description's register plan).
// Channels count from 0.
//
//   parameter at offset i of channel c: c * paramBlockSize + 100 + i   (0100-0149 for channel 0)
//   key slot s of key k on channel c:   c * keyBlockSize + keySlotBases[s] + k

enum class KeySlot { Code = 0, InnerModifier = 1, OuterModifier = 2, HighFlag = 3 };

constexpr std::array<int, 4> channelKeySlotBases{1000, 2000, 7000, 6000};
constexpr int paramBlockBase = 100;

struct KeyRegister {
    KeySlot slot = KeySlot::Code;
    int keyNumber = 0;
    bool operator==(const KeyRegister &) const = default;
};

// What the register builders give for a channel, offset or key outside the map.
constexpr int noRegister = -1;
// Registers are written with four address digits.
constexpr int registerLimit = 10000;

// Channels and registers often come from a device (its current channel, a dump line) and may be
// anything an integer holds: each is range-checked before any arithmetic, so nothing wraps, and a
// value outside the map is refused (nothing, or noRegister), for the caller to refuse in turn.
struct ChannelRegisterMap {
    std::array<int, 4> keySlotBases = channelKeySlotBases;
    int paramBlockSize = 50;
    int keyBlockSize = 100;

    // A channel whose registers all keep their four digits, its parameter block below every key
    // register.
    bool holdsChannel(int channel) const;
    // noRegister when the channel, offset or key number lies outside the map.
    int paramRegister(int channel, int offset) const;
    int keyRegister(int channel, KeySlot slot, int keyNumber) const;
    // The offset within channel's parameter block, or nothing when the register lies outside it.
    std::optional<int> paramOffsetAt(int channel, int reg) const;
    // The slot and key number (0 to keyBlockSize - 1) of a key register of the channel, or nothing.
    // The caller still checks the key number against the model's keys before it indexes them.
    std::optional<KeyRegister> keyAt(int channel, int reg) const;
};

// The channel registers of a profile: its block sizes, and its slot bases (the standard ones where
// the profile has none, as on the four-digit first-generation models).
ChannelRegisterMap channelRegisters(const DeviceProfile &profile);

// A register write: the register in four digits, directly followed by the value, and ";".
// Parameter registers thus carry their leading "0": registerWrite(105, 3) is "01053;".
QString registerWrite(int reg, int value);
