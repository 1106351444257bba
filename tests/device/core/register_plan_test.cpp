/*
 * Checks the register plans of the model catalogue: where the three-digit bank plan puts each
 * key's planes, the write strings and dump requests both plan families produce, and what
 * dumpRegister says a register of a unit's dump holds. A round trip over every registered model
 * then checks that the registers a plan lists for keys and dump fields read back as those keys and
 * fields.
 */
#include "device/core/register_plan.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The lookup is dereferenced unchecked, so every name passed must be in the catalogue.
const ModelDescription &described(const char *name) { return *modelDescription(QString::fromLatin1(name)); }

const ThreeDigitBankPlan &bankPlan(const char *name)
{
    // The reference dynamic_cast throws std::bad_cast unless the model's plan is a
    // ThreeDigitBankPlan, so only three-digit models come here.
    return dynamic_cast<const ThreeDigitBankPlan &>(*described(name).plan);
}

TEST(ThreeDigitBankPlan, KeyRegistersOfTheThreeModels)
{
    struct Case {
        const char *model;
        int bank, plane, key;
        std::optional<int> reg;
    };
    // Per the cases, a register is 100, plus 100 per bank, plus 50 on plane 1 or 300 on plane 2,
    // plus the key: Corvel bank 1, plane 2, key 21 gives 100+100+300+21 = 521. From key 41 on, the
    // Varrin packs its three planes into consecutive registers from 441, so key 43's outer plane
    // on bank 1 is 441+2*3+2+100 = 549.
    const Case cases[] = {
        {"zorv-corvel", 0, 0, 0, 100},   {"zorv-corvel", 0, 1, 21, 171}, {"zorv-corvel", 1, 2, 21, 521},
        {"zorv-corvel", 0, 0, 22, {}},   {"zorv-corvel", 2, 0, 0, {}},   {"zorv-corvel", 0, 3, 0, {}},
        {"zorv-varrin", 0, 0, 40, 140},  {"zorv-varrin", 1, 1, 40, 290}, {"zorv-varrin", 0, 2, 40, 440},
        {"zorv-varrin", 0, 0, 41, 441},  {"zorv-varrin", 0, 1, 41, 442}, {"zorv-varrin", 0, 2, 41, 443},
        {"zorv-varrin", 0, 0, 42, 444},  {"zorv-varrin", 1, 2, 43, 549}, {"zorv-varrin", 0, 0, 44, {}},
        {"zorv-pellin", 0, 0, 4, 104},   {"zorv-pellin", 0, 1, 0, 150},  {"zorv-pellin", 0, 2, 4, 404},
        {"zorv-pellin", 1, 0, 0, {}},    {"zorv-pellin", 0, 0, 5, {}},   {"zorv-varrin", -1, 0, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bankPlan(c.model).keyRegister(c.bank, c.plane, c.key), c.reg)
            << c.model << " bank " << c.bank << " plane " << c.plane << " key " << c.key;
}

TEST(ThreeDigitBankPlan, KeyWritesAndDumpRequests)
{
    const RegisterPlan &varrin = *described("zorv-varrin").plan;
    // Each write is the register's digits followed by the value and ';': key 41 on bank 1 with 97
    // gives register 541, so "54197;".
    EXPECT_EQ(varrin.keyWrites(0, 23, {4, 0, 0}), (QStringList{"1234;", "1730;", "4230;"}));
    EXPECT_EQ(varrin.keyWrites(1, 41, {97, 224, 225}), (QStringList{"54197;", "542224;", "543225;"}));
    EXPECT_TRUE(varrin.keyWrites(0, 0, {288, 0, 0}).isEmpty());  // a function key is no code here
    // Bank 2 lies outside the Varrin, so nothing is written.
    EXPECT_TRUE(varrin.keyWrites(2, 0, {4, 0, 0}).isEmpty());
    // The request reads from the bank's first register, 100 per bank: bank 1 gives "read200;".
    EXPECT_EQ(varrin.dumpRequest(0), QStringLiteral("read100;"));
    EXPECT_EQ(varrin.dumpRequest(1), QStringLiteral("read200;"));
    EXPECT_EQ(described("zorv-pellin").plan->dumpRequest(0), QStringLiteral("read100;"));
    // The four-digit plan of the RP2354 models is the channel plan as it was.
    EXPECT_EQ(described("zorv-pellin2").plan->keyWrites(0, 4, {99, 128, 0}),
              (QStringList{"100499;", "2004128;", "70040;", "60040;"}));
    // Channel indexes are 0-based but the request counts from 1, so index 9 asks for channel 10.
    EXPECT_EQ(described("zorv-pellin2").plan->dumpRequest(9), QStringLiteral("channel10;"));
}

// What a register of a unit's dump holds for that unit, on a channel and on a bank.
TEST(RegisterPlan, WhatADumpRegisterHolds)
{
    using H = DumpRegister::Holds;
    struct Case {
        const char *model;
        int unit, reg;
        DumpRegister holds;
    };
    // On the four-digit plan a key's planes sit at 1000 (code), 2000 (inner), 7000 (outer) and
    // 6000 (flag), each plus 100 per channel plus the key; unit 2's parameter 5 is 205.
    const Case cases[] = {
        {"zorv-ostrel", 2, 205, {H::UnitParameter, 0, KeySlot::Code, 5}},
        {"zorv-ostrel", 2, 1205, {H::KeyPlane, 5, KeySlot::Code, 0}},
        {"zorv-ostrel", 2, 2205, {H::KeyPlane, 5, KeySlot::InnerModifier, 0}},
        {"zorv-ostrel", 2, 7205, {H::KeyPlane, 5, KeySlot::OuterModifier, 0}},
        {"zorv-ostrel", 2, 6205, {H::KeyPlane, 5, KeySlot::HighFlag, 0}},
        {"zorv-ostrel", 2, 4, {H::SharedRegister, 0, KeySlot::Code, 4}},
        {"zorv-ostrel", 2, 155, {}},   // channel 1's parameter
        {"zorv-ostrel", 2, 1105, {}},  // channel 1's key
        {"zorv-ostrel", 2, 8000, {}},
        {"zorv-ostrel", 2, -1, {}},
        {"zorv-ostrel", 1000, 4, {}},  // no channel of the plan holds anything
        {"zorv-hollin", 0, 113, {H::UnitParameter, 0, KeySlot::Code, 13}},
        {"zorv-corvel", 0, 142, {H::UnitParameter, 0, KeySlot::Code, 42}},
        {"zorv-corvel", 0, 122, {H::UnitParameter, 0, KeySlot::Code, 22}},  // past the keys: the block's
        {"zorv-corvel", 1, 142, {}},   // bank A's
        {"zorv-corvel", 1, 221, {H::KeyPlane, 21, KeySlot::Code, 0}},
        {"zorv-corvel", 1, 271, {H::KeyPlane, 21, KeySlot::InnerModifier, 0}},
        {"zorv-corvel", 1, 521, {H::KeyPlane, 21, KeySlot::OuterModifier, 0}},
        {"zorv-corvel", 0, 421, {H::KeyPlane, 21, KeySlot::OuterModifier, 0}},
        {"zorv-corvel", 1, 421, {}},   // bank A's outer modifier
        {"zorv-corvel", 1, 905, {H::SharedRegister, 0, KeySlot::Code, 905}},
        {"zorv-corvel", 0, 99, {}},
        {"zorv-corvel", 0, 1000, {}},
        {"zorv-varrin", 0, 441, {H::KeyPlane, 41, KeySlot::Code, 0}},
        {"zorv-varrin", 0, 443, {H::KeyPlane, 41, KeySlot::OuterModifier, 0}},
        {"zorv-varrin", 1, 549, {H::KeyPlane, 43, KeySlot::OuterModifier, 0}},
        {"zorv-varrin", 0, 450, {}},   // past Fwd2's row
        {"zorv-pellin", 1, 100, {}},   // the Pellin has no bank B
    };
    for (const Case &c : cases)
        EXPECT_EQ(described(c.model).plan->dumpRegister(c.unit, c.reg), c.holds)
            << c.model << " unit " << c.unit << " register " << c.reg;
}

// On every model and unit, each register a whole dump lists for a key or a dump field reads back
// as that key's plane or that field, and a register read as a key's plane is the one the plan lists
// for it: the plan writes and reads one layout.
TEST(RegisterPlan, EveryDumpedRegisterReadsBackAsWhatItHolds)
{
    using H = DumpRegister::Holds;
    // Every model the registry names is checked, so a new model's plan is held to the same round
    // trip.
    for (const QString &name : DeviceRegistry::names()) {
        const ModelDescription *d = modelDescription(name);
        ASSERT_TRUE(d) << name.toStdString();
        const RegisterPlan &plan = *d->plan;
        // Four-digit plans keep four planes per key, code, two modifiers and the flag; three-digit
        // ones have the bank plan's count.
        const int planes = plan.dumpAddressDigits() == 4 ? 4 : ThreeDigitBankPlan::planes;
        // highest becomes 10 to the address width, e.g. 10000 for four digits, so the scan below
        // reaches every address the plan can write.
        int highest = 1;
        for (int digit = 0; digit < plan.dumpAddressDigits(); ++digit)
            highest *= 10;
        for (int unit = 0; unit < d->unitLabels.size(); ++unit) {
            SCOPED_TRACE(name.toStdString() + " unit " + std::to_string(unit));
            // Kept by key index so the reverse scan can look up the registers listed for a key.
            QList<QList<int>> keyRegisters;
            for (int key = 0; key < d->profile.keyNames.size(); ++key) {
                keyRegisters.append(plan.dumpedKeyRegisters(unit, key));
                ASSERT_EQ(keyRegisters.last().size(), planes) << "key " << key;
                for (const int reg : keyRegisters.last()) {
                    const DumpRegister holds = plan.dumpRegister(unit, reg);
                    EXPECT_EQ(holds.holds, H::KeyPlane) << reg;
                    EXPECT_EQ(holds.key, key) << reg;
                }
            }
            for (const ModelSetting &field : d->dumpFields()) {
                const std::optional<int> reg = plan.dumpedParameterRegister(unit, field.reg, field.global);
                ASSERT_TRUE(reg) << field.param.toStdString();
                // A global field reads back as a shared register and any other as the unit's
                // parameter, with the field's own register number in both cases.
                EXPECT_EQ(plan.dumpRegister(unit, *reg),
                          (DumpRegister{field.global ? H::SharedRegister : H::UnitParameter, 0, KeySlot::Code, field.reg}))
                    << field.param.toStdString();
            }
            for (int reg = 0; reg < highest; ++reg) {
                const DumpRegister holds = plan.dumpRegister(unit, reg);
                // Bounding the key keeps at() inside keyRegisters; a plane read for a key past the
                // profile's keys is not checked.
                if (holds.holds == H::KeyPlane && holds.key < d->profile.keyNames.size()) {
                    EXPECT_TRUE(keyRegisters.at(holds.key).contains(reg)) << reg;
                }
            }
        }
        // A unit far past the labelled ones must list no key registers at all.
        EXPECT_TRUE(plan.dumpedKeyRegisters(int(d->unitLabels.size()) + 1000, 0).isEmpty()) << name.toStdString();
    }
}

TEST(RegisterPlan, DumpLinesOfEachFamily)
{
    struct Case {
        const char *model;
        int digits;
        int unwritten;  // what the plan reads a key plane listed as 255 as
    };
    // Four-digit plans pass 255 through unchanged; three-digit plans read 255 as 0, their "nothing
    // written".
    const Case cases[] = {{"zorv-pellin2", 4, 255}, {"zorv-hollin", 4, 255}, {"zorv-corvel", 3, 0}, {"zorv-pellin", 3, 0}};
    for (const Case &c : cases) {
        const RegisterPlan &plan = *described(c.model).plan;
        EXPECT_EQ(plan.dumpAddressDigits(), c.digits) << c.model;
        EXPECT_EQ(plan.keyPlaneValue(255), c.unwritten) << c.model;
        EXPECT_EQ(plan.keyPlaneValue(97), 97) << c.model;
    }
    // A bank outside the model lists nothing, not even the registers of all banks.
    EXPECT_FALSE(described("zorv-pellin").plan->dumpedParameterRegister(1, 901, true));
    // A global register keeps its number on any bank, while a bank parameter moves by 100 per
    // bank: 42 on bank 1 is 242.
    EXPECT_EQ(described("zorv-varrin").plan->dumpedParameterRegister(1, 901, true), 901);
    EXPECT_EQ(described("zorv-varrin").plan->dumpedParameterRegister(1, 42, false), 242);
    EXPECT_FALSE(described("zorv-varrin").plan->dumpedParameterRegister(0, 100, false));
    // Channel parameters advance by 50 per channel (channel 1's parameter 5 is 155, channel 2's is
    // 205), so parameter 50 has no register.
    EXPECT_EQ(described("zorv-ostrel").plan->dumpedParameterRegister(2, 5, false), 205);
    EXPECT_FALSE(described("zorv-ostrel").plan->dumpedParameterRegister(2, 50, false));
}

}  // namespace
