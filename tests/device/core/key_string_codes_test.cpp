#include "device/core/key_string_codes.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeConversion.h"
#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"
#include "input/core/keyString.h"

#include <gtest/gtest.h>

namespace {

// A modifier alone, code 0 with a modifier, is a key of its own on every model and in every
// layout: its string turns into code 0 with the modifier, the model's plan writes that, and the
// registers read back as the same string; with both modifiers, and with the outer one alone
// (which reads back as the inner one, as every single modifier does).
TEST(KeyStringCodes, AModifierAloneIsAKeyOfItsOwnOnEveryModel)
{
    for (const QString &device : DeviceRegistry::names()) {
        SCOPED_TRACE(device.toStdString());
        const ModelDescription &d = *modelDescription(device);
        const QList<int> codes = keyCodesOf(d.keySet);
        for (int layout = 0; layout < 4; ++layout) {
            SCOPED_TRACE(layout);
            const QStringList names = *keyNamesForLayout(d.keySet, layout);
            for (const QString &inner : modifierNames()) {
                const std::optional<int> innerCode = keyNameToCode(names, codes, inner);
                if (!innerCode)
                    continue;  // a Command key the basic set lacks
                const QString alone = inner + QStringLiteral(" + ");
                const std::optional<KeyCodes> keyCodes = keyStringToCodes(alone, names, codes);
                ASSERT_EQ(keyCodes, (KeyCodes{0, *innerCode, 0})) << alone.toStdString();
                const QStringList writes = d.plan->keyWrites(0, 0, *keyCodes);
                ASSERT_GE(writes.size(), 3);
                EXPECT_TRUE(writes.at(1).endsWith(QString::number(*innerCode) + QLatin1Char(';')))
                    << writes.join(' ').toStdString();
                EXPECT_EQ(keyStringFromCodes(*keyCodes, names, codes), alone);
                EXPECT_EQ(keyStringFromRegisters({0, *innerCode, std::nullopt, std::nullopt}, names, codes), alone);
                EXPECT_EQ(keyStringFromRegisters({0, 0, *innerCode, 0}, names, codes), alone);
                const QString both = QStringLiteral("L-Shift + ") + alone;
                const std::optional<KeyCodes> bothCodes = keyStringToCodes(both, names, codes);
                ASSERT_TRUE(bothCodes);
                EXPECT_EQ(bothCodes->code, 0);
                EXPECT_EQ(keyStringFromCodes(*bothCodes, names, codes), both);
            }
        }
    }
}

// What is no key stays unassigned, modifiers and all: no code line, a code the layout names no key
// for, a code the set does not hold. Code 0 without a modifier is the unassigned key; a function
// key keeps its modifier as any key does.
TEST(KeyStringCodes, WhatIsNoKeyTakesItsModifiersWithIt)
{
    const QStringList qwertyExt = *keyNamesForLayout(KeySet::Extended, 0);
    const QList<int> ext = keyCodesOf(KeySet::Extended);
    const QStringList qwerty = *keyNamesForLayout(KeySet::Basic, 0);
    const QList<int> basic = keyCodesOf(KeySet::Basic);
    ASSERT_EQ(keyCodeToName(qwertyExt, ext, 4), QString());   // a code qwerty names no key for
    ASSERT_EQ(keyCodeToName(qwerty, basic, 150), QString());
    struct Case {
        const char *what;
        KeyRegisters registers;
        bool basicSet;
        QString keyString;
    };
    const Case cases[] = {
        {"no code line", {std::nullopt, 128, 129, std::nullopt}, false, ""},
        {"code 0 without a modifier", {0, 0, 0, 0}, false, ""},
        {"a code qwerty names no key for", {4, 128, 0, 0}, false, ""},
        {"one on a bank", {150, 128, 0, std::nullopt}, true, ""},
        {"a code the set does not hold", {999, 128, 0, 0}, false, ""},
        {"a modifier the set does not hold", {0, 999, 128, 0}, false, "L-Ctrl + "},
        {"Pad1 with a modifier", {0, 128, 0, 1}, false, "L-Ctrl + Pad1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keyStringFromRegisters(c.registers, c.basicSet ? qwerty : qwertyExt, c.basicSet ? basic : ext),
                  c.keyString);
    }
}

}  // namespace
