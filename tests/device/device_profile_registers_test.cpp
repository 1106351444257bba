/*
 * Tests the register map built from a profile. A key register is the slot base plus channel*100
 * plus the key: Ostrel channel 2, outer modifier, key 5 gives 7000+200+5 = 7205. A parameter
 * register is 100 plus channel*50 plus the offset: channel 3, offset 4 gives 254. keyAt and
 * paramOffsetAt reverse these and return nullopt outside the channel. registerWrite pads the
 * register to four digits and appends the value.
 */
#include "device/device_profile_registers.h"
#include "device/device_registry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const DeviceProfile &profile(const char *device)
{
    return *DeviceRegistry::get(device);
}

} // namespace

TEST(DeviceProfileRegisters, ParameterAndKeyRegistersOfAChannel)
{
    struct Case {
        const char *device;
        int channel;
        KeySlot slot;
        int key;
        int reg;
    };
    const Case keys[] = {
        {"zorv-ostrel", 2, KeySlot::Code, 5, 1205},
        {"zorv-ostrel", 2, KeySlot::InnerModifier, 5, 2205},
        {"zorv-ostrel", 2, KeySlot::OuterModifier, 5, 7205},
        {"zorv-ostrel", 2, KeySlot::HighFlag, 5, 6205},
        {"zorv-kaddo", 0, KeySlot::Code, 28, 1028},
        {"zorv-kaddo", 3, KeySlot::Code, 28, 1328},
        {"zorv-kaddo", 0, KeySlot::Code, 27, 1027},
        {"zorv-quillet2", 9, KeySlot::Code, 0, 1900},
        {"zorv-quillet2", 9, KeySlot::InnerModifier, 0, 2900},
        {"zorv-quillet2", 9, KeySlot::HighFlag, 0, 6900},
        {"zorv-quillet2", 9, KeySlot::OuterModifier, 0, 7900},
        {"zorv-hollin", 1, KeySlot::Code, 0, 1100}, // the four-digit models use the same map
    };
    for (const Case &c : keys) {
        SCOPED_TRACE(std::string(c.device) + " register " + std::to_string(c.reg));
        const ChannelRegisterMap registers = channelRegisters(profile(c.device));
        EXPECT_EQ(registers.keyRegister(c.channel, c.slot, c.key), c.reg);
        EXPECT_EQ(registers.keyAt(c.channel, c.reg), (KeyRegister{c.slot, c.key}));
    }

    const ChannelRegisterMap registers = channelRegisters(profile("zorv-pellin2"));
    const std::tuple<int, int, int> params[] = {
        {0, 0, 100}, {0, 5, 105}, {0, 49, 149}, {1, 0, 150}, {3, 4, 254}, {9, 49, 599}};
    for (const auto &[channel, offset, reg] : params) {
        // Channel 9, offset 49 gives 100+450+49 = 599, and 150 opens channel 1's block at offset
        // 0.
        EXPECT_EQ(registers.paramRegister(channel, offset), reg);
        EXPECT_EQ(registers.paramOffsetAt(channel, reg), offset);
    }
}

TEST(DeviceProfileRegisters, DumpRegistersOutsideTheChannelArePassedOver)
{
    const ChannelRegisterMap registers = channelRegisters(profile("zorv-ostrel"));
    // 1104 is 1000+100+4, which is channel 1's key 4, so channel 0 must reject it. 1099 is still
    // channel 0 because a key block holds 100 keys.
    EXPECT_EQ(registers.keyAt(0, 1104), std::nullopt); // key code of channel 1
    EXPECT_EQ(registers.keyAt(1, 1104), (KeyRegister{KeySlot::Code, 4}));
    EXPECT_EQ(registers.keyAt(0, 1099), (KeyRegister{KeySlot::Code, 99}));
    EXPECT_EQ(registers.keyAt(0, 4), std::nullopt); // the keyboard register
    EXPECT_EQ(registers.keyAt(0, 999), std::nullopt);
    EXPECT_EQ(registers.keyAt(0, 8000), std::nullopt);
    // 150 starts channel 1's parameter block, 149 ends channel 0's, and 99 lies below the first
    // block at 100.
    EXPECT_EQ(registers.paramOffsetAt(0, 150), std::nullopt);
    EXPECT_EQ(registers.paramOffsetAt(1, 149), std::nullopt);
    EXPECT_EQ(registers.paramOffsetAt(0, 99), std::nullopt);
}

TEST(DeviceProfileRegisters, WritesCarryTheRegisterInFourDigits)
{
    const std::tuple<int, int, const char *> cases[] = {
        {100, 2, "01002;"}, {100, 1, "01001;"},     {254, 127, "0254127;"}, {105, 3, "01053;"},
        {4, 1, "00041;"},   {1004, 99, "100499;"},  {2004, 128, "2004128;"}, {7004, 0, "70040;"},
        {1100, 32, "110032;"}, {6100, 1, "61001;"},
    };
    for (const auto &[reg, value, command] : cases)
        EXPECT_EQ(registerWrite(reg, value), command);
}

TEST(DeviceProfileRegisters, DeviceValuesOutsideTheMapAreRefusedNeverWrapped)
{
    const DeviceProfile &ostrel = profile("zorv-ostrel");
    const ChannelRegisterMap registers = channelRegisters(ostrel);
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Channels a device may answer and registers a dump may carry. 85899346 * 50 and 42949673 * 100
    // are 2^32 + 4 and 2^32 + 4 + 96: wrapped, they would land on register 104 and key 1004 of
    // channel 0.
    const std::pair<int, int> lookups[] = {
        {85899346, 105}, {42949673, 1004}, {most, 1000}, {least, 1000}, {-1, 60},
        {0, least},      {0, most},        {1, least},   {65535, 1005},
    };
    for (const auto &[channel, reg] : lookups) {
        SCOPED_TRACE(std::to_string(channel) + " / " + std::to_string(reg));
        EXPECT_EQ(registers.paramOffsetAt(channel, reg), std::nullopt);
        EXPECT_EQ(registers.keyAt(channel, reg), std::nullopt);
    }
    // A channel is in the map while all its registers keep their four digits apart from the others.
    for (int channel : {0, 9, 17})
        EXPECT_TRUE(registers.holdsChannel(channel)) << channel;
    for (int channel : {-1, 18, 65535, most, least})
        EXPECT_FALSE(registers.holdsChannel(channel)) << channel;
    // An out-of-range channel, or a key of 100 or more beyond the 100-key block, yields noRegister
    // from both builders. The same numbers are also tried as parameter offsets.
    for (const auto &[channel, key] : {std::pair{most, 0}, {least, 0}, {0, most}, {0, least}, {0, 100}, {18, 0}}) {
        EXPECT_EQ(registers.keyRegister(channel, KeySlot::OuterModifier, key), noRegister);
        EXPECT_EQ(registers.paramRegister(channel, key), noRegister);
    }
}
