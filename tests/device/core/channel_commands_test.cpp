/*
 * Checks the command strings built for a Pellin2's channels: parameter writes, channel requests,
 * the four register writes that set one key, and how a key string splits into outer modifier,
 * inner modifier and key before its codes are looked up. Each test first takes the register map
 * from the device profile, then compares the built strings with literal wire text.
 */
#include "device/core/channel_commands.h"
#include "device/core/key_string_codes.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"

#include <gtest/gtest.h>

namespace {

const DeviceProfile &pellin2() { return *DeviceRegistry::get(QStringLiteral("zorv-pellin2")); }

QStringList qwerty() { return *keyNamesForLayout(KeySet::Extended, 0); }

TEST(ChannelCommands, ParameterKeyboardAndChannelCommands)
{
    const ChannelRegisterMap registers = channelRegisters(pellin2());
    struct Case {
        QString command;
        const char *wire;
    };
    // The expected strings put the parameter register 100 + 50 × channel + offset in four digits,
    // then the value and a semicolon: channel 3, offset 4 gives 0254 followed by 127. A channel
    // request counts channels from one in two digits, so channel 9 becomes channel10.
    const Case cases[] = {
        {parameterWrite(registers, 0, 0, 1), "01001;"},     // channel 0, mode 1
        {parameterWrite(registers, 0, 0, 2), "01002;"},
        {parameterWrite(registers, 3, 4, 127), "0254127;"},  // channel 3, ledB 127
        {parameterWrite(registers, 9, 49, 0), "05990;"},     // the last parameter register
        {parameterWrite(registers, 1, 7, 5), "01575;"},      // channel 1, senseBwd Low1
        {parameterWrite(registers, 3, 9, 2), "02592;"},      // channel 3, stick "Left and View"
        {channelRequest(0), "channel01;"},
        {channelRequest(2), "channel03;"},
        {channelRequest(9), "channel10;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.command, QString::fromLatin1(c.wire));
}

TEST(ChannelCommands, KeyWritesFromKeyStrings)
{
    const ChannelRegisterMap registers = channelRegisters(pellin2());
    const QStringList labels = qwerty();
    const QList<int> codes = pellin2().keyCodes;
    struct Case {
        int channel;
        int key;
        QString keyString;
        QStringList writes;
    };
    // Each key takes four writes in the order code, inner modifier, outer modifier, flag, at
    // register plane × 1000 + channel × 100 + key: channel 9, key 0 writes 97 to 1900. With two
    // modifiers, the one next to the key goes to plane 2 and the first one to plane 7.
    const Case cases[] = {
        {0, 4, "L-Ctrl + c", {"100499;", "2004128;", "70040;", "60040;"}},
        {0, 4, "L-Shift + L-Ctrl + c", {"100499;", "2004128;", "7004129;", "60040;"}},
        {1, 0, "Macro.1", {"110032;", "21000;", "71000;", "61001;"}},  // 288 travels as 32 with the flag
        {0, 0, "Pad1", {"10000;", "20000;", "70000;", "60001;"}},      // 256: code 0, flag 1
        {0, 0, "", {"10000;", "20000;", "70000;", "60000;"}},
        {9, 0, "a", {"190097;", "29000;", "79000;", "69000;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyString.toStdString());
        // The assertion ends the case when the string yields no codes, so keyRegisterWrites only
        // ever gets codes that were looked up.
        const std::optional<KeyCodes> keyCodes = keyStringToCodes(c.keyString, labels, codes);
        ASSERT_TRUE(keyCodes);
        EXPECT_EQ(keyRegisterWrites(registers, c.channel, c.key, *keyCodes), c.writes);
    }
    // A code of 255 is an ordinary code.
    EXPECT_EQ(keyRegisterWrites(registers, 0, 0, {255, 0, 0}).at(3), QStringLiteral("60000;"));
    // Only codes of 256 and up are split into a low byte and a flag, so 255 goes out whole with
    // flag 0.
    EXPECT_EQ(keyRegisterWrites(registers, 0, 0, {255, 0, 0}).at(0), QStringLiteral("1000255;"));
}

TEST(ChannelCommands, KeyStringSplitAndUnknownParts)
{
    struct Split {
        QString keyString;
        std::optional<KeyStringParts> parts;
    };
    // A single modifier fills the inner slot and leaves the outer one empty; a second modifier in
    // front of it takes the outer slot.
    const Split splits[] = {
        {"c", KeyStringParts{"", "", "c"}},
        {"L-Ctrl + c", KeyStringParts{"", "L-Ctrl", "c"}},
        {"L-Shift + L-Ctrl + c", KeyStringParts{"L-Shift", "L-Ctrl", "c"}},
        {"a + b + c + d", std::nullopt},  // no defined split: nothing may be written
        {"", KeyStringParts{"", "", ""}},
        {"+", KeyStringParts{"", "", "+"}},  // the separator has its blanks
    };
    for (const Split &s : splits)
        EXPECT_EQ(splitKeyString(s.keyString), s.parts) << s.keyString.toStdString();
    const QStringList labels = qwerty();
    const QList<int> codes = pellin2().keyCodes;
    // Any part not found among the labels makes the whole string yield nothing, not only an
    // unknown key.
    for (const char *unknown : {"NoSuchKey", "L-Ctrl + NoSuchKey", "NoSuchKey + c", "Foo + Bar + c"})
        EXPECT_EQ(keyStringToCodes(QString::fromLatin1(unknown), labels, codes), std::nullopt) << unknown;
    // Before the first load the list has no function-key names.
    EXPECT_EQ(keyStringToCodes(QStringLiteral("Macro.1"), arrayKeyQwertyJisExt(), codes), std::nullopt);
}

}  // namespace
