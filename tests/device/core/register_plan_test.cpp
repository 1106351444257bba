#include "device/core/register_plan.h"
#include "device/device_registry.h"
#include "device/models/model_description.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

const ModelDescription &described(const char *name) { return *modelDescription(QString::fromLatin1(name)); }

const ThreeDigitBankPlan &bankPlan(const char *name)
{
    return dynamic_cast<const ThreeDigitBankPlan &>(*described(name).plan);
}

TEST(ThreeDigitBankPlan, KeyRegistersOfTheThreeModels)
{
    struct Case {
        const char *model;
        int bank, plane, key;
        std::optional<int> reg;
    };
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
    EXPECT_EQ(varrin.keyWrites(0, 23, {4, 0, 0}), (QStringList{"1234;", "1730;", "4230;"}));
    EXPECT_EQ(varrin.keyWrites(1, 41, {97, 224, 225}), (QStringList{"54197;", "542224;", "543225;"}));
    EXPECT_TRUE(varrin.keyWrites(0, 0, {288, 0, 0}).isEmpty());  // a function key is no code here
    EXPECT_TRUE(varrin.keyWrites(2, 0, {4, 0, 0}).isEmpty());
    EXPECT_EQ(varrin.dumpRequest(0), QStringLiteral("read100;"));
    EXPECT_EQ(varrin.dumpRequest(1), QStringLiteral("read200;"));
    EXPECT_EQ(described("zorv-pellin").plan->dumpRequest(0), QStringLiteral("read100;"));
    // The four-digit plan of the RP2354 models is the channel plan as it was.
    EXPECT_EQ(described("zorv-pellin2").plan->keyWrites(0, 4, {99, 128, 0}),
              (QStringList{"100499;", "2004128;", "70040;", "60040;"}));
    EXPECT_EQ(described("zorv-pellin2").plan->dumpRequest(9), QStringLiteral("channel10;"));
}

TEST(ThreeDigitParameterWrites, CommandTexts)
{
    struct Case {
        const char *model;
        int bank;
        const char *param;
        int choice;
        std::optional<QString> command;
    };
    const Case cases[] = {
        {"zorv-corvel", 0, "wheelVel", 0, "1420;"},     {"zorv-corvel", 0, "wheelVel", 23, "14223;"},
        {"zorv-varrin", 1, "wheelVel", 23, "24223;"},   {"zorv-pellin", 0, "wheelVel", 3, "1423;"},
        {"zorv-pellin", 1, "wheelVel", 3, {}},          {"zorv-corvel", 0, "wheelVel", 24, {}},
        {"zorv-corvel", 0, "wheelVel", -1, {}},         {"zorv-corvel", 0, "senseFwd", 4, "1434;"},
        {"zorv-varrin", 1, "senseFwd", 5, "2435;"},     {"zorv-corvel", 0, "senseRight", 9, {}},
        {"zorv-corvel", 0, "mode", 3, "1983;"},         {"zorv-corvel", 0, "stickMode", 2, "1472;"},
        {"zorv-corvel", 0, "mouseVel", 100, "197100;"}, {"zorv-corvel", 0, "mouseVel", 101, {}},
        {"zorv-corvel", 1, "rotation", 1, "2961;"},     {"zorv-varrin", 0, "rotation", 0, "196255;"},
        {"zorv-varrin", 0, "senseFwd2", 7, "1487;"},    {"zorv-corvel", 0, "senseFwd2", 7, {}},
        {"zorv-varrin", 1, "led", 3, "9013;"},          {"zorv-varrin", 0, "ledA", 1, "9050;"},
        {"zorv-varrin", 0, "ledA", 0, "905255;"},       {"zorv-varrin", 1, "ledB", 1, "906255;"},
        {"zorv-varrin", 1, "ledB", 0, "9060;"},         {"zorv-pellin", 0, "mode", 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parameterCommand(described(c.model), c.bank, c.param, c.choice), c.command)
            << c.model << " bank " << c.bank << " " << c.param << " " << c.choice;
    // What the map keeps after success: rotation as the device holds it, the LED colours as
    // 0 Blue, 1 Green on either bank.
    const ModelDescription &varrin = described("zorv-varrin");
    EXPECT_EQ(storedValue(*varrin.write("rotation"), 0, 0), 255);
    EXPECT_EQ(storedValue(*varrin.write("rotation"), 0, 1), 1);
    EXPECT_EQ(storedValue(*varrin.write("ledB"), 1, 1), 1);
}

TEST(ThreeDigitDescriptions, LayoutQueriesAndTimes)
{
    for (const char *name : {"zorv-corvel", "zorv-varrin", "zorv-pellin"}) {
        const ModelDescription &d = described(name);
        EXPECT_EQ(d.plan->globalWrite(d.keyboardRegister, 2), QStringLiteral("9072;")) << name;
        EXPECT_FALSE(d.saveAfterKeyboard) << name;
        EXPECT_EQ(d.queryPauseMs, 100) << name;
        EXPECT_EQ(d.waitAfterDumpMs, 1000) << name;
    }
    // "hole" only on the Varrin, and only above version 40.
    const ModelDescription &varrin = described("zorv-varrin");
    ASSERT_EQ(varrin.queries.size(), 3);
    EXPECT_EQ(varrin.queries.at(2).name, QStringLiteral("hole"));
    EXPECT_FALSE(varrin.queries.at(2).when(ParamMap{{"version", 40}}));
    EXPECT_TRUE(varrin.queries.at(2).when(ParamMap{{"version", 41}}));
    EXPECT_EQ(described("zorv-corvel").queries.size(), 2);
    // "complete;" inside bulk writes only on the Pellin, after All Key Clear only on the Varrin.
    EXPECT_TRUE(described("zorv-pellin").complete.insideBulk);
    EXPECT_FALSE(described("zorv-corvel").complete.insideBulk);
    EXPECT_TRUE(varrin.complete.afterAllKeyClear);
    EXPECT_FALSE(described("zorv-corvel").complete.afterAllKeyClear);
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
    for (const QString &name : DeviceRegistry::names()) {
        const ModelDescription *d = modelDescription(name);
        ASSERT_TRUE(d) << name.toStdString();
        const RegisterPlan &plan = *d->plan;
        const int planes = plan.dumpAddressDigits() == 4 ? 4 : ThreeDigitBankPlan::planes;
        int highest = 1;
        for (int digit = 0; digit < plan.dumpAddressDigits(); ++digit)
            highest *= 10;
        for (int unit = 0; unit < d->unitLabels.size(); ++unit) {
            SCOPED_TRACE(name.toStdString() + " unit " + std::to_string(unit));
            QList<QList<int>> keyRegisters;
            for (int key = 0; key < d->keyNames.size(); ++key) {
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
                EXPECT_EQ(plan.dumpRegister(unit, *reg),
                          (DumpRegister{field.global ? H::SharedRegister : H::UnitParameter, 0, KeySlot::Code, field.reg}))
                    << field.param.toStdString();
            }
            for (int reg = 0; reg < highest; ++reg) {
                const DumpRegister holds = plan.dumpRegister(unit, reg);
                if (holds.holds == H::KeyPlane && holds.key < d->keyNames.size()) {
                    EXPECT_TRUE(keyRegisters.at(holds.key).contains(reg)) << reg;
                }
            }
        }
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
    const Case cases[] = {{"zorv-pellin2", 4, 255}, {"zorv-hollin", 4, 255}, {"zorv-corvel", 3, 0}, {"zorv-pellin", 3, 0}};
    for (const Case &c : cases) {
        const RegisterPlan &plan = *described(c.model).plan;
        EXPECT_EQ(plan.dumpAddressDigits(), c.digits) << c.model;
        EXPECT_EQ(plan.keyPlaneValue(255), c.unwritten) << c.model;
        EXPECT_EQ(plan.keyPlaneValue(97), 97) << c.model;
    }
    // A bank outside the model lists nothing, not even the registers of all banks.
    EXPECT_FALSE(described("zorv-pellin").plan->dumpedParameterRegister(1, 901, true));
    EXPECT_EQ(described("zorv-varrin").plan->dumpedParameterRegister(1, 901, true), 901);
    EXPECT_EQ(described("zorv-varrin").plan->dumpedParameterRegister(1, 42, false), 242);
    EXPECT_FALSE(described("zorv-varrin").plan->dumpedParameterRegister(0, 100, false));
    EXPECT_EQ(described("zorv-ostrel").plan->dumpedParameterRegister(2, 5, false), 205);
    EXPECT_FALSE(described("zorv-ostrel").plan->dumpedParameterRegister(2, 50, false));
}

// What a preset file may hold of a setting comes from its row: the stored values of its choices, a
// register byte for one the screen only reads, and the saved value turns back into the choice that
// stores it (a rotation never read, 0, into none).
TEST(ModelSettings, SavedRangesAndTheChoiceASavedValueStandsFor)
{
    struct Case {
        const char *model;
        const char *param;
        ValueRange saved;
        int value;
        std::optional<int> choice;
    };
    const Case cases[] = {
        {"zorv-corvel", "rotation", {0, 255}, 1, 1},     {"zorv-corvel", "rotation", {0, 255}, 255, 0},
        {"zorv-corvel", "rotation", {0, 255}, 0, {}},    {"zorv-varrin", "mouseVel", {0, 100}, 100, 100},
        {"zorv-varrin", "senseFwd2", {0, 7}, 7, 7},      {"zorv-hollin", "tiltVel", {0, 255}, 9, {}},
        {"zorv-hollin", "ledR", {0, 127}, 127, 127},     {"zorv-quillet", "ledG", {0, 31}, 31, 31},
        {"zorv-quillet", "ledG", {0, 31}, 32, {}},       {"zorv-nembra", "ballVel", {0, 255}, 3, {}},
        {"zorv-pellin", "wheelVel", {0, 23}, 23, 23},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.param);
        const ModelSetting *row = described(c.model).setting(QString::fromLatin1(c.param));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->savedRange().lowest, c.saved.lowest);
        EXPECT_EQ(row->savedRange().highest, c.saved.highest);
        EXPECT_EQ(choiceStoring(*row, 0, c.value), c.choice);
    }
}

// Every preset row is a setting of its model, in that setting's range, and every setting a load
// writes is saved and written by the screen.
TEST(ModelSettings, PresetRowsAndLoadWritesAreTheModelsSettings)
{
    for (const QString &name : DeviceRegistry::names()) {
        SCOPED_TRACE(name.toStdString());
        const ModelDescription &d = *modelDescription(name);
        const FirstGenerationPresetLayout *layout = presetLayoutFor(name);
        if (!layout)
            continue;
        QStringList saved;
        for (const PresetParamRow &row : layout->paramRows) {
            const ModelSetting *setting = d.setting(row.name);
            ASSERT_NE(setting, nullptr) << row.name.toStdString();
            EXPECT_EQ(row.min, setting->savedRange().lowest);
            EXPECT_EQ(row.max, setting->savedRange().highest);
            saved.append(row.name);
        }
        for (const QString &param : layout->loadWrites) {
            EXPECT_TRUE(saved.contains(param)) << param.toStdString();
            EXPECT_NE(d.write(param), nullptr) << param.toStdString();
        }
        EXPECT_EQ(layout->keyNames, d.keyNames);
    }
}

}  // namespace
