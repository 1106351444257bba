/*
 * Tests the channel dump decoder. Text blocks of register lines for one channel are fed in and
 * finish() ends the feed. The decoder then gives the named parameters, whether any key line came,
 * and the keys it applies onto a key map through the profile's key names, the extended qwerty
 * labels and the codes. Lines of other channels, unknown registers and broken lines are passed
 * over one by one. complete() tells whether every register of the channel has come as a whole
 * line.
 */
#include "device/core/channel_dump_decoder.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"

#include <gtest/gtest.h>

namespace {

const DeviceProfile &model(const char *name) { return *DeviceRegistry::get(QString::fromLatin1(name)); }

// The keys of a model after decoding the blocks on channel c in the qwerty layout, from all keys "?".
KeyMap decodedKeys(const ChannelDumpDecoder &decoder, const DeviceProfile &profile)
{
    // Every key starts at "?" so the result shows which keys applyKeys touched: a key still "?"
    // was left alone, and an empty string means it was unassigned.
    KeyMap keys;
    for (const QString &name : profile.defaultKeys.keys())
        keys.insert(name, QStringLiteral("?"));
    decoder.applyKeys(keys, profile.keyNames, *keyNamesForLayout(KeySet::Extended, 0), profile.keyCodes);
    return keys;
}

ChannelDumpDecoder decode(const DeviceProfile &profile, int channel, const QStringList &blocks)
{
    // finish() comes after every block; the cases show that even so, a last line without its line
    // feed is not read.
    ChannelDumpDecoder decoder = ChannelDumpDecoder::forProfile(profile, channel);
    for (const QString &block : blocks)
        decoder.feed(block);
    decoder.finish();
    return decoder;
}

TEST(ChannelDumpDecoder, TheDumpExampleOfAnOstrel)
{
    const DeviceProfile &ostrel = model("zorv-ostrel");
    // The first four digits name the register and the rest is the value: 0100 0 sets mode, 0105 1
    // sets senseFwd, 1000 176 is key 0's code, and 2001 129 is key 1's inner modifier.
    const ChannelDumpDecoder decoder = decode(ostrel, 0, {"01000\n01051\n1000176\n1001128\n2001129\n"});
    EXPECT_EQ(decoder.params(), (ParamMap{{"mode", 0}, {"senseFwd", 1}}));
    const KeyMap keys = decodedKeys(decoder, ostrel);
    EXPECT_EQ(keys.value("1"), QStringLiteral("Enter"));
    EXPECT_EQ(keys.value("2"), QStringLiteral("L-Shift + L-Ctrl"));
    EXPECT_EQ(keys.value("3"), QString());  // not in the dump: unassigned, never an older string
    EXPECT_TRUE(decoder.hasKeyLines());
}

TEST(ChannelDumpDecoder, KeysFromTheirRegisters)
{
    struct Case {
        const char *what;
        QStringList lines;  // channel 1 of a Pellin2, key index 0
        QString keyString;
    };
    // Key 0 on channel 1 uses registers 1100 (code), 2100 (inner modifier), 6100 (flag) and 7100
    // (outer modifier). A flag of 1 lifts the code by 256, so code 32 with flag 1 reads as Macro.1
    // and code 0 with flag 1 as Pad1. A flag on a code whose lifted value has no label leaves the
    // key unassigned.
    const Case cases[] = {
        {"function key", {"110032", "210000", "610001", "710000"}, "Macro.1"},
        {"first function key", {"11000", "21000", "61001", "71000"}, "Pad1"},
        {"flag 255 is no flag", {"110032", "6100255"}, "Space"},
        {"flag 0", {"110032", "61000"}, "Space"},
        {"no flag line", {"110032"}, "Space"},
        {"two modifiers", {"110099", "2100128", "61000", "7100129"}, "L-Shift + L-Ctrl + c"},
        {"unassigned", {"11000", "21000", "61000", "71000"}, ""},
        {"unknown code", {"1100999"}, ""},
        {"flag on a code without a twin", {"1100255", "61001"}, ""},
        {"modifiers without their code line", {"2100128", "7100129"}, ""},
    };
    const DeviceProfile &pellin2 = model("zorv-pellin2");
    for (const Case &c : cases) {
        const ChannelDumpDecoder decoder = decode(pellin2, 1, {c.lines.join('\n') + '\n'});
        EXPECT_EQ(decodedKeys(decoder, pellin2).value("1"), c.keyString) << c.what;
    }
}

TEST(ChannelDumpDecoder, LinesThatArePassedOver)
{
    const DeviceProfile &ostrel = model("zorv-ostrel");
    struct Case {
        const char *what;
        QStringList blocks;
        ParamMap params;
        QString key1;  // key index 0
        bool keyLines;
    };
    // On channel 0 of an Ostrel, 0155 is a channel-1 register, 0004 and 0099 lie below the
    // channel's parameters, plane 8 is no key plane and 1063 names key 63. Each such line is
    // skipped while the lines around it still count. A flag line alone sets no key and counts as
    // no key line.
    const Case cases[] = {
        {"another channel", {"1104128\n0155 3\n1000176\n"}, {}, "Enter", true},
        {"the keyboard register and numbers outside", {"00042\n0099 5\n8000 1\n1099005\n"}, {}, "?", false},
        {"key index beyond the model", {"1063176\n"}, {}, "?", false},
        {"unnamed offset", {"01237\n"}, {}, "?", false},
        {"a bad line alone", {"01002\n10a0176\nzz\n1000176\n0105 4\n"}, {{"mode", 2}, {"senseFwd", 4}}, "Enter", true},
        {"short and empty lines", {"\n\n12\n01003\n"}, {{"mode", 3}}, "?", false},
        {"CRLF", {"01001\r\n1000176\r\n"}, {{"mode", 1}}, "Enter", true},
        {"blanks around numbers", {" 0100 2 \n"}, {{"mode", 2}}, "?", false},
        {"a line cut across blocks", {"0100", "3\n100", "0176\n010", "51\n"}, {{"mode", 3}, {"senseFwd", 1}}, "Enter", true},
        {"the last line still waiting for its line feed", {"01003\n010", "51"}, {{"mode", 3}}, "?", false},
        {"no line feed at the end: no line", {"1000176"}, {}, "?", false},
        {"only an Fn flag", {"60001\n"}, {}, "?", false},
        {"value kept as given", {"01059999\n0106-3\n"}, {{"senseFwd", 9999}, {"senseLeft", -3}}, "?", false},
    };
    for (const Case &c : cases) {
        const ChannelDumpDecoder decoder = decode(ostrel, 0, c.blocks);
        EXPECT_EQ(decoder.params(), c.params) << c.what;
        EXPECT_EQ(decodedKeys(decoder, ostrel).value("1"), c.key1) << c.what;
        EXPECT_EQ(decoder.hasKeyLines(), c.keyLines) << c.what;
    }
}

TEST(ChannelDumpDecoder, QuillettwoTableAndTenthChannel)
{
    const DeviceProfile &quillet2 = model("zorv-quillet2");
    // The parameter register is 100 + 50 × channel + offset. On channel 9, 0580 is offset 30 and
    // 0578 is offset 28, while 0549 belongs to channel 8.
    const ChannelDumpDecoder decoder = decode(quillet2, 9, {"05801\n05782\n05491\n1934176\n1935176\n"});
    EXPECT_EQ(decoder.params(), (ParamMap{{"cursorScaleY", 1}, {"ballAngle", 2}}));  // 0549 is channel 8
    const KeyMap keys = decodedKeys(decoder, quillet2);
    EXPECT_EQ(keys.value("Right"), QStringLiteral("Enter"));  // key index 34, the last
    EXPECT_EQ(keys.value("Left"), QString());                 // 1935 is beyond the model's keys
}

}  // namespace

namespace {

// Every line of an Ostrel's channel dump: the named parameters, then the four planes of each key.
QStringList wholeOstrelChannel(int channel)
{
    const DeviceProfile &ostrel = model("zorv-ostrel");
    const ChannelRegisterPlan plan = registerPlan(ostrel);
    QStringList lines;
    // Parameter registers are padded to four digits as a dump shows them and key registers are
    // not; each line gets a one-digit value so that it counts as received.
    for (const int offset : ostrel.paramIndex->keys())
        lines.append(QStringLiteral("%1").arg(plan.paramRegister(channel, offset), 4, 10, QLatin1Char('0')) + "1");
    // Keys are listed plane by plane, so the last line is the last key's outer modifier, the line
    // one case leaves out.
    for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::HighFlag, KeySlot::OuterModifier})
        for (int key = 0; key < ostrel.keyNames.size(); ++key)
            lines.append(QString::number(plan.keyRegister(channel, slot, key)) + "0");
    return lines;
}

}  // namespace

// The channel is read only once every register its dump carries has come, whole lines only.
TEST(ChannelDumpDecoder, CompleteOnlyWithEveryRegisterOfTheChannel)
{
    const QStringList whole = wholeOstrelChannel(2);
    const QString all = whole.join('\n') + '\n';
    struct Case {
        const char *what;
        QStringList blocks;
        bool complete;
    };
    const Case cases[] = {
        {"the whole channel", {all}, true},
        {"in blocks of 5 bytes", [&] {
             // Cutting every five characters splits lines across blocks, so completeness has to
             // come from the joined lines.
             QStringList blocks;
             for (qsizetype at = 0; at < all.size(); at += 5)
                 blocks.append(all.mid(at, 5));
             return blocks;
         }(), true},
        {"another channel's lines around it", {wholeOstrelChannel(1).join('\n') + '\n', all, "0105 3\n"}, true},
        {"the last line without its line feed", {all.chopped(1)}, false},
        {"the last line cut", {all.chopped(3)}, false},
        {"a parameter missing", {whole.mid(1).join('\n') + '\n'}, false},
        {"the last key's outer modifier missing", {whole.mid(0, whole.size() - 1).join('\n') + '\n'}, false},
        {"the first half", {whole.mid(0, whole.size() / 2).join('\n') + '\n'}, false},
        {"only another channel", {wholeOstrelChannel(1).join('\n') + '\n'}, false},
    };
    for (const Case &c : cases) {
        const ChannelDumpDecoder decoder = decode(model("zorv-ostrel"), 2, c.blocks);
        EXPECT_EQ(decoder.complete(), c.complete) << c.what;
    }
    // A channel outside the plan has no registers to wait for: it is never read.
    EXPECT_FALSE(decode(model("zorv-ostrel"), 1000, {all}).complete());
}
