/*
 * Checks how UnitDump turns the text of a device's register dump for one unit, a channel or a
 * bank, into parameters, key strings and a completeness flag. Each dump is built in one order:
 * construct it for a model and unit, feed the text blocks in sequence (a line may be split across
 * blocks), call finish once, then read params, hasKeyLines, complete or applyKeys. The helpers
 * prefill keys with "?" so a key the dump left alone can be told from one it reset to empty.
 * wholeDump rebuilds every line the model's register plan lists for a unit, and the completeness
 * tests then remove or cut lines from it.
 */
#include "device/settings/core/unit_dump.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeTables.h"
#include "device/device_profile_registers.h"
#include "device/device_registry.h"

#include <gtest/gtest.h>

namespace {

// The model name must be one the catalogue knows, because the looked-up description is
// dereferenced at once.
const ModelDescription &dumpedModel(const char *name) { return *modelDescription(QString::fromLatin1(name)); }

// params go to the constructor; the version gate test passes {"version", n} here to choose which
// registers a complete dump needs.
UnitDump dumpOf(const char *model, int unit, const QStringList &blocks, const ParamMap &params = {})
{
    UnitDump dump(dumpedModel(model), unit, params);
    // Blocks are fed in order, so a line split across two blocks is joined before it is read.
    for (const QString &block : blocks)
        dump.feed(block);
    // finish comes after the last block; a trailing line with no line feed is still not read after
    // it.
    dump.finish();
    return dump;
}

// The model's keys after the dump in its first layout, from all keys "?".
KeyMap keysAfterDump(const UnitDump &dump, const char *model)
{
    // Every key of the model starts as "?": after applyKeys, "?" means no key line came, and an
    // empty string means the dump unassigned the key.
    const ModelDescription &d = dumpedModel(model);
    KeyMap keys;
    for (const QString &key : d.profile.keyNames)
        keys.insert(key, QStringLiteral("?"));
    // Key names come from the model's key set in layout 0, paired with that key set's codes.
    dump.applyKeys(keys, *keyNamesForLayout(d.keySet, 0), keyCodesOf(d.keySet));
    return keys;
}

QString keyAfterDump(const UnitDump &dump, const char *model, int key)
{
    // Maps a key index to its name, then to its string; an index past keyNames gives an empty name
    // and so an empty result.
    return keysAfterDump(dump, model).value(dumpedModel(model).profile.keyNames.value(key));
}

// Ends the last line with a line feed too, because a line still waiting for its line feed is never
// read.
QString dumpText(const QStringList &list) { return list.join('\n') + '\n'; }

TEST(UnitDump, TheDumpExampleOfAnOstrel)
{
    // Traced: "01000" is address 0100 with value 0, giving mode 0, and "01051" is 0105 with 1,
    // giving senseFwd. "1000176" puts code 176 on key index 0 (Enter). 1001 carries 128 and 2001
    // carries 129, which together make "L-Shift + L-Ctrl" for key "2".
    const UnitDump dump = dumpOf("zorv-ostrel", 0, {"01000\n01051\n1000176\n1001128\n2001129\n"});
    EXPECT_EQ(dump.params(), (ParamMap{{"mode", 0}, {"senseFwd", 1}}));
    const KeyMap keys = keysAfterDump(dump, "zorv-ostrel");
    EXPECT_EQ(keys.value("1"), QStringLiteral("Enter"));
    EXPECT_EQ(keys.value("2"), QStringLiteral("L-Shift + L-Ctrl"));
    EXPECT_EQ(keys.value("3"), QString());  // not in the dump: unassigned, never an older string
    EXPECT_TRUE(dump.hasKeyLines());
}

// A key's string from its planes, on a channel (code, inner, Fn flag, outer: 1xxx, 2xxx, 6xxx,
// 7xxx) and on a bank (code, inner, outer: b + i, b + 50 + i, b + 300 + i; the Varrin's Up2, Down2
// and Fwd2 in rows of three).
TEST(UnitDump, KeysFromTheirPlanes)
{
    // One key read back from a dump that is a single block: which model and unit read it, the raw
    // lines, and the expected string of key index `key`.
    struct Case {
        const char *what;
        const char *model;
        int unit;
        QStringList lines;
        int key;  // index in the model's key names
        QString keyString;
    };
    // Channel addresses have four digits: plane, channel and a two-digit key index. On pellin2
    // channel 1, "110032" is code 32 on key 0, and "610001" sets its Fn flag. Bank addresses have
    // three digits. On the Corvel, "150128" is the inner modifier of bank A's key 0 (100 + 50 +
    // 0).
    const Case cases[] = {
        {"function key", "zorv-pellin2", 1, {"110032", "210000", "610001", "710000"}, 0, "Macro.1"},
        {"first function key", "zorv-pellin2", 1, {"11000", "21000", "61001", "71000"}, 0, "Pad1"},
        {"flag 255 is no flag", "zorv-pellin2", 1, {"110032", "6100255"}, 0, "Space"},
        {"flag 0", "zorv-pellin2", 1, {"110032", "61000"}, 0, "Space"},
        {"no flag line", "zorv-pellin2", 1, {"110032"}, 0, "Space"},
        {"two modifiers", "zorv-pellin2", 1, {"110099", "2100128", "61000", "7100129"}, 0, "L-Shift + L-Ctrl + c"},
        {"unassigned", "zorv-pellin2", 1, {"11000", "21000", "61000", "71000"}, 0, ""},
        {"unknown code", "zorv-pellin2", 1, {"1100999"}, 0, ""},
        {"flag on a code without a twin", "zorv-pellin2", 1, {"1100255", "61001"}, 0, ""},
        {"modifiers without their code line", "zorv-pellin2", 1, {"2100128", "7100129"}, 0, ""},
        // Code 0 is the unassigned key, and a modifier over it a key of its own.
        {"a modifier alone", "zorv-pellin2", 1, {"11000", "2100128", "61000", "71000"}, 0, "L-Ctrl + "},
        {"two modifiers alone", "zorv-pellin2", 1, {"11000", "2100128", "61000", "7100129"}, 0, "L-Shift + L-Ctrl + "},
        {"an outer modifier alone", "zorv-pellin2", 1, {"11000", "21000", "61000", "7100129"}, 0, "L-Shift + "},
        {"a modifier alone on a four-digit channel", "zorv-hollin", 2, {"12000", "2200130", "62000", "72000"}, 0, "L-Alt + "},
        {"a code the layout names no key for takes its modifiers with it", "zorv-pellin2", 1,
         {"11004", "2100128", "61000", "71000"}, 0, ""},
        {"a modifier alone on a bank", "zorv-corvel", 0, {"1000", "150128", "4000"}, 0, "L-Ctrl + "},
        {"a modifier over a code never written", "zorv-corvel", 0, {"100255", "150128", "400255"}, 0, "L-Ctrl + "},
        {"two modifiers alone on bank B", "zorv-varrin", 1, {"2050", "255128", "505129"}, 5, "L-Shift + L-Ctrl + "},
        {"a code without a label in qwerty takes its modifier with it", "zorv-corvel", 0, {"101150", "151128"}, 1, ""},
        {"two modifiers", "zorv-corvel", 0, {"10097", "150128", "400129"}, 0, "L-Shift + L-Ctrl + a"},
        {"bank B's last key", "zorv-corvel", 1, {"22198"}, 21, "b"},
        {"offset 22 is no key: no key line came", "zorv-corvel", 0, {"12297"}, 0, "?"},
        {"0 unassigns", "zorv-corvel", 0, {"10097", "1010"}, 1, ""},
        {"and so does 255", "zorv-corvel", 0, {"10097", "101255"}, 1, ""},
        {"no code: not brought, unassigned", "zorv-corvel", 0, {"10097", "101999"}, 1, ""},
        {"a code without a label in qwerty", "zorv-corvel", 0, {"10097", "101150"}, 1, ""},
        {"a key not in the dump is unassigned", "zorv-corvel", 0, {"10097", "150128"}, 1, ""},
        {"a modifier without its code line", "zorv-pellin", 0, {"154128", "10097"}, 4, ""},
        {"outer modifier", "zorv-pellin", 0, {"10497", "404129"}, 4, "L-Shift + a"},
        {"Up2 from its own rows only", "zorv-varrin", 0, {"14197", "19197", "44197"}, 41, "a"},
        {"the key before Up2", "zorv-varrin", 0, {"14197", "19197", "44197"}, 40, ""},
        {"Fwd2 on bank B", "zorv-varrin", 1, {"54797", "548128", "549255"}, 43, "L-Ctrl + a"},
        {"bank A's lines in a bank-B load: none of its keys", "zorv-varrin", 1, {"44797", "10097"}, 43, "?"},
    };
    // Each case's lines are joined with a final line feed into one block. An expected "?" means
    // the key was untouched, and "" means it was reset.
    for (const Case &c : cases)
        EXPECT_EQ(keyAfterDump(dumpOf(c.model, c.unit, {dumpText(c.lines)}), c.model, c.key), c.keyString)
            << c.model << ": " << c.what;
    // Without a key line nothing of the keys changes.
    EXPECT_EQ(keyAfterDump(dumpOf("zorv-corvel", 0, {"1423\n"}), "zorv-corvel", 0), QStringLiteral("?"));
    // 0100 on the Ostrel only sets mode, so key 0 keeps its "?".
    EXPECT_EQ(keyAfterDump(dumpOf("zorv-ostrel", 0, {"01003\n"}), "zorv-ostrel", 0), QStringLiteral("?"));
}

// What each line brings of the parameters and keys, and the lines that bring nothing.
TEST(UnitDump, LinesAndWhatTheyBring)
{
    // Each case gives the blocks for one unit, every parameter it must bring, key 0 read from "?",
    // and whether any key line was seen.
    struct Case {
        const char *what;
        const char *model;
        int unit;
        QStringList blocks;
        ParamMap params;
        QString key0;  // key index 0, from "?"
        bool keyLines;
    };
    // Worked case "a line cut across blocks": the blocks join into "01003\n1000176\n01051\n",
    // which brings mode 3, Enter on key 0 and senseFwd 1. In "value kept as given", "01059999" is
    // address 0105 with value 9999, because the address width is fixed and the rest of the line is
    // the value.
    const Case cases[] = {
        {"another channel", "zorv-ostrel", 0, {"1104128\n0155 3\n1000176\n"}, {}, "Enter", true},
        {"the keyboard register and numbers outside", "zorv-ostrel", 0, {"00042\n0099 5\n8000 1\n1099005\n"}, {}, "?", false},
        {"key index beyond the model", "zorv-ostrel", 0, {"1063176\n"}, {}, "?", false},
        {"unnamed offset", "zorv-ostrel", 0, {"01237\n"}, {}, "?", false},
        {"a bad line alone", "zorv-ostrel", 0, {"01002\n10a0176\nzz\n1000176\n0105 4\n"}, {{"mode", 2}, {"senseFwd", 4}}, "Enter", true},
        {"short and empty lines", "zorv-ostrel", 0, {"\n\n12\n01003\n"}, {{"mode", 3}}, "?", false},
        {"CRLF", "zorv-ostrel", 0, {"01001\r\n1000176\r\n"}, {{"mode", 1}}, "Enter", true},
        {"blanks around numbers", "zorv-ostrel", 0, {" 0100 2 \n"}, {{"mode", 2}}, "?", false},
        {"a line cut across blocks", "zorv-ostrel", 0, {"0100", "3\n100", "0176\n010", "51\n"}, {{"mode", 3}, {"senseFwd", 1}}, "Enter", true},
        {"the last line still waiting for its line feed", "zorv-ostrel", 0, {"01003\n010", "51"}, {{"mode", 3}}, "?", false},
        {"no line feed at the end: no line", "zorv-ostrel", 0, {"1000176"}, {}, "?", false},
        {"only an Fn flag", "zorv-ostrel", 0, {"60001\n"}, {}, "?", false},
        {"value kept as given", "zorv-ostrel", 0, {"01059999\n0106-3\n"}, {{"senseFwd", 9999}, {"senseLeft", -3}}, "?", false},
        {"the tenth channel's table (0549 is channel 8)", "zorv-quillet2", 9, {"05801\n05782\n05491\n"}, {{"cursorScaleY", 1}, {"ballAngle", 2}}, "?", false},
        {"wheel", "zorv-corvel", 0, {"1423\n"}, {{"wheelVel", 3}}, "?", false},
        {"wheel", "zorv-varrin", 0, {"1423\n"}, {{"wheelVel", 3}}, "?", false},
        {"wheel", "zorv-pellin", 0, {"1423\n"}, {{"wheelVel", 3}}, "?", false},
        {"wheel never written", "zorv-pellin", 0, {"142255\n"}, {{"wheelVel", 0}}, "?", false},
        {"speed never written, mode kept raw", "zorv-corvel", 0, {"197255\n1985\n"}, {{"mouseVel", 50}, {"mode", 5}}, "?", false},
        {"bank B's sensitivities", "zorv-corvel", 1, {"2431\n2442\n2453\n2464\n2471\n"}, {{"senseFwd", 1}, {"senseLeft", 2}, {"senseBwd", 3}, {"senseRight", 4}, {"stickMode", 1}}, "?", false},
        {"the Corvel reads rotation too", "zorv-corvel", 0, {"196255\n"}, {{"rotation", 255}}, "?", false},
        {"rotation on", "zorv-varrin", 0, {"1960\n"}, {{"rotation", 1}}, "?", false},
        {"the LED never written", "zorv-varrin", 0, {"905255\n906255\n901255\n"}, {{"ledA", 0}, {"ledB", 1}, {"led", 1}}, "?", false},
        {"the LED of all banks in bank B", "zorv-varrin", 1, {"9050\n9060\n9012\n248255\n"}, {{"ledA", 1}, {"ledB", 0}, {"led", 2}, {"senseFwd2", 0}}, "?", false},
        {"900 is no setting", "zorv-varrin", 0, {"9007\n"}, {}, "?", false},
        {"bank A's lines in a bank-B load: a late dump", "zorv-varrin", 1, {"1423\n1985\n"}, {}, "?", false},
        {"too short", "zorv-corvel", 0, {"123\n14\n"}, {}, "?", false},
        {"a bad line skips itself alone", "zorv-corvel", 0, {"14x3\n1432\n"}, {{"senseFwd", 2}}, "?", false},
        {"a cut line alone", "zorv-corvel", 0, {"14"}, {}, "?", false},
        {"a line cut between two blocks", "zorv-corvel", 0, {"14", "23\n1977", "2\n"}, {{"wheelVel", 3}, {"mouseVel", 72}}, "?", false},
    };
    for (const Case &c : cases) {
        // Labels any failure in the loop with the model and case name.
        SCOPED_TRACE(std::string(c.model) + ": " + c.what);
        const UnitDump dump = dumpOf(c.model, c.unit, c.blocks);
        EXPECT_EQ(dump.params(), c.params);
        EXPECT_EQ(keyAfterDump(dump, c.model, 0), c.key0);
        EXPECT_EQ(dump.hasKeyLines(), c.keyLines);
    }
}

TEST(UnitDump, TheQuillet2sLastKeyOnTheTenthChannel)
{
    // On channel 9, 1934 is plane 1, channel 9, key index 34. 1935 points past the model's keys
    // and brings nothing.
    const KeyMap keys = keysAfterDump(dumpOf("zorv-quillet2", 9, {"1934176\n1935176\n"}), "zorv-quillet2");
    EXPECT_EQ(keys.value("Right"), QStringLiteral("Enter"));  // key index 34, the last
    // A key line did come, so keys the dump never names are unassigned rather than left at "?".
    EXPECT_EQ(keys.value("Left"), QString());                 // 1935 is beyond the model's keys
}

// Every line of a whole dump of the unit as the model's plan lists it: the dump fields (the unit's
// and those of all units) with value 1, then every plane of the first `keys` keys with value 0.
QStringList wholeDump(const char *model, int unit, int keys)
{
    // The plan supplies the register addresses for the unit; it is dereferenced, so the model must
    // have one.
    const ModelDescription &d = dumpedModel(model);
    const RegisterPlan &plan = *d.plan;
    const auto address = [&](int reg) {
        // Zero-pads each register to the plan's address width. On the Corvel, bank B's key 21
        // outer register 521 becomes "521" and then "5210" with value 0.
        return QStringLiteral("%1").arg(reg, plan.dumpAddressDigits(), 10, QLatin1Char('0'));
    };
    QStringList list;
    for (const ModelSetting &field : d.dumpFields())
        list.append(address(*plan.dumpedParameterRegister(unit, field.reg, field.global)) + "1");
    for (int key = 0; key < keys; ++key)
        for (const int reg : plan.dumpedKeyRegisters(unit, key))
            list.append(address(reg) + "0");
    return list;
}

QStringList wholeDump(const char *model, int unit)
{
    // The whole dump covers all the model's keys.
    return wholeDump(model, unit, int(dumpedModel(model).profile.keyNames.size()));
}

QString dumpWithout(QStringList list, int reg)
{
    // Drops every line whose text starts with the register's digits, so it relies on addresses
    // written without leading zeros.
    list.removeIf([&](const QString &line) { return line.startsWith(QString::number(reg)); });
    return dumpText(list);
}

// A unit is read only once every register its dump carries has come, whole lines only, on a
// channel and on a bank alike.
TEST(UnitDump, CompleteOnlyWithEveryRegisterOfTheUnit)
{
    // A model to test, the unit read, another unit whose lines must not count, and the register
    // removed in the "outer modifier missing" case.
    struct Model {
        const char *model;
        int unit;
        int otherUnit;
        int lastKeyOuter;  // the outer modifier register of the unit's last key
    };
    // Index of the Ostrel's last key, whose outer modifier register on channel 2 comes from the
    // device's channel register map.
    const int ostrelLastKey = int(dumpedModel("zorv-ostrel").profile.keyNames.size()) - 1;
    const Model models[] = {
        {"zorv-ostrel", 2, 1,
         channelRegisters(*DeviceRegistry::get("zorv-ostrel")).keyRegister(2, KeySlot::OuterModifier, ostrelLastKey)},
        {"zorv-corvel", 1, 0, 200 + 300 + 21},
    };
    for (const Model &m : models) {
        // The unit's whole dump is kept as a list so cases can drop single lines from it.
        const QStringList whole = wholeDump(m.model, m.unit);
        const QString all = dumpText(whole);
        const QString other = dumpText(wholeDump(m.model, m.otherUnit));
        struct Case {
            const char *what;
            QStringList blocks;
            bool complete;
        };
        const Case cases[] = {
            {"the whole unit", {all}, true},
            {"in blocks of 5 bytes", [&] {
                 QStringList blocks;
                 for (qsizetype at = 0; at < all.size(); at += 5)
                     blocks.append(all.mid(at, 5));
                 return blocks;
             }(), true},
            {"another unit's lines around it", {other, all, other}, true},
            {"the last line without its line feed", {all.chopped(1)}, false},
            {"the last line cut", {all.chopped(3)}, false},
            {"a parameter missing", {dumpText(whole.mid(1))}, false},
            {"the last key's outer modifier missing", {dumpWithout(whole, m.lastKeyOuter)}, false},
            {"the last line missing", {dumpText(whole.mid(0, whole.size() - 1))}, false},
            {"the first half", {dumpText(whole.mid(0, whole.size() / 2))}, false},
            {"only another unit", {other}, false},
        };
        for (const Case &c : cases)
            EXPECT_EQ(dumpOf(m.model, m.unit, c.blocks).complete(), c.complete) << m.model << ": " << c.what;
    }
    // A unit outside the plan has no registers to wait for: it is never read, whatever comes.
    EXPECT_FALSE(dumpOf("zorv-ostrel", 1000, {dumpText(wholeDump("zorv-ostrel", 2))}).complete());
    // Unit 0's full dump does not complete unit 1 of the same model.
    EXPECT_FALSE(dumpOf("zorv-pellin", 1, {dumpText(wholeDump("zorv-pellin", 0))}).complete());
}

// The Varrin's Up2, Down2 and Fwd2 (and the Fwd2 sensitivity) count only from the version that has
// them; every bank model's dump needs every key.
TEST(UnitDump, CompleteByTheModelsVersionGate)
{
    // One dump for a bank at a given firmware version, cut down by keys, by the Fwd2 sensitivity
    // line, or by its last lines.
    struct Case {
        const char *model;
        int bank;
        int version;
        int keys;          // the keys whose lines come
        bool withoutFwd2;  // the Fwd2 sensitivity line left out
        int dropLast;      // lines left out at the end
        bool complete;
    };
    // Key counts taken from the models, so the Corvel and Pellin cases always list every key.
    const int corvelKeys = int(dumpedModel("zorv-corvel").profile.keyNames.size());
    const int pellinKeys = int(dumpedModel("zorv-pellin").profile.keyNames.size());
    const Case cases[] = {
        {"zorv-corvel", 0, 100, corvelKeys, false, 0, true},
        {"zorv-corvel", 1, 100, corvelKeys, false, 0, true},
        {"zorv-corvel", 1, 100, corvelKeys, false, 1, false},
        {"zorv-pellin", 0, 100, pellinKeys, false, 0, true},
        {"zorv-pellin", 0, 100, pellinKeys - 1, false, 0, false},
        {"zorv-varrin", 0, 38, 44, false, 0, true},
        {"zorv-varrin", 0, 38, 41, false, 0, false},  // Up2, Down2, Fwd2 are that firmware's
        {"zorv-varrin", 0, 38, 44, true, 0, false},
        {"zorv-varrin", 1, 37, 41, true, 0, true},    // an older firmware has none of them
        {"zorv-varrin", 1, 37, 41, true, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " bank " + std::to_string(c.bank) + " version " + std::to_string(c.version)
                     + " keys " + std::to_string(c.keys));
        // Only the first c.keys keys get lines. With 41 keys the Varrin's Up2, Down2 and Fwd2
        // (indices 41 to 43) are left out.
        QStringList list = wholeDump(c.model, c.bank, c.keys);
        if (c.withoutFwd2)
            list.removeIf([](const QString &l) { return l.startsWith("148") || l.startsWith("248"); });
        list = list.mid(0, list.size() - c.dropLast);
        // The version reaches the dump through its constructor params and chooses which registers
        // are required.
        const ParamMap params{{"version", c.version}};
        EXPECT_EQ(dumpOf(c.model, c.bank, {dumpText(list)}, params).complete(), c.complete);
        // The same lines with the last one's line feed still to come are not complete.
        EXPECT_FALSE(dumpOf(c.model, c.bank, {list.join('\n')}, params).complete());
    }
}

// The dump of one channel as a model reads it, fed in chunks.
struct ChannelDumpCase {
    const char *model;
    int channel;
    const char *what;
    QStringList chunks;
    KeyMap keys;      // the keys expected afterwards (only these are checked)
    ParamMap params;  // the parameters the dump brought, all of them
};

// On hollin, "100499" puts code 99 (c) on key "5", and "2004128" adds L-Ctrl over it. "01134" is
// offset 13 with value 4, which gives senseFwd2; offset 12 brings nothing on that model.
TEST(UnitDump, EachModelReadsItsOwnChannelOffsetsAndKeys)
{
    const ChannelDumpCase cases[] = {
        {"zorv-hollin", 0, "a key line by line", {"100499\n2004128\n70040\n"}, {{"5", "L-Ctrl + c"}}, {}},
        {"zorv-hollin", 0, "a key with both modifiers", {"100499\n2004128\n7004129\n"}, {{"5", "L-Shift + L-Ctrl + c"}}, {}},
        {"zorv-quillet", 0, "a function key", {"100032\n20000\n70000\n60001\n"}, {{"1", "Macro.1"}}, {}},
        {"zorv-quillet", 0, "an Fn flag that is no 1", {"100032\n60007\n"}, {{"1", "Space"}}, {}},
        {"zorv-hollin", 2, "its channel's LED", {"0202127\n0102100\n120497\n"}, {}, {{"ledR", 127}}},
        {"zorv-hollin", 0, "another channel's line", {"0202127\n1104\n120497\n100497\n"}, {{"5", "a"}}, {}},
        {"zorv-quillet", 0, "offset 12", {"01121\n100097\n"}, {{"1", "a"}}, {{"invertX", 1}}},
        {"zorv-hollin", 0, "offset 12 is not read, 13 is", {"01121\n01134\n100097\n"}, {{"1", "a"}}, {{"senseFwd2", 4}}},
        {"zorv-nembra", 0, "offset 27 and not 28", {"012755\n012866\n101997\n"}, {{"Right", "a"}}, {{"invertScrY", 55}}},
        {"zorv-hollin", 0, "a key past the model's", {"106097\n105497\n"}, {{"Fwd2", "a"}}, {}},
        {"zorv-nembra", 0, "a key past the model's", {"102097\n101998\n"}, {{"Right", "b"}}, {}},
        {"zorv-hollin", 0, "a line cut at a chunk border", {"10041", "22\n"}, {{"5", "z"}}, {}},
        {"zorv-hollin", 0, "values as they stand", {"0110255\n100497\n"}, {{"5", "a"}}, {{"wheelVel", 255}}},
        {"zorv-hollin", 0, "global lines", {"00042\n100497\n"}, {{"5", "a"}}, {}},
    };
    // Every case reads key strings through the Extended key set in layout 1, not through each
    // model's own set.
    const QStringList keyList = *keyNamesForLayout(KeySet::Extended, 1);
    const QList<int> keyCodeExt = keyCodesOf(KeySet::Extended);
    for (const ChannelDumpCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.what);
        const ModelDescription *d = modelDescription(QString::fromLatin1(c.model));
        const DeviceProfile *profile = DeviceRegistry::get(QString::fromLatin1(c.model));
        ASSERT_TRUE(d && profile);
        // No params are given, so no version is set for these dumps.
        UnitDump dump(*d, c.channel);
        for (const QString &chunk : c.chunks)
            dump.feed(chunk);
        dump.finish();
        // Every case includes at least one key line, so hasKeyLines must hold throughout.
        EXPECT_TRUE(dump.hasKeyLines());
        // Keys start unassigned here instead of "?", so only the listed keys' strings are
        // compared.
        KeyMap keys = unassignedKeys(profile->keyNames);
        dump.applyKeys(keys, keyList, keyCodeExt);
        for (const auto &[name, keyString] : c.keys)
            EXPECT_EQ(keys.value(name), keyString) << name.toStdString();
        EXPECT_EQ(dump.params(), c.params);
    }
}

}  // namespace
