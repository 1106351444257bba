/*
 * Pins the catalogue of the ten models. It checks the facts of each row, the invariants every
 * profile keeps for its readers, the extra tables only the uf2 models carry, the order of timing
 * slots, and that the first-generation profiles equal their shared tables. Every test reads
 * profiles through DeviceRegistry::get and compares against literal values.
 */
#include "common/const/firstGenerationTables.h"
#include "device/device_registry.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const QStringList &deviceNames()
{
    static const QStringList names{"zorv-corvel", "zorv-pellin",  "zorv-pellin2", "zorv-varrin",
                                   "zorv-quillet", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo",
                                   "zorv-nembra", "zorv-hollin"};
    return names;
}

std::optional<QString> text(const char *value)
{
    // A null column becomes nullopt so it can be compared with the profile's optional fields.
    return value ? std::optional<QString>(value) : std::nullopt;
}

} // namespace

TEST(DeviceProfile, FactsOfTheTenModels)
{
    struct Facts {
        const char *device;
        const char *product;
        int keys;
        int channels;
        const char *method;
        const char *ext;
        int minFirmware;
        const char *stick;
        const char *ball;
        bool trackball;
        int macros;
        int firstMacro;
        int lastMacro;
        const char *directionOf1;
        const char *directionElse;
        const char *view;
        const char *panel;
        int defaultParams;
    };
    const Facts facts[] = {
        {"zorv-corvel", "Zorv-Corvel", 22, 2, "avrdude", ".hex", 4, "short", nullptr, false, 0, 0, 0,
         "flip", "std", "CorvelView", "deviceUniqueCorvel", 14},
        {"zorv-pellin", "Zorv-Pellin", 5, 1, "avrdude", ".hex", 4, nullptr, nullptr, false, 12, 0, 850,
         "flip", "std", "PellinView", "deviceUniquePellin", 5},
        {"zorv-varrin", "Zorv-Varrin", 44, 2, "avrdude", ".hex", 28, "short", nullptr, false, 12, 0, 850,
         "flip", "std", "VarrinView", "deviceUniqueVarrin", 18},
        {"zorv-hollin", "Zorv-Hollin", 55, 10, "dfu", ".bin", 0, "long", nullptr, false, 60, 3000, 5950,
         "flip", "std", "HollinView", "deviceUniqueHollin", 30},
        {"zorv-quillet", "Zorv-Quillet", 35, 10, "dfu", ".bin", 0, nullptr, "pmw3360", true, 60, 3000,
         5950, "lh", "rh", "QuilletView", "deviceUniqueQuillet", 36},
        {"zorv-nembra", "Zorv-Nembra", 20, 5, "dfu", ".bin", 4, nullptr, "pmw3610", true, 20, 3000, 3950,
         "lh", "rh", "NembraView", "deviceUniqueNembra", 36},
        {"zorv-pellin2", "Zorv-Pellin2", 9, 4, "uf2", ".uf2", 0, nullptr, nullptr, false, 60, 3000, 5950,
         "flip", "std", "Pellin2View", "deviceUniquePellin2", 21},
        {"zorv-quillet2", "Zorv-Quillet2", 35, 10, "uf2", ".uf2", 0, nullptr, "pmw3610", true, 60, 3000,
         5950, "lh", "rh", "Quillet2View", "deviceUniqueQuillet2", 40},
        {"zorv-ostrel", "Zorv-Ostrel", 63, 4, "uf2", ".uf2", 0, "long", nullptr, false, 60, 3000, 5950,
         "flip", "std", "OstrelView", "deviceUniqueOstrel", 34},
        {"zorv-kaddo", "Zorv-Kaddo", 32, 4, "uf2", ".uf2", 0, "long", nullptr, false, 60, 3000, 5950,
         "flip", "std", "KaddoView", "deviceUniqueOstrel", 34},
    };
    // Fails early if a model row is added or removed without updating the count.
    ASSERT_EQ(std::size(facts), 10u);
    for (const Facts &f : facts) {
        SCOPED_TRACE(f.device);
        const DeviceProfile *p = DeviceRegistry::get(f.device);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->productName, f.product);
        EXPECT_EQ(p->keyNames.size(), f.keys);
        EXPECT_EQ(p->channelCount, f.channels);
        EXPECT_EQ(p->updateMethod, f.method);
        EXPECT_EQ(p->firmwareExt, f.ext);
        EXPECT_EQ(p->minFirmwareVersion, f.minFirmware);
        EXPECT_EQ(p->stkFormat, text(f.stick));
        EXPECT_EQ(p->ballSensor, text(f.ball));
        EXPECT_EQ(p->hasTrackball, f.trackball);
        ASSERT_EQ(p->macroSlots.size(), f.macros);
        // The first and last slots are checked only when the model has macros.
        if (f.macros > 0) {
            EXPECT_EQ(p->macroSlots.first(), f.firstMacro);
            EXPECT_EQ(p->macroSlots.last(), f.lastMacro);
        }
        // Only the answer 1 gives the first label. 0, 2 and 65535 all give the other one.
        EXPECT_EQ(p->directionLabel(1), f.directionOf1);
        for (int answer : {0, 2, 65535})
            EXPECT_EQ(p->directionLabel(answer), f.directionElse) << answer;
        EXPECT_EQ(p->buildView.viewName, f.view);
        EXPECT_EQ(p->buildUniquePanel.panelName, f.panel);
        EXPECT_EQ(p->defaultParams.size(), f.defaultParams);
        // The device card's two buttons exist exactly off the "avrdude" family.
        const bool avrdude = p->updateMethod == "avrdude";
        // The avrdude models lack both card buttons and use the 193-entry key-code table. The
        // others use 306 entries.
        EXPECT_EQ(p->hasDeviceControl, !avrdude);
        EXPECT_EQ(p->hasAutoChannel, !avrdude);
        EXPECT_EQ(p->keyCodes.size(), avrdude ? 193 : 306);
        EXPECT_EQ(p->paramBlockSize, 50);
        EXPECT_EQ(p->keyBlockSize, 100);
    }
}

TEST(DeviceProfile, EveryProfileKeepsTheInvariantsItsReadersRelyOn)
{
    for (const QString &name : deviceNames()) {
        SCOPED_TRACE(name.toStdString());
        const DeviceProfile &p = *DeviceRegistry::get(name);
        // A profile's keys must fit one key block and must not repeat. The default key map must
        // list exactly the key names, and every entry must start empty, meaning unassigned.
        EXPECT_LE(p.keyNames.size(), p.keyBlockSize);
        EXPECT_EQ(QSet<QString>(p.keyNames.begin(), p.keyNames.end()).size(), p.keyNames.size());
        EXPECT_EQ(p.defaultKeys.keys(), p.keyNames);
        for (const auto &[key, keyString] : p.defaultKeys)
            EXPECT_EQ(keyString, QString()) << key.toStdString();
        EXPECT_EQ(p.defaultParams.value("channel", -1), 0);
        EXPECT_EQ(p.defaultParams.value("keyboard", -1), 0);
        EXPECT_TRUE(p.defaultParams.contains("keyboardLength"));
        EXPECT_EQ(p.macroCommands.isEmpty(), p.macroSlots.isEmpty());
        if (!p.macroCommands.isEmpty()) {
            EXPECT_EQ(p.macroCommands, QStringList({"Press Key", "Release Key", "Write Key",
                                                    "Wait msec", "Wait sec", "Macro"}));
        }

        const bool rp2354 = p.updateMethod == "uf2";
        // These three tables exist exactly on the uf2 models. Because of the ASSERTs, a mismatch
        // stops the test before the dereferences below.
        ASSERT_EQ(p.paramIndex.has_value(), rp2354);
        ASSERT_EQ(p.saveParamOrder.has_value(), rp2354);
        ASSERT_EQ(p.keySlotBases.has_value(), rp2354);
        if (!rp2354)
            continue;
        EXPECT_EQ(p.channelLabels.size(), p.channelCount);
        // The bases are in the order code, inner modifier, outer modifier, high flag, the same
        // bases the register tests use.
        EXPECT_EQ(*p.keySlotBases, (std::array<int, 4>{1000, 2000, 7000, 6000}));
        // saveParamOrder[i] is the parameter at offset i, offsets 0, 1, 2, ... without a gap.
        const QStringList &order = *p.saveParamOrder;
        // The parameter list must fit one 50-register block, and each offset must map back to the
        // same name.
        EXPECT_LE(order.size(), p.paramBlockSize);
        ASSERT_EQ(order.size(), p.paramIndex->size());
        for (int i = 0; i < order.size(); ++i)
            EXPECT_EQ(p.paramIndex->value(i, "missing"), order.at(i)) << i;
        EXPECT_EQ(order.first(), "mode");
    }
}

TEST(DeviceProfile, RP2354ModelsCarryTheirLabelsBlocksAndDefaults)
{
    const DeviceProfile &pellin2 = *DeviceRegistry::get("zorv-pellin2");
    const DeviceProfile &quillet2 = *DeviceRegistry::get("zorv-quillet2");
    const DeviceProfile &ostrel = *DeviceRegistry::get("zorv-ostrel");
    const DeviceProfile &kaddo = *DeviceRegistry::get("zorv-kaddo");

    EXPECT_EQ(ostrel.channelLabels, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(kaddo.channelLabels, ostrel.channelLabels);
    EXPECT_EQ(quillet2.channelLabels.last(), "10");
    EXPECT_TRUE(pellin2.modeLabels.isEmpty());
    EXPECT_TRUE(pellin2.stickModeLabels.isEmpty());
    EXPECT_EQ(quillet2.modeLabels, QStringList({"Mouse", "Scroll", "Key"}));
    EXPECT_EQ(ostrel.modeLabels, QStringList({"Work", "Game", "Mouse", "Pad"}));
    EXPECT_EQ(kaddo.modeLabels, QStringList({"Game", "Work", "Mouse", "Pad"}));
    for (const DeviceProfile *p : {&quillet2, &ostrel, &kaddo})
        EXPECT_EQ(p->stickModeLabels, QStringList({"Left Stick", "Right Stick", "Left and View"}));

    // Two parameter blocks: the Pellin2, Ostrel and Kaddo share the first.
    EXPECT_EQ(pellin2.saveParamOrder->size(), 23);
    // The Pellin2 has 23 parameters, offsets 0 to 22. The Quillet2 has 31, with ballAngle at
    // offset 28.
    EXPECT_EQ(pellin2.saveParamOrder->last(), "mouseSenseY");
    EXPECT_EQ(ostrel.paramIndex, pellin2.paramIndex);
    EXPECT_EQ(kaddo.paramIndex, pellin2.paramIndex);
    EXPECT_EQ(quillet2.saveParamOrder->size(), 31);
    EXPECT_EQ(quillet2.saveParamOrder->last(), "cursorScaleY");
    EXPECT_EQ(quillet2.paramIndex->value(28), "ballAngle");

    // Because the default keys equal the key names, V3 is not among the Quillet2's keys at all.
    EXPECT_FALSE(quillet2.defaultKeys.contains("V3"));
    EXPECT_EQ(quillet2.keyNames.mid(15, 5), QStringList({"P3", "15", "16", "P1", "V2"}));
    EXPECT_EQ(ostrel.keyNames.at(62), "Right2");
    EXPECT_EQ(kaddo.keyNames.indexOf("Up3"), 28);
    EXPECT_EQ(kaddo.keyNames.indexOf("Up2"), 27);

    EXPECT_EQ(pellin2.defaultParams.value("keyboardLength", -1), 0);
    EXPECT_FALSE(pellin2.defaultParams.contains("mode"));
    EXPECT_EQ(quillet2.defaultParams.value("cursorScaleX"), 1);
    EXPECT_EQ(quillet2.defaultParams.value("tapHoldThreshold"), 20);
    // The Ostrel and Kaddo share their start values, and the Ostrel's start value for hole is 1.
    EXPECT_EQ(ostrel.defaultParams, kaddo.defaultParams);
    EXPECT_EQ(ostrel.defaultParams.value("hole"), 1);
}

TEST(DeviceProfile, TimingSlotsAreListedInQueryOrder)
{
    const QStringList fourSlots{"releaseWait", "iMode", "tapHoldThreshold", "doubleTapThreshold"};
    const QStringList withGuard = fourSlots + QStringList{"neutralOverShootGuard"};
    struct Case {
        const char *device;
        QStringList order;
    };
    const Case cases[] = {
        {"zorv-corvel", {}},           {"zorv-pellin", {}},          {"zorv-varrin", {}},
        {"zorv-hollin", withGuard},    {"zorv-quillet", fourSlots},  {"zorv-nembra", fourSlots},
        {"zorv-pellin2", fourSlots},   {"zorv-quillet2", fourSlots}, {"zorv-ostrel", withGuard},
        {"zorv-kaddo", withGuard},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const ParamMap &timing = DeviceRegistry::get(c.device)->preferenceSlots;
        EXPECT_EQ(timing.keys(), c.order);
        if (timing.isEmpty())
            continue;
        // The four shared slots have the same numbers on every model that has them.
        EXPECT_EQ(timing.value("releaseWait"), 5);
        EXPECT_EQ(timing.value("iMode"), 7);
        EXPECT_EQ(timing.value("tapHoldThreshold"), 8);
        EXPECT_EQ(timing.value("doubleTapThreshold"), 10);
        // This check passes when the guard is absent and also when it holds 9.
        EXPECT_EQ(timing.value("neutralOverShootGuard", 9), 9);
    }
}

TEST(DeviceProfile, FirstGenerationProfilesHoldTheirModelsTableValues)
{
    struct Case {
        const char *device;
        const QStringList &keyNames;
        const ParamMap &params;
        const QStringList &channels;
    };
    const Case cases[] = {
        {"zorv-corvel", arrayCorvelFunction(), corvelParamDefaults(), corvelChannel()},
        {"zorv-varrin", arrayVarrinFunction(), varrinParamDefaults(), varrinChannel()},
        {"zorv-hollin", arrayHollinFunction(), hollinParamDefaults(), hollinChannel()},
        {"zorv-quillet", arrayQuilletFunction(), quilletParamDefaults(), quilletChannel()},
        {"zorv-nembra", arrayNembraFunction(), nembraParamDefaults(), nembraChannel()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const DeviceProfile &p = *DeviceRegistry::get(c.device);
        EXPECT_EQ(p.keyNames, c.keyNames);
        EXPECT_EQ(p.channelLabels, c.channels);
        // The catalogue's start map of the trackball models adds the double-tap threshold.
        ParamMap expected = c.params;
        // Only the trackball models, the Quillet and Nembra, gain the extra value of 20.
        if (p.hasTrackball)
            expected.insert("doubleTapThreshold", 20);
        EXPECT_EQ(p.defaultParams, expected);
    }
    const DeviceProfile &pellin = *DeviceRegistry::get("zorv-pellin");
    EXPECT_EQ(pellin.keyNames, arrayPellinFunction());
    EXPECT_TRUE(pellin.channelLabels.isEmpty() && pellin.modeLabels.isEmpty());
    // The Corvel has no macro commands, which matches its zero macro slots.
    EXPECT_TRUE(DeviceRegistry::get("zorv-corvel")->macroCommands.isEmpty());
}
