#include "device/core/bank_dump_decoder.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeTables.h"

#include <gtest/gtest.h>

namespace {

const ModelDescription &bankModel(const char *name) { return *modelDescription(QString::fromLatin1(name)); }

BankDumpDecoder decode(const char *name, int bank, const QStringList &blocks)
{
    BankDumpDecoder decoder(bankModel(name), bank);
    for (const QString &block : blocks)
        decoder.feed(block);
    decoder.finish();
    return decoder;
}

// The model's keys after the dump, in the qwerty layout, from all keys "?".
KeyMap keysAfter(const BankDumpDecoder &decoder, const char *name)
{
    KeyMap keys;
    for (const QString &key : bankModel(name).keyNames)
        keys.insert(key, QStringLiteral("?"));
    decoder.applyKeys(keys, *keyNamesForLayout(KeySet::Basic, 0), arrayKeyCode());
    return keys;
}

TEST(BankDumpDecoder, ParameterLinesOfTheThreeModels)
{
    struct Case {
        const char *model;
        int bank;
        QString dump;
        ParamMap params;
    };
    const Case cases[] = {
        {"zorv-corvel", 0, "1423\n", {{"wheelVel", 3}}},
        {"zorv-varrin", 0, "1423\n", {{"wheelVel", 3}}},
        {"zorv-pellin", 0, "1423\n", {{"wheelVel", 3}}},
        {"zorv-pellin", 0, "142255\n", {{"wheelVel", 0}}},
        {"zorv-corvel", 0, "197255\n1985\n", {{"mouseVel", 50}, {"mode", 5}}},  // kept raw
        {"zorv-corvel", 1, "2431\n2442\n2453\n2464\n2471\n", {{"senseFwd", 1}, {"senseLeft", 2}, {"senseBwd", 3}, {"senseRight", 4}, {"stickMode", 1}}},
        {"zorv-corvel", 0, "196255\n", {{"rotation", 255}}},  // the Corvel reads rotation too
        {"zorv-varrin", 0, "1960\n", {{"rotation", 1}}},
        {"zorv-varrin", 0, "905255\n906255\n901255\n", {{"ledA", 0}, {"ledB", 1}, {"led", 1}}},
        {"zorv-varrin", 1, "9050\n9060\n9012\n248255\n", {{"ledA", 1}, {"ledB", 0}, {"led", 2}, {"senseFwd2", 0}}},
        {"zorv-varrin", 0, "9007\n", {}},             // 900 is no setting
        {"zorv-varrin", 1, "1423\n1985\n", {}},       // bank A's lines in a bank-B load: a late dump
        {"zorv-corvel", 0, "123\n14\n", {}},          // too short
        {"zorv-corvel", 0, "14x3\n1432\n", {{"senseFwd", 2}}},  // a bad line skips itself alone
        {"zorv-corvel", 0, "14", {}},                  // a cut line alone
    };
    for (const Case &c : cases) {
        const BankDumpDecoder decoder = decode(c.model, c.bank, {c.dump});
        EXPECT_EQ(decoder.params(), c.params) << c.model << " " << c.dump.toStdString();
        EXPECT_FALSE(decoder.hasKeyLines()) << c.model << " " << c.dump.toStdString();
    }
    // A line cut between two blocks is one line.
    EXPECT_EQ(decode("zorv-corvel", 0, {"14", "23\n1977", "2\n"}).params(), (ParamMap{{"wheelVel", 3}, {"mouseVel", 72}}));
}

TEST(BankDumpDecoder, KeyLines)
{
    struct Case {
        const char *model;
        int bank;
        QString dump;
        int key;  // index in the model's key names
        QString keyString;
    };
    const Case cases[] = {
        {"zorv-corvel", 0, "10097\n150128\n400129\n", 0, "L-Shift + L-Ctrl + a"},
        {"zorv-corvel", 1, "22198\n", 21, "b"},
        {"zorv-corvel", 0, "12297\n", 0, "?"},           // offset 22 is no key: no key line came
        {"zorv-corvel", 0, "10097\n1010\n", 1, ""},      // 0 unassigns
        {"zorv-corvel", 0, "10097\n101255\n", 1, ""},    // and so does 255
        {"zorv-corvel", 0, "10097\n101999\n", 1, ""},    // no code: not brought, unassigned
        {"zorv-corvel", 0, "10097\n101150\n", 1, ""},    // a code without a label in qwerty
        {"zorv-corvel", 0, "10097\n150128\n", 1, ""},    // a key not in the dump is unassigned
        {"zorv-pellin", 0, "154128\n10097\n", 4, ""},    // a modifier without its code line
        {"zorv-pellin", 0, "10497\n404129\n", 4, "L-Shift + a"},
        {"zorv-varrin", 0, "14197\n19197\n44197\n", 41, "a"},  // Up2 from its own rows only
        {"zorv-varrin", 0, "14197\n19197\n44197\n", 40, ""},
        {"zorv-varrin", 1, "54797\n548128\n549255\n", 43, "L-Ctrl + a"},
        {"zorv-varrin", 1, "44797\n10097\n", 43, "?"},   // bank A's lines in a bank-B load: none of its keys
    };
    for (const Case &c : cases) {
        const BankDumpDecoder decoder = decode(c.model, c.bank, {c.dump});
        const QString name = bankModel(c.model).keyNames.value(c.key);
        EXPECT_EQ(keysAfter(decoder, c.model).value(name), c.keyString) << c.model << " " << c.dump.toStdString();
    }
    // Without a key line nothing of the keys changes.
    EXPECT_EQ(keysAfter(decode("zorv-corvel", 0, {"1423\n"}), "zorv-corvel").value("?"), QString());
    EXPECT_EQ(keysAfter(decode("zorv-corvel", 0, {"1423\n"}), "zorv-corvel").value(bankModel("zorv-corvel").keyNames.first()),
              QStringLiteral("?"));
}

}  // namespace

namespace {

// Every line of a bank dump as the model's plan reads it: the dump fields (the bank's and those of
// all banks) and the three planes of the first `keys` keys.
QStringList bankLines(const char *name, int bank, int keys)
{
    const ModelDescription &d = bankModel(name);
    const auto &plan = dynamic_cast<const ThreeDigitBankPlan &>(*d.plan);
    QStringList lines;
    for (const ModelSetting &field : d.dumpFields())
        lines.append(QString::number(field.global ? field.reg : *plan.bankBase(bank) + field.reg) + "1");
    for (int key = 0; key < keys; ++key)
        for (int plane = 0; plane < ThreeDigitBankPlan::planes; ++plane)
            lines.append(QString::number(*plan.keyRegister(bank, plane, key)) + "0");
    return lines;
}

}  // namespace

// A bank is read once every register its dump carries has come; the Varrin's Up2, Down2 and Fwd2
// (and the Fwd2 sensitivity) count only from the version that has them.
TEST(BankDumpDecoder, CompleteOnlyWithEveryRegisterOfTheBank)
{
    struct Case {
        const char *model;
        int bank;
        int version;
        int keys;          // the keys whose lines come
        bool withoutFwd2;  // the Fwd2 sensitivity line left out
        int dropLast;      // lines left out at the end
        bool complete;
    };
    const int corvelKeys = int(bankModel("zorv-corvel").keyNames.size());
    const int pellinKeys = int(bankModel("zorv-pellin").keyNames.size());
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
        QStringList lines = bankLines(c.model, c.bank, c.keys);
        if (c.withoutFwd2)
            lines.removeIf([](const QString &l) { return l.startsWith("148") || l.startsWith("248"); });
        lines = lines.mid(0, lines.size() - c.dropLast);
        BankDumpDecoder decoder(bankModel(c.model), c.bank, ParamMap{{"version", c.version}});
        decoder.feed(lines.join('\n') + '\n');
        EXPECT_EQ(decoder.complete(), c.complete);
        // The same lines with the last one's line feed still to come are not complete.
        BankDumpDecoder cut(bankModel(c.model), c.bank, ParamMap{{"version", c.version}});
        cut.feed(lines.join('\n'));
        cut.finish();
        EXPECT_FALSE(cut.complete());
    }
    // A bank the model does not have is never read, whatever comes.
    BankDumpDecoder outside(bankModel("zorv-pellin"), 1);
    outside.feed(bankLines("zorv-pellin", 0, int(bankModel("zorv-pellin").keyNames.size())).join('\n') + '\n');
    EXPECT_FALSE(outside.complete());
}
