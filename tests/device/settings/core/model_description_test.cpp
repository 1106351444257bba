#include "device/settings/core/model_description.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const ModelDescription &described(const char *name) { return *modelDescription(QString::fromLatin1(name)); }

// A device name finds its model in any case, and nothing else finds one.
TEST(ModelCatalogue, EveryModelByItsNameInAnyCaseAndNothingElse)
{
    for (const QString &name : DeviceRegistry::names()) {
        ASSERT_NE(modelDescription(name), nullptr) << name.toStdString();
        EXPECT_EQ(modelDescription(name)->deviceName, name);
        EXPECT_EQ(modelDescription(name.toUpper()), modelDescription(name));
    }
    for (const char *name : {"", "corvel", "zorv-corvel3", "zorv-corvel "})
        EXPECT_EQ(modelDescription(QString::fromLatin1(name)), nullptr) << name;
}

// The command a setting's choice sends on a unit, and none for a choice or a unit the model lacks.
TEST(SettingCommands, ThePerModelTextOfEachChoice)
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

// The rows a model's file keeps and the settings a load writes are hand-kept lists beside its
// settings: every setting a load writes is a row of the file and a setting the screen writes.
TEST(ModelSettings, PresetLoadWritesAreSavedRowsAndWrittenSettings)
{
    for (const QString &name : DeviceRegistry::names()) {
        SCOPED_TRACE(name.toStdString());
        const ModelDescription &d = *modelDescription(name);
        const FirstGenerationPresetLayout *layout = presetLayoutFor(name);
        if (!layout)
            continue;
        QStringList saved;
        for (const PresetParamRow &row : layout->paramRows)
            saved.append(row.name);
        for (const QString &param : layout->loadWrites) {
            EXPECT_TRUE(saved.contains(param)) << param.toStdString();
            EXPECT_NE(d.write(param), nullptr) << param.toStdString();
        }
    }
}

}  // namespace
